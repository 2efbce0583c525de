#include "game/world/ShowroomFade.h"

#include "mission/MyPlayerScr.h"
#include "platform/packages/fade/ScreenFade.h"

namespace sawari {

void ShowroomFade::Update() {
    MyPlayerScr* p = player.get();
    if (!p || !p->EnteredToShowroom || faded_) return;
    if (p->CurrTime >= outAt) {
        // The visit's own fade in at 8 s then brings the outside up from here.
        ScreenFade::FadeOut(outSeconds);
        faded_ = true;
    }
}

}  // namespace sawari
