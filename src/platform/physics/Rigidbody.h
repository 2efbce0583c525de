#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace sawari {

struct BodyLink;

// A simulated body. Colliders on its object and on children without a body of their own make
// up its shape. Writing its transform teleports it at the start of the next physics step.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Tunables, read at every physics step and by every operation.
    float mass = 1.0f;          // kg
    float drag = 0.0f;          // 1/s: v is divided by (1 + drag · dt) each step
    float angularDrag = 0.05f;  // 1/s, the same rule for angular velocity
    bool useGravity = true;
    bool isKinematic = false;  // moved only by its transform and MovePosition/Rotation
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;  // render smoothing
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float maxAngularVelocity = 7.0f;  // rad/s

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Centre of mass in the object's local frame. Until set it follows the colliders.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Diagonal of the inertia tensor about the centre of mass, kg·m².
    Vector3 inertiaTensor() const;

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 velocity() const;  // m/s
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // rad/s, world axes
    void SetAngularVelocity(const Vector3& w);
    // Velocity of the body at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);

    // Physics moves: a kinematic body travels there during the next step (pushing others); a
    // dynamic one is placed there at the start of the next step and keeps its velocity.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    BodyLink* link() const { return link_.get(); }

private:
    bool TeleportPending() const;
    std::unique_ptr<BodyLink> link_;
};

}  // namespace sawari
