#pragma once
// The tyre friction rules of a motorcycle wheel: which ground the tyre is on, how the hand brake
// softens the curves, and how the curves lose grip with slip when drifting is on.
#include "platform/math/Math.h"

namespace sawari {

class Transform;
struct WheelHit;
struct WheelFrictionCurve;
struct GroundFrictions;
class qvGroundData;

struct qvDriftFriction {
    float extremumValue = 0;
    float asymptoteValue = 0;
};

class qvWheelExtension {
public:
    // Stiffness factor of a held rear wheel.
    static constexpr float kHandBrakeFactor = 0.5f;

    // Index of the first ground whose material is the contact collider's material; 0 when the
    // tyre has no contact or the material is unknown.
    static int GetGroundIndex(const Transform& wheel, const WheelHit& hit,
                              const qvGroundData& groundData);
    // 0.1 × (sideways velocity in the wheel's frame)² + (forward slip)².
    static float GetRelativeSlipVelocity(const Transform& wheel, const Vector3& velocity,
                                         const WheelHit& hit);
    static void UpdateFrictionCurve(const GroundFrictions& ground, bool isFrontWheel,
                                    bool handBrake, float forwardStiffness, float sidewaysStiffness,
                                    WheelFrictionCurve& forward, WheelFrictionCurve& sideways);
    static qvDriftFriction GetDriftForwardFriction(const Transform& wheel, bool isFrontWheel,
                                                   float slip, float minStiffness,
                                                   float maxStiffness);
    static qvDriftFriction GetDriftSidewaysFriction(const Transform& wheel, bool isFrontWheel,
                                                    float slip, float minStiffness,
                                                    float maxStiffness);
    // The drift table itself; the transform taken above plays no part.
    static qvDriftFriction DriftForward(bool isFrontWheel, float slip, float minStiffness,
                                        float maxStiffness);
    static qvDriftFriction DriftSideways(bool isFrontWheel, float slip, float minStiffness,
                                         float maxStiffness);
    // lo below lo, else hi above hi, else v: with lo > hi everything below lo gives lo.
    static float Clamp(float v, float lo, float hi);
};

}  // namespace sawari
