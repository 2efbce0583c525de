#pragma once
// Bullet-side records of the physics components. Only the physics sources include this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"

namespace sawari {

class PhysicsWorld;
class WheelCollider;

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// What a Bullet collision object stands for; its user pointer points here.
struct PhysicsEntry {
    btCollisionObject* object = nullptr;
    Rigidbody* body = nullptr;                         // the body it moves with, if any
    Collider* single = nullptr;                        // a one-collider object (static or trigger)
    const std::vector<Collider*>* children = nullptr;  // a body's compound, by child index
    bool trigger = false;

    Collider* ColliderAt(int index) const {
        if (single) return single;
        if (children && index >= 0 && index < static_cast<int>(children->size())) {
            return (*children)[static_cast<size_t>(index)];
        }
        return nullptr;
    }
    static PhysicsEntry* Of(const btCollisionObject* o) {
        return o ? static_cast<PhysicsEntry*>(o->getUserPointer()) : nullptr;
    }
};

struct ColliderLink {
    PhysicsWorld* world = nullptr;
    uint32_t id = 0;
    uint32_t slot = ~0u;                   // index in the world's collider list
    const Transform* transform = nullptr;  // its object's, kept to skip a lookup per step
    bool registered = false;               // known to the world (enabled and active)
    bool placed = false;                   // has a shape in the Bullet world
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // one-collider objects only
    PhysicsEntry entry;
    Rigidbody* body = nullptr;  // attachment when placed
    bool trigger = false;       // trigger flag when placed
    bool shapeChanged = false;  // a setter changed the shape since it was placed
    Vector3 scale{1, 1, 1};
    Transform* parent = nullptr;  // parent seen when placed
    uint64_t version = ~0ull;     // transform version when last placed
    bool needsResolve = true;
};

struct BodyLink {
    PhysicsWorld* world = nullptr;
    uint32_t slot = ~0u;  // index in the world's body list
    bool registered = false;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> colliders;  // compound children in order
    std::vector<Collider*> singles;    // triggers riding on it, each an object of its own
    std::vector<WheelCollider*> wheels;
    PhysicsEntry entry;
    bool compoundDirty = true;
    bool comAuto = true;
    Vector3 com{0, 0, 0};  // local centre of mass
    uint64_t version = ~0ull;
    // Settings as last given to Bullet.
    float mass = -1;
    bool kinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3 gravity{0, 0, 0};
    // Physics moves waiting for the next step.
    bool movePosition = false, moveRotation = false;
    Vector3 movePositionTarget{0, 0, 0};
    Quaternion moveRotationTarget{1, 0, 0, 0};
    // Velocities set while the body is outside the world.
    Vector3 velocity{0, 0, 0}, angularVelocity{0, 0, 0};
    // Render smoothing: poses of the last two steps, and the version written by smoothing.
    Vector3 previousPosition{0, 0, 0}, currentPosition{0, 0, 0};
    Quaternion previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
    uint64_t smoothedVersion = ~0ull;
    // Orientation going into the step, for bodies with some rotation axes frozen.
    btQuaternion stepStartRotation = btQuaternion::getIdentity();
    // The lower bound: the last pose where it stood on something, and the step it touched.
    bool hasGroundPose = false;
    Vector3 groundPosition{0, 0, 0};
    Quaternion groundRotation{1, 0, 0, 0};
    uint64_t touchedStep = 0;
};

// A joint's Bullet constraint and the two bodies it was built between.
struct JointLink {
    bool registered = false;
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    bool broken = false;  // its connected body was destroyed: it holds nothing any more
    bool dirty = false;   // rebuild from the present poses at the next step
};

}  // namespace sawari
