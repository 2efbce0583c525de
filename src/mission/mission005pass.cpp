/*
 * Watches a trigger that moves the mission from stage 0.5 to 1, and on each frame shows
 * Mission2Sets only while the stage is 1. Entered does the move; Start removes the object if the
 * stage is already 1.
 */
#include "mission/mission005pass.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace sawari {

using namespace mission;

void mission005pass::Start() {
    MissionMangerScript* m = TheManager(*this);
    if (m && m->CurrMissionIndex == 1) scene().Destroy(gameObject());
}

void mission005pass::Update() {
    MissionMangerScript* m = TheManager(*this);
    MyPlayerScr* p = ThePlayer(*this);
    if (!m || !p) return;
    SetShown(p->Mission2Sets, m->CurrMissionIndex == 1, *p, "Mission2Sets");
}

void mission005pass::Entered(GameObject&) {
    // A repeat entry after Destroy was requested ends here.
    if (gameObject().destroying()) return;
    MissionMangerScript* m = TheManager(*this);
    // Both 0.5 and 1 are exact in binary floating point, so these equality tests match.
    if (m && m->CurrMissionIndex == 0.5f) {
        m->CurrMissionIndex = 1;
        SetObjectShown(m->ShowroomIcon, false, *m, "ShowroomIcon");
        ShowMessage(*this, MissionText::kGetBackToHome);
    }
    scene().Destroy(gameObject());
}

void mission005pass::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void mission005pass::RegisterFields(ComponentRegistry& r) {
    r.Register<mission005pass>("mission005pass")
        .Reference("ParkSen", &mission005pass::ParkSen, "GameObject");
}

}  // namespace sawari
