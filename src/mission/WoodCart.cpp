#include "mission/WoodCart.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
#include "mission/logscr.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"

namespace sawari {

using namespace mission;

void WoodCart::Entered(GameObject& other) {
    if (!other.CompareTag("Player")) return;
    logscr* log = Need(logscr::inss, *this, "logscr.inss");
    // The cart is there from the hitching on: it takes a log only once the player carries one,
    // which the dry tree gives only once it is cut.
    if (!log || !log->HeadLog || !log->HeadLog->activeSelf()) return;
    SetShown(log->HeadLog, false, *log, "HeadLog");
    SetShown(WoodCartBox, true, *this, "WoodCartBox");
    SetShown(CartTrigger, false, *this, "CartTrigger");
    ShowMessage(*this, MissionText::kNowGetBackToHome);
    SetStage(*this, 2.5f);
    SetShown(MakeGarageSet, true, *this, "MakeGarageSet");
    if (MyPlayerScr* p = ThePlayer(*this)) SetObjectShown(p->JungleIcon, false, *p, "JungleIcon");
}

void WoodCart::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void WoodCart::RegisterFields(ComponentRegistry& r) {
    r.Register<WoodCart>("WoodCart")
        .Reference("WoodCartBox", &WoodCart::WoodCartBox, "GameObject")
        .Reference("CartTrigger", &WoodCart::CartTrigger, "GameObject")
        .Reference("MakeGarageSet", &WoodCart::MakeGarageSet, "GameObject");
}

}  // namespace sawari
