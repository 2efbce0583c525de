#include "game/autoplay/Recovery.h"

#include <cmath>

namespace sawari {

void Recovery::Reset(double now, const Vector3& at) {
    tries_ = 0;
    Rearm(now, at);
}

void Recovery::Rearm(double now, const Vector3& at) {
    mark_ = at;
    since_ = now;
}

bool Recovery::Stuck(double now, const Vector3& at, bool meansToMove) {
    float dx = at.x - mark_.x, dz = at.z - mark_.z;
    if (!meansToMove || std::sqrt(dx * dx + dz * dz) >= headway) {
        Rearm(now, at);
        return false;
    }
    return now - since_ >= stuckAfter;
}

bool Recovery::Try() {
    ++tries_;
    return tries_ <= maxTries;
}

}  // namespace sawari
