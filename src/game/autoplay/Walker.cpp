/*
 * Moves through the waypoints in order and turns the direction to the current one into
 * camera-relative stick axes. Progress lives in next_, which only SetWay sets back.
 */
#include "game/autoplay/Walker.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/FlatMath.h"
#include "platform/input/Input.h"

namespace sawari {

void Walker::SetWay(std::vector<Vector3> points) {
    way_ = std::move(points);
    next_ = 0;
}

WalkStick Walker::Step(const Vector3& at, const Vector3& cameraForward) {
    WalkStick s;
    while (next_ + 1 < way_.size() && FlatDistance(at, way_[next_]) < passWithin) ++next_;
    // An empty way counts as arrived, with the stick at rest.
    if (next_ >= way_.size() ||
        (next_ + 1 == way_.size() && FlatDistance(at, way_[next_]) <= within)) {
        s.arrived = true;
        return s;
    }
    Vector3 to = way_[next_] - at;
    to.y = 0;
    float distance = FlatLength(to);
    // The floor avoids dividing by zero when standing right on the point.
    Vector3 dir = to / std::max(distance, 1e-4f);
    Vector3 forward{cameraForward.x, 0, cameraForward.z};
    float fl = FlatLength(forward);
    forward = fl > 1e-4f ? forward / fl : Vector3(0, 0, 1);
    // A quarter turn on the ground: forward (0, 0, 1) gives right (1, 0, 0).
    const Vector3 right{forward.z, 0, -forward.x};
    float remaining = distance;
    for (size_t i = next_ + 1; i < way_.size(); ++i)
        remaining += FlatDistance(way_[i - 1], way_[i]);
    // With 0.9 m left the push is 0.6; the 0.35 floor keeps the character moving up to the end.
    float push = remaining > 1.5f ? 1.0f : std::max(0.35f, remaining / 1.5f);
    s.horizontal = Vec3::Dot(dir, right) * push;
    s.vertical = Vec3::Dot(dir, forward) * push;
    s.sprint = remaining > sprintBeyond;
    return s;
}

void Walker::Apply(const WalkStick& stick, ScriptedInput& input) {
    input.SetAxis("Horizontal", stick.horizontal);
    input.SetAxis("Vertical", stick.vertical);
    input.SetKey("LeftShift", stick.sprint);
}

}  // namespace sawari
