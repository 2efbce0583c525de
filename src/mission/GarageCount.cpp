#include "mission/GarageCount.h"

#include <map>
#include <string>

namespace sawari::mission {

// TODO(merge): the stored settings facade replaces this map.
namespace {
std::map<std::string, int>& Store() {
    static std::map<std::string, int> s;
    return s;
}
}  // namespace

int LoadGarageCount() {
    auto it = Store().find(kGarageCountKey);
    return it == Store().end() ? 0 : it->second;
}

void StoreGarageCount(int count) {
    Store()[kGarageCountKey] = count;
}

}  // namespace sawari::mission
