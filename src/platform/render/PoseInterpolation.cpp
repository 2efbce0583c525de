/*
 * Keeps the poses of the last two captures and turns them into a matrix that draws the object
 * between them, trusted only while the transform's version still equals the one captured last.
 */
#include "platform/render/PoseInterpolation.h"

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace sawari {

void PoseInterpolation::Awake() {
    scene().System<RenderSystem>().Register(*this);
}

void PoseInterpolation::CapturePhysicsPose() {
    const Transform& t = transform();
    // A jump no step could make is a teleport: no sweep across it.
    bool jumped = glm::length(t.position() - lastPosition_) > teleportDistance;
    // With both poses equal the blend stays put, so a first capture or a teleport is not smeared
    // over a step.
    bool fresh = captures_ == 0 || jumped;
    previousPosition_ = fresh ? t.position() : lastPosition_;
    previousRotation_ = fresh ? t.rotation() : lastRotation_;
    lastPosition_ = t.position();
    lastRotation_ = t.rotation();
    capturedVersion_ = t.version();
    if (captures_ < 2) ++captures_;
}

Matrix4x4 PoseInterpolation::Correction(float alpha) const {
    const Transform& t = transform();
    if (captures_ < 2 || t.version() != capturedVersion_) return Matrix4x4(1.0f);
    Vector3 p = glm::mix(previousPosition_, lastPosition_, Mathf::Clamp01(alpha));
    Quaternion q = glm::slerp(previousRotation_, lastRotation_, Mathf::Clamp01(alpha));
    // Undoes the last pose, then applies the blended one; unit scale keeps the result rigid.
    return TRS(p, q, Vec3::one) * glm::inverse(TRS(lastPosition_, lastRotation_, Vec3::one));
}

}  // namespace sawari
