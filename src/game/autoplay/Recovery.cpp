/*
 * Keeps a mark and the time it was set; enough headway or a wait renews both, while tries add up
 * until Reset.
 */
#include "game/autoplay/Recovery.h"

#include "game/autoplay/FlatMath.h"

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
    if (!meansToMove || FlatDistance(at, mark_) >= headway) {
        Rearm(now, at);
        return false;
    }
    return now - since_ >= stuckAfter;
}

// With maxTries at 4, the fifth call is the first to return false.
bool Recovery::Try() {
    ++tries_;
    return tries_ <= maxTries;
}

}  // namespace sawari
