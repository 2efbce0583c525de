/*
 * Looks up code-built templates by exact, case-sensitive name in a small fixed table.
 */
#include "game/content/Templates.h"

#include <string>
#include <utility>
#include <vector>

#include "game/characters/HumanoidTemplate.h"

namespace sawari {

const Template* FindTemplate(std::string_view name) {
    // Built on the first call and never changed, so returned pointers stay valid until exit.
    static const std::vector<std::pair<std::string, Template>> table = {
        {std::string(kHumanoidTemplateName), HumanoidTemplate()},
    };
    for (const auto& [n, t] : table) {
        if (n == name) return &t;
    }
    return nullptr;
}

}  // namespace sawari
