#pragma once
// Smooths what is drawn of an object that physics moves: between physics steps it is drawn
// between the poses of the last two steps, by the share of the step that has passed (the
// picture runs one step behind, so it never guesses ahead). A rigid body with interpolation on
// carries one; its children are drawn along with it. A move outside the physics step
// (a teleport) shows at once.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class PoseInterpolation : public Component {
public:
    float teleportDistance = 5.0f;  // m in one physics step

    void Awake() override;

    // Called after every physics step.
    void CapturePhysicsPose();
    // Takes the object's present world matrix (and those of its children) to the drawn one,
    // `alpha` (0..1) of the way from the previous step's pose to the last one.
    Matrix4x4 Correction(float alpha) const;

private:
    Vector3 previousPosition_{0}, lastPosition_{0};
    Quaternion previousRotation_ = Quat::identity, lastRotation_ = Quat::identity;
    uint64_t capturedVersion_ = 0;
    int captures_ = 0;
};

}  // namespace sawari
