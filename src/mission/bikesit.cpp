#include "mission/bikesit.h"

#include "mission/SceneRefs.h"

namespace sawari {

// Every physics step, so the button comes back if something else hid it.
void bikesit::Stayed(GameObject& other) {
    if (other.CompareTag("BikeDoor")) mission::SetShown(BikeButton, true, *this, "BikeButton");
}

void bikesit::Left(GameObject& other) {
    if (other.CompareTag("BikeDoor")) mission::SetShown(BikeButton, false, *this, "BikeButton");
}

}  // namespace sawari
