/*
 * Counts the helmsman's colliders as they enter and leave the trigger, which lets manned() answer
 * without a search.
 */
#include "watercraft/BoatHelm.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

bool BoatHelm::IsHelmsman(const Collider& other) const {
    if (other.gameObject().CompareTag(helmsmanTag)) return true;
    // A collider on an untagged child still counts when its body is tagged.
    const Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject().CompareTag(helmsmanTag);
}

void BoatHelm::OnTriggerEnter(Collider& other) {
    if (IsHelmsman(other)) ++inside_;
}

void BoatHelm::OnTriggerExit(Collider& other) {
    // With two colliders inside, one leaving keeps the helm manned; the count never drops below
    // zero.
    if (IsHelmsman(other) && inside_ > 0) --inside_;
}

// Where the boat's helmsman stands: the boat answers the tilt only then.
void BoatHelm::RegisterFields(ComponentRegistry& r) {
    r.Register<BoatHelm>("BoatHelm").Field("helmsmanTag", &BoatHelm::helmsmanTag);
}

}  // namespace sawari
