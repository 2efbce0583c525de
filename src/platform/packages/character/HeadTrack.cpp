/*
 * Aims the animator's look-at at a point ahead of the camera and fades its weight as that point
 * moves in or out of the allowed angle. Start finds the references that were left unset, and each
 * IK pass then refreshes the look point, weight and yaw that the getters report.
 */
#include "platform/packages/character/HeadTrack.h"

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/packages/character/Bones.h"
#include "platform/packages/character/ThirdPersonCamera.h"

namespace sawari {

void HeadTrack::Start() {
    animator_ = GetComponent<Animator>();
    if (!camera) camera = scene().FindObjectOfType<ThirdPersonCamera>();
    if (!head) head = FindBone(transform(), "Head");
}

float HeadTrack::bodyWeight() const {
    // Aiming wins when both flags are set.
    if (aiming) return aimingBodyWeight;
    if (strafing) return strafeBodyWeight;
    return freeBodyWeight;
}

void HeadTrack::OnAnimatorIK(int layerIndex) {
    Animator* a = animator_.get();
    ThirdPersonCamera* cam = camera.get();
    // Only the base layer counts; running for further layers would advance the blend more than
    // once a frame.
    if (layerIndex != 0 || !a || !cam) return;
    Vector3 ahead = cam->transform().forward();
    lookPoint_ = cam->transform().position() + ahead * lookDistance;
    Vector3 toLook = lookPoint_ - (transform().position() + Vec3::up * 1.6f);
    // Height is dropped so that looking steeply up or down does not use up maxAngle.
    Vector3 flat(toLook.x, 0, toLook.z);
    float off = Vec3::Angle(transform().forward(), flat);
    // Looking back over the shoulder lets go of the target rather than twisting the neck.
    float wanted = off <= maxAngle ? headWeight : 0.0f;
    // At smooth 8 and a 0.02 s frame the weight closes 16% of the gap; the clamp stops a long
    // frame from overshooting.
    weight_ = Mathf::Lerp(weight_, wanted, Mathf::Clamp01(smooth * Time::deltaTime()));
    a->SetLookAtPosition(lookPoint_);
    a->SetLookAtWeight(weight_);
    headYaw_ = Vec3::SignedAngle(transform().forward(), flat, Vec3::up) * weight_;
}

void HeadTrack::RegisterFields(ComponentRegistry& r) {
    r.Register<HeadTrack>("HeadTrack")
        .Field("strafeBodyWeight", &HeadTrack::strafeBodyWeight)
        .Range(0, 1)
        .Field("aimingBodyWeight", &HeadTrack::aimingBodyWeight)
        .Range(0, 1);
}

}  // namespace sawari
