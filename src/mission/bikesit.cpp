#include "mission/bikesit.h"

#include "mission/SceneRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"

namespace sawari {

// Every physics step, so the button comes back if something else hid it.
void bikesit::Stayed(GameObject& other) {
    if (other.CompareTag("BikeDoor")) mission::SetShown(BikeButton, true, *this, "BikeButton");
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
