#include "mission/bikesit.h"

#include "mission/SceneRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "riding/common/qvMotorcycleRiderLink.h"

namespace sawari {

// Every physics step, so the button comes back if something else hid it. The rider's own sensor
// stays in the volume while riding: the offer to get on then goes.
void bikesit::Stayed(GameObject& other) {
    if (!other.CompareTag("BikeDoor")) return;
    const auto* rider = other.GetComponentInParent<qvMotorcycleRiderLink>();
    const bool onFoot = !rider || rider->RiderState() == MotorcycleRiderState::OnFoot ||
                        rider->RiderState() == 1;  // 1 is taken like on foot
    mission::SetShown(BikeButton, onFoot, *this, "BikeButton");
}

void bikesit::Left(GameObject& other) {
    if (other.CompareTag("BikeDoor")) mission::SetShown(BikeButton, false, *this, "BikeButton");
}

void bikesit::OnTriggerStay(Collider& other) {
    Stayed(other.gameObject());
}

void bikesit::OnTriggerExit(Collider& other) {
    Left(other.gameObject());
}

void bikesit::RegisterFields(ComponentRegistry& r) {
    r.Register<bikesit>("bikesit").Reference("BikeButton", &bikesit::BikeButton, "GameObject");
}

}  // namespace sawari
