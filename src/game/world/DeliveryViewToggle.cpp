/*
 * Switches between the player's view and the delivery side camera, and keeps the view button's
 * visibility in step. Toggle records which cameras were on and asks for the view; Update notices
 * when it has appeared; Return hides it and restores the recorded cameras.
 */
#include "game/world/DeliveryViewToggle.h"

#include "mission/Deliveryceleb.h"
#include "mission/MissionMangerScript.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace sawari {

namespace {
bool CameraOn(const Ref<GameObject>& holder) {
    GameObject* g = holder.get();
    Camera* c = g ? g->GetComponent<Camera>() : nullptr;
    return c && c->enabled();
}

void SetCameraOn(const Ref<GameObject>& holder, bool on) {
    if (GameObject* g = holder.get()) {
        if (Camera* c = g->GetComponent<Camera>()) c->SetEnabled(on);
    }
}
}  // namespace

bool DeliveryViewToggle::viewShown() const {
    Deliveryceleb* v = view.get();
    GameObject* side = v ? v->DeliverySideCam.get() : nullptr;
    return side && side->activeSelf();
}

void DeliveryViewToggle::Update() {
    bool shown = viewShown();
    // The requested view has arrived, so Toggle accepts presses again.
    if (shown) asked_ = false;
    MissionMangerScript* m = MissionMangerScript::instance.get();
    bool forErrand = m && m->CurrMissionIndex == kDeliveryStage && view;
    if (GameObject* b = button.get()) {
        // The button stays while the view is shown, even if the stage has moved on, so there is
        // still a way back.
        bool want = forErrand || shown;
        if (b->activeSelf() != want) b->SetActive(want);
    }
    if (shown && Input::GetKeyDown(kReturnKey)) Return();
}

void DeliveryViewToggle::Toggle() {
    Deliveryceleb* v = view.get();
    // A second press while the view is pending would record the camera states again.
    if (!v || asked_) return;
    if (viewShown()) {
        Return();
        return;
    }
    // Whichever of the two cameras was on comes back.
    driveCameraWasOn_ = CameraOn(v->DrivoCAM);
    // Both states are read before ChangeView, since Return puts back exactly these.
    playerCameraWasOn_ = CameraOn(v->PlayerCam);
    asked_ = true;
    v->ChangeView();
}

void DeliveryViewToggle::Return() {
    Deliveryceleb* v = view.get();
    if (!v) return;
    if (GameObject* side = v->DeliverySideCam.get()) side->SetActive(false);
    SetCameraOn(v->DrivoCAM, driveCameraWasOn_);
    SetCameraOn(v->PlayerCam, playerCameraWasOn_);
}

}  // namespace sawari
