#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sawari {

class Rigidbody;
struct JointLink;

// Holds a point of this object's body on a point of another body, free to turn about it (a
// ball joint, as a tow hitch). Without a body on this object, or without the connected body,
// it does nothing until both are there.
class PointJoint final : public Component {
public:
    PointJoint();
    ~PointJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0, 0, 0};           // in this object's local space
    Vector3 connectedAnchor{0, 0, 0};  // in the connected body's object space
    bool enableCollision = false;      // whether the two joined bodies touch each other

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The joint holds in the physics world (both bodies present).
    bool connected() const;
    // Rebuilds the joint at the next step from the present poses (after moving a body or an
    // anchor).
    void Reconnect();

    JointLink* link() const { return link_.get(); }

private:
    std::unique_ptr<JointLink> link_;
};

}  // namespace sawari
