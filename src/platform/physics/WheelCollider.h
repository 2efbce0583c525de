#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <vector>

namespace sawari {

class Collider;
class Rigidbody;
struct WorldImpl;

// Spring of the suspension.
struct JointSpring {
    float spring = 35000.0f;      // N/m
    float damper = 4500.0f;       // N·s/m
    float targetPosition = 0.5f;  // rest point along the travel: 0 = fully out, 1 = fully in
};

// Tyre grip against slip: a Hermite rise from (0, 0) to the extremum, a Hermite fall to the
// asymptote, flat beyond. The value times stiffness times the load is the force.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Curve value at |slip|, stiffness not applied.
    float Evaluate(float slip) const;
};

// The contact of a wheel this step.
struct WheelHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 forwardDir{0, 0, 0};
    Vector3 sidewaysDir{0, 0, 0};
    float force = 0;         // N, suspension force along the suspension
    float forwardSlip = 0;   // braking positive, driving negative
    float sidewaysSlip = 0;  // radians-like: atan(lateral speed / rolling speed)
    Collider* collider = nullptr;
};

// A wheel on a child object of a rigidbody: suspension, tyre and spin, applied to the body in
// every physics step before Bullet steps. Its formulas are written down in docs/physics.md.
class WheelCollider final : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    // Tunables.
    float radius = 0.5f;                 // m
    float mass = 20.0f;                  // kg, for the wheel's spin inertia ½·m·r²
    float wheelDampingRate = 0.25f;      // N·m·s: spin damping torque per rad/s
    float suspensionDistance = 0.3f;     // m of travel
    float forceAppPointDistance = 0.0f;  // m above the tyre's lowest point where forces act
    Vector3 center{0, 0, 0};             // m, local: wheel centre when fully compressed
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Inputs.
    float motorTorque = 0;  // N·m, positive drives forward
    float brakeTorque = 0;  // N·m, ≥ 0
    float steerAngle = 0;   // degrees about the wheel's up, positive turns right

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Below `speedThreshold` (m/s) the tyre is solved in `stepsBelow` sub-steps per physics
    // step, above it in `stepsAbove`.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    float rpm() const { return angularVelocity_ * 60.0f / (2.0f * Mathf::PI); }
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Wheel centre and rotation (steer and spin included).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // The centre alone, as GetWorldPose places it.
    Vector3 GetWorldPosition() const;
    // The part of the body's mass this wheel carries, kg.
    float sprungMass() const { return sprungMass_; }
    Rigidbody* attachedRigidbody() const { return body_.get(); }

    // Runs every wheel of every body for one physics step; called by the physics world.
    static void SimulateAll(WorldImpl& world, float dt);
    void DetachFromBody();

private:
    bool Attach();
    // Finds the ground under the wheel and the suspension travel.
    void Probe(WorldImpl& world);
    // The suspension force, applied to the body at once.
    void Spring();
    // Grounded wheels of a body whose brakes hold them still this step.
    struct HeldWheels {
        int count = 0;
        float grip = 0;  // N they can resist together along the ground
    };
    // N this wheel's brake and tyre can resist along the ground when held.
    float HoldingGrip() const;
    // Tyre and spin for one physics step; forces go to the body.
    void Solve(float dt, int groundedWheels, const Vector3& bodyForce, const HeldWheels& held);
    // A body at rest on its wheels may sleep: nothing to do for them until a wheel is driven,
    // steered or braked anew, or something wakes the body. True when the body must wake.
    bool ControlsChanged() const;
    // Kept from the last step the wheel ran, to tell when its controls change.
    void NoteControls();
    // Standing on another body, as last probed: that body may move without touching this one.
    bool OnABody() const { return onABody_; }

    float speedThreshold_ = 10.0f;  // m/s
    int stepsBelow_ = 5;
    int stepsAbove_ = 5;

    Ref<Rigidbody> body_;
    bool attached_ = false;
    bool grounded_ = false;
    WheelHit hit_;
    float sprungMass_ = 0;
    float angularVelocity_ = 0;  // rad/s about the axle, positive rolls forward
    float spinAngle_ = 0;        // degrees
    float travel_ = 0;           // m from the top of the travel down to the wheel centre
    float compression_ = 0;      // m the suspension is pushed in from fully out
    float springForce_ = 0;      // N along the suspension this step
    // Where the contact stopped while the brake holds the wheel on still ground (world).
    bool anchored_ = false;
    Vector3 anchor_{0, 0, 0};
    float lastMotorTorque_ = 0;
    float lastBrakeTorque_ = 0;
    float lastSteerAngle_ = 0;
    bool lastEnabled_ = false;
    bool onABody_ = false;
};

}  // namespace sawari
