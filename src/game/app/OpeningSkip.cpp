#include "game/app/OpeningSkip.h"

#include "game/app/StageProgress.h"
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
    }
}

}  // namespace sawari
