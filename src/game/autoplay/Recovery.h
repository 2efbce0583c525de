#pragma once
// Notices when the scripted player makes no headway (a car against a wall, a rider who keeps
// failing to get on) and counts the tries to get out of it, so a run that cannot go on ends
// with a reason instead of spinning.
#include "platform/math/Math.h"

namespace sawari {

class Recovery {
public:
    int maxTries = 4;         // per step
    float stuckAfter = 3.0f;  // s without headway
    float headway = 0.6f;     // m that count as headway

    // A new step: the tries start again.
    void Reset(double now, const Vector3& at);
    // Call every frame; true once `at` has not moved `headway` metres for `stuckAfter` seconds
    // while the player meant to move. Waiting (not meaning to move) is never stuck.
    bool Stuck(double now, const Vector3& at, bool meansToMove);
    // Starts watching afresh after a recovery move.
    void Rearm(double now, const Vector3& at);
    // One more try; false when the tries are used up.
    bool Try();
    int tries() const { return tries_; }

private:
    Vector3 mark_{0};
    double since_ = 0;
    int tries_ = 0;
};

}  // namespace sawari
