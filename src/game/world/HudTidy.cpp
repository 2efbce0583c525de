#include "game/world/HudTidy.h"

#include "mission/InsideGargeScr.h"
#include "mission/MissionMangerScript.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace sawari {

void HudTidy::Start() {
    if (Text* m = message.get()) {
        messageShown_ = m->gameObject().activeInHierarchy();
        shownMessage_ = m->text;
    }
}

void HudTidy::LateUpdate() {
    // After every frame update, so a message written this frame and its reminder are seen
    // together, whatever order the scripts ran in.
    if (Text* m = message.get()) {
        bool shown = m->gameObject().activeInHierarchy();
        if (shown && (!messageShown_ || m->text != shownMessage_)) {
            if (Text* o = objective.get()) o->text.clear();
            shownMessage_ = m->text;
        }
        messageShown_ = shown;
    }
    if (GameObject* b = board.get()) {
        boardShownFor_ = b->activeSelf() ? boardShownFor_ + Time::deltaTime() : 0;
        if (boardShownFor_ >= boardSeconds) {
            b->SetActive(false);
            boardShownFor_ = 0;
        }
    }
    InsideGargeScr* g = garage.get();
    // The garage reads its stored count when it first shows; counting starts from there.
    if (!g || !g->isActiveAndEnabled()) return;
    if (garageCount_ < 0) garageCount_ = g->CallOnce;
    if (g->CallOnce > garageCount_) {
        garageCount_ = g->CallOnce;
        if (Text* m = message.get()) m->gameObject().SetActive(false);
        messageShown_ = false;
        if (MissionMangerScript* mm = manager.get()) {
            mm->CurrMissionIndex = kFreeRideStage;
            mm->Info();
        }
    }
}

}  // namespace sawari
