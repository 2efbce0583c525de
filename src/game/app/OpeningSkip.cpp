#include "game/app/OpeningSkip.h"

#include <algorithm>

#include "game/app/StageProgress.h"
#include "mission/MissionMangerScript.h"
#include "mission/cutscenemanager.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace sawari {

void OpeningSkip::Start() {
    if (!opening) opening = scene().FindObjectOfType<cutscenemanager>(true);
}

void OpeningSkip::Update() {
    cutscenemanager* c = opening.get();
    // Under a menu (time stopped) nothing is skipped.
    if (!c || c->time >= StageProgress::kOpeningEnd || scene().clock().timeScale == 0) {
        armed_ = false;
        return;
    }
    bool held = Input::state().AnyHeld();
    if (!held) {
        armed_ = true;
    } else if (armed_) {
        c->time = StageProgress::kOpeningEnd;
        // The manager's own clock would still hold the phone back for most of a minute with
        // nothing to do; skipped, the call comes almost at once.
        if (MissionMangerScript* m = scene().FindObjectOfType<MissionMangerScript>(true)) {
            if (m->CurrMissionIndex == 0 && !m->IsPhoneAccept) {
                m->NewT = std::max(m->NewT, MissionMangerScript::kPhoneRingSecond - kRingAfterSkip);
            }
        }
    }
}

}  // namespace sawari
