/*
 * Moves the story on when a collider tagged cartAttach enters: the car's cart replaces the old
 * one, the message and stage change, and the jungle icon plays a state. Other tags are ignored.
 */
#include "mission/cementcarttip.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"

namespace sawari {

using namespace mission;

void cementcarttip::Entered(GameObject& other) {
    if (!other.CompareTag("cartAttach")) return;
    SetShown(CarCart, true, *this, "CarCart");
    SetShown(OldCart, false, *this, "OldCart");
    ShowMessage(*this, MissionText::kNowGoToJungleForWoods);
    SetStage(*this, 2);
    // The icon comes last, so without a player the cart and stage are already changed.
    if (MyPlayerScr* p = ThePlayer(*this)) PlayState(p->JungleIcon, "O", *p, "JungleIcon");
}

void cementcarttip::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void cementcarttip::RegisterFields(ComponentRegistry& r) {
    r.Register<cementcarttip>("cementcarttip")
        .Reference("CarCart", &cementcarttip::CarCart, "GameObject")
        .Reference("OldCart", &cementcarttip::OldCart, "GameObject");
}

}  // namespace sawari
