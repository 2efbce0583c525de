/*
 * Trigger callbacks pass the collider's game object to Entered and Left, which show or hide
 * CarButton when that object is tagged "CarDoor"; other tags change nothing.
 */
#include "mission/NewBehaviourScript.h"

#include "mission/SceneRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"

namespace sawari {

void NewBehaviourScript::Entered(GameObject& other) {
    // With CarButton unset, SetShown logs the field once and skips the step.
    if (other.CompareTag("CarDoor")) mission::SetShown(CarButton, true, *this, "CarButton");
}

void NewBehaviourScript::Left(GameObject& other) {
    if (other.CompareTag("CarDoor")) mission::SetShown(CarButton, false, *this, "CarButton");
}

void NewBehaviourScript::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void NewBehaviourScript::OnTriggerExit(Collider& other) {
    Left(other.gameObject());
}

void NewBehaviourScript::RegisterFields(ComponentRegistry& r) {
    r.Register<NewBehaviourScript>("NewBehaviourScript")
        .Reference("CarButton", &NewBehaviourScript::CarButton, "GameObject");
}

}  // namespace sawari
