#include "mission/NewBehaviourScript.h"

#include "mission/SceneRefs.h"

namespace sawari {

void NewBehaviourScript::Entered(GameObject& other) {
    if (other.CompareTag("CarDoor")) mission::SetShown(CarButton, true, *this, "CarButton");
}

void NewBehaviourScript::Left(GameObject& other) {
    if (other.CompareTag("CarDoor")) mission::SetShown(CarButton, false, *this, "CarButton");
}

}  // namespace sawari
