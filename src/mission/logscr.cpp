#include "mission/logscr.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
#include "platform/physics/Collider.h"

namespace sawari {

Ref<logscr> logscr::inss;

void logscr::Start() {
    inss = this;
}

void logscr::Entered(GameObject&) {
    mission::SetShown(WoodLog, false, *this, "WoodLog");
    mission::SetShown(HeadLog, true, *this, "HeadLog");
    mission::ShowMessage(*this, MissionText::kPutItInsideCart);
}

void logscr::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

}  // namespace sawari
