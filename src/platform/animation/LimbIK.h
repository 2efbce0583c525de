#pragma once
// Analytic IK on bone transforms: two-bone limbs and a head's look-at.
#include "platform/math/Math.h"

namespace sawari {

class Transform;

namespace LimbIK {

// Where the middle joint of a two-bone limb goes when its end reaches for `target`: in the
// plane of the limb's line and `hint` (the side the joint bends to). A target out of reach
// straightens the limb toward it; one too close is held at the shortest reach.
Vector3 MiddleJoint(const Vector3& root, const Vector3& target, float upperLength,
                    float lowerLength, const Vector3& hint, Vector3& reachedEnd);

// Turns `upper` and `lower` (the end is `lower`'s child `end`) so that `end` moves
// `weight` of the way from where the pose put it to `target`.
void SolveTwoBone(Transform& upper, Transform& lower, const Transform& end, const Vector3& target,
                  const Vector3& hint, float weight);

// Turns `neck` and `head` so the head's forward (+Z) points toward `target`, no more than
// `limitDegrees` away from `bodyForward`; `weight` 0..1 of the full turn, `neckShare` of it on
// the neck.
void LookAt(Transform& neck, Transform& head, const Vector3& bodyForward, const Vector3& target,
            float weight, float limitDegrees, float neckShare);

}  // namespace LimbIK
}  // namespace sawari
