#pragma once
// Walks the on-foot character along waypoints as a person holding the stick would: the stick
// points the way relative to the camera the character's walk reads, sprinting when the next
// point is far, slowing on the last metre.
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

class ScriptedInput;

struct WalkStick {
    float horizontal = 0;
    float vertical = 0;
    bool sprint = false;
    bool arrived = false;
};

class Walker {
public:
    float within = 0.5f;      // m from the last point counts as there
    float passWithin = 1.2f;  // m from a waypoint before the next one
    float sprintBeyond = 6;   // m to the end before sprinting

    void SetWay(std::vector<Vector3> points);
    // The stick for a character at `at` whose walk is relative to a camera looking along
    // `cameraForward`.
    WalkStick Step(const Vector3& at, const Vector3& cameraForward);
    const std::vector<Vector3>& way() const { return way_; }
    size_t next() const { return next_; }

    // Puts a stick on the scripted input (and lets it go when arrived).
    static void Apply(const WalkStick& stick, ScriptedInput& input);

private:
    std::vector<Vector3> way_;
    size_t next_ = 0;
};

}  // namespace sawari
