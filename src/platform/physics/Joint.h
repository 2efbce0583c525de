#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace sawari {

class Rigidbody;
struct JointLink;

// Ties the body on this object to another (or to the world) at an anchor. The physics world
// builds the Bullet constraint once both bodies are in it, rebuilds it when one is rebuilt and
// drops it when either leaves, so a joint never outlives its bodies.
class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;  // none: held to the world
    Vector3 anchor{0, 0, 0};       // m, in this object's frame
    Vector3 axis{1, 0, 0};         // this object's frame: the twist or hinge axis
    bool enableCollision = false;  // the two bodies collide with each other

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Whether the constraint is in the world now.
    bool connected() const;

    // Physics-internal: the constraint between the two Bullet bodies; frames are the joint in
    // each body's centre-of-mass frame, its axis along X.
    virtual std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody* b,
                                                     const btTransform& frameA,
                                                     const btTransform& frameB) const = 0;
    JointLink* link() const { return link_.get(); }

protected:
    Joint();

private:
    std::unique_ptr<JointLink> link_;
};

}  // namespace sawari
