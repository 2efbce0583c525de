/*
 * Swaps the log on the ground for the one on the head when a collider enters, then tells the
 * player where to take it. Start publishes the instance through inss, which WoodCart reads to find
 * HeadLog.
 */
#include "mission/logscr.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
#include "platform/core/ComponentRegistry.h"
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

void logscr::RegisterFields(ComponentRegistry& r) {
    r.Register<logscr>("logscr")
        .Reference("WoodLog", &logscr::WoodLog, "GameObject")
        .Reference("HeadLog", &logscr::HeadLog, "GameObject");
}

}  // namespace sawari
