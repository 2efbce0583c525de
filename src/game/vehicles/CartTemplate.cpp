/*
 * Hitches a cart to a car through a joint on the cart that is connected to the car's body;
 * hitching again reuses that joint.
 */
#include "game/vehicles/CartTemplate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

PointJoint* HitchCart(GameObject& cart, GameObject& car) {
    Transform* hitch = cart.transform().Find("Hitch");
    Transform* tow = car.transform().Find("TowPoint");
    auto* carBody = car.GetComponent<Rigidbody>();
    if (!hitch || !tow || !carBody || !cart.GetComponent<Rigidbody>()) {
        Debug::LogWarning("HitchCart: the cart's Hitch or the car's TowPoint is missing");
        return nullptr;
    }
    auto* joint = cart.GetComponent<PointJoint>();
    if (!joint) joint = &cart.AddComponent<PointJoint>();
    joint->connectedBody = carBody;
    // A local position is relative to the parent, so it serves as an anchor as long as Hitch and
    // TowPoint sit directly under their roots.
    joint->anchor = hitch->localPosition();
    joint->connectedAnchor = tow->localPosition();
    joint->Reconnect();
    return joint;
}

}  // namespace sawari
