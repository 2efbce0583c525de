/*
 * Changes to the delivery view one second after ChangeView is called, by showing the side camera's
 * object and then turning off the driving and player cameras.
 */
#include "mission/Deliveryceleb.h"

#include "mission/SceneRefs.h"
#include "mission/SceneSwitches.h"
#include "platform/core/ComponentRegistry.h"

namespace sawari {

using namespace mission;

void Deliveryceleb::ChangeView() {
    StartCoroutine(ChangeViewNow());
}

Routine Deliveryceleb::ChangeViewNow() {
    co_await WaitForSeconds{1};
    SetShown(DeliverySideCam, true, *this, "DeliverySideCam");
    // Each holder is checked by itself, so a missing one is skipped and the other camera is still
    // turned off.
    if (GameObject* drive = Need(DrivoCAM, *this, "DrivoCAM")) SetCameraEnabled(*drive, false);
    if (GameObject* player = Need(PlayerCam, *this, "PlayerCam")) SetCameraEnabled(*player, false);
}

void Deliveryceleb::RegisterFields(ComponentRegistry& r) {
    r.Register<Deliveryceleb>("Deliveryceleb")
        .Reference("DeliverySideCam", &Deliveryceleb::DeliverySideCam, "GameObject")
        .Reference("DrivoCAM", &Deliveryceleb::DrivoCAM, "GameObject")
        .Reference("PlayerCam", &Deliveryceleb::PlayerCam, "GameObject");
}

}  // namespace sawari
