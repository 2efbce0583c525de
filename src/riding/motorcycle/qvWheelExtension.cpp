/*
 * Works out the tyre friction numbers for one wheel without keeping any state: each method depends
 * on its arguments alone. A contact gives a ground index and a slip measure, and the slip then
 * lowers the peak and tail of the drift curves down to fixed floors that differ between front and
 * rear. The hand brake works separately, through the stiffness of the curves.
 */
#include "riding/motorcycle/qvWheelExtension.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "riding/common/qvGroundData.h"

namespace sawari {

float qvWheelExtension::Clamp(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

int qvWheelExtension::GetGroundIndex(const Transform& /*wheel*/, const WheelHit& hit,
                                     const qvGroundData& groundData) {
    // The collider must be tested before its material is read below. Index 0 is also a real
    // ground, so a caller cannot tell "no contact" from "first ground".
    if (Vec3::SqrMagnitude(hit.point) < 1e-10f || hit.collider == nullptr) return 0;
    const auto& material = hit.collider->sharedMaterial();
    for (size_t i = 0; i < groundData.groundFrictions.size(); ++i) {
        if (groundData.groundFrictions[i].physicsMaterial == material) return static_cast<int>(i);
    }
    return 0;
}

// Squaring drops the direction of both slips, so the result is never negative. Moving sideways at
// 2 with a forward slip of 0.5 gives 0.1 * 4 + 0.25 = 0.65.
float qvWheelExtension::GetRelativeSlipVelocity(const Transform& wheel, const Vector3& velocity,
                                                const WheelHit& hit) {
    float side = wheel.InverseTransformDirection(velocity).x;
    return 0.1f * side * side + hit.forwardSlip * hit.forwardSlip;
}

// Writes only the stiffness and leaves the other curve values as they were. It starts from the
// arguments, not from the curve's present stiffness, so repeated calls do not halve it again: a
// held rear wheel at 1.6 stays at 0.8.
void qvWheelExtension::UpdateFrictionCurve(const GroundFrictions& /*ground*/, bool isFrontWheel,
                                           bool handBrake, float forwardStiffness,
                                           float sidewaysStiffness, WheelFrictionCurve& forward,
                                           WheelFrictionCurve& sideways) {
    float a = handBrake && !isFrontWheel ? kHandBrakeFactor : 1.0f;
    forward.stiffness = a * forwardStiffness;
    sideways.stiffness = a * sidewaysStiffness;
}

qvDriftFriction qvWheelExtension::DriftForward(bool isFrontWheel, float s, float minStiffness,
                                               float maxStiffness) {
    float extremumFloor = isFrontWheel ? 0.5f : 1.0f;
    float asymptoteFloor = isFrontWheel ? 0.5f : 1.2f;
    return {Clamp(1 - s, extremumFloor, maxStiffness),
            Clamp(0.75f - 0.5f * s, asymptoteFloor, minStiffness)};
}

qvDriftFriction qvWheelExtension::DriftSideways(bool isFrontWheel, float s, float minStiffness,
                                                float maxStiffness) {
    float floor = isFrontWheel ? 0.4f : 0.375f;
    return {Clamp(1 - s, floor, maxStiffness), Clamp(0.75f - 0.5f * s, floor, minStiffness)};
}

qvDriftFriction qvWheelExtension::GetDriftForwardFriction(const Transform& /*wheel*/,
                                                          bool isFrontWheel, float slip,
                                                          float minStiffness, float maxStiffness) {
    return DriftForward(isFrontWheel, slip, minStiffness, maxStiffness);
}

qvDriftFriction qvWheelExtension::GetDriftSidewaysFriction(const Transform& /*wheel*/,
                                                           bool isFrontWheel, float slip,
                                                           float minStiffness, float maxStiffness) {
    return DriftSideways(isFrontWheel, slip, minStiffness, maxStiffness);
}

}  // namespace sawari
