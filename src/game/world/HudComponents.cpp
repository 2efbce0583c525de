/*
 * Registers the HUD's components under the type names a world file gives them, along with the
 * fields and references that file may set. The quoted strings are what the data is matched by, so
 * renaming one here means changing the files that use it too.
 */
#include "game/world/HudComponents.h"

#include "game/world/Crosshair.h"
#include "game/world/DeliveryViewToggle.h"
#include "game/world/DeveloperFadeKeys.h"
#include "game/world/ErrandCue.h"
#include "game/world/HudTidy.h"
#include "game/world/ShowroomFade.h"
#include "mission/Deliveryceleb.h"
#include "mission/InsideGargeScr.h"
#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace sawari {

void RegisterHudComponents(ComponentRegistry& r) {
    r.Register<DeveloperFadeKeys>("DeveloperFadeKeys");
    // A chained Field or Reference belongs to the component registered at the head of its chain,
    // so a new one goes before that chain's semicolon.
    r.Register<ErrandCue>("ErrandCue")
        .Field("flashSeconds", &ErrandCue::flashSeconds, "s")
        .Reference("objective", &ErrandCue::objective, "Text");
    r.Register<Crosshair>("Crosshair");
    r.Register<ShowroomFade>("ShowroomFade")
        .Field("outAt", &ShowroomFade::outAt, "s")
        .Field("outSeconds", &ShowroomFade::outSeconds, "s")
        .Reference("player", &ShowroomFade::player, "MyPlayerScr");
    r.Register<DeliveryViewToggle>("DeliveryViewToggle")
        .Reference("button", &DeliveryViewToggle::button, "GameObject")
        .Reference("view", &DeliveryViewToggle::view, "Deliveryceleb");
    // HudTidy tests its references before use, so one left unset drops only its own part: without
    // garage, for instance, the stage is never moved to the free ride.
    r.Register<HudTidy>("HudTidy")
        .Field("boardSeconds", &HudTidy::boardSeconds, "s")
        .Reference("message", &HudTidy::message, "Text")
        .Reference("objective", &HudTidy::objective, "Text")
        .Reference("board", &HudTidy::board, "GameObject")
        .Reference("garage", &HudTidy::garage, "InsideGargeScr")
        .Reference("manager", &HudTidy::manager, "MissionMangerScript");
}

}  // namespace sawari
