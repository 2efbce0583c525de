#include "platform/animation/LimbIK.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace sawari::LimbIK {

Vector3 MiddleJoint(const Vector3& root, const Vector3& target, float a, float b,
                    const Vector3& hint, Vector3& reachedEnd) {
    Vector3 toTarget = target - root;
    float dist = glm::length(toTarget);
    Vector3 u = dist > 1e-6f ? toTarget / dist : Vector3(0, -1, 0);
    // Just short of straight, so the bend plane (and the joint's side) never flips.
    float reach = std::clamp(dist, std::fabs(a - b) + 1e-4f, (a + b) * 0.9999f);
    // Law of cosines: the angle at the root between the limb's line and the upper bone.
    float cosA = std::clamp((a * a + reach * reach - b * b) / (2 * a * reach), -1.0f, 1.0f);
    float sinA = std::sqrt(1 - cosA * cosA);
    Vector3 bend = hint - u * glm::dot(hint, u);
    if (glm::length(bend) < 1e-5f) {
        Vector3 any = std::fabs(u.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
        bend = any - u * glm::dot(any, u);
    }
    bend = glm::normalize(bend);
    reachedEnd = root + u * reach;
    return root + u * (a * cosA) + bend * (a * sinA);
}

void SolveTwoBone(Transform& upper, Transform& lower, const Transform& end, const Vector3& target,
                  const Vector3& hint, float weight) {
    if (weight <= 0) return;
    Vector3 a = upper.position(), b = lower.position(), c = end.position();
    float la = glm::length(b - a), lb = glm::length(c - b);
    if (la < 1e-5f || lb < 1e-5f) return;
    Vector3 goal = c + (target - c) * std::min(weight, 1.0f);
    Vector3 reached;
    Vector3 joint = MiddleJoint(a, goal, la, lb, hint, reached);
    upper.SetRotation(Quat::FromToRotation(b - a, joint - a) * upper.rotation());
    b = lower.position();
    c = end.position();
    lower.SetRotation(Quat::FromToRotation(c - b, reached - b) * lower.rotation());
}

void LookAt(Transform& neck, Transform& head, const Vector3& bodyForward, const Vector3& target,
            float weight, float limitDegrees, float neckShare) {
    if (weight <= 0 || glm::length(bodyForward) < 1e-6f) return;
    const Vector3 body = glm::normalize(bodyForward);
    const Quaternion headStart = head.rotation();
    const Vector3 forward = headStart * Vec3::forward;
    // The turn that aims the head from where it is now, held within the limit.
    auto aim = [&](Quaternion& turn) {
        Vector3 to = target - head.position();
        if (glm::length(to) < 1e-4f) return false;
        Vector3 dir = glm::normalize(to);
        float angle = Vec3::Angle(body, dir);
        if (angle > limitDegrees) dir = Vec3::Slerp(body, dir, limitDegrees / angle);
        turn = Quat::Slerp(Quat::identity, Quat::FromToRotation(forward, dir), weight);
        return true;
    };
    Quaternion turn;
    if (!aim(turn)) return;
    neck.SetRotation(Quat::Slerp(Quat::identity, turn, neckShare) * neck.rotation());
    // The neck carried the head along: aim again from its new place.
    if (aim(turn)) head.SetRotation(turn * headStart);
}

}  // namespace sawari::LimbIK
