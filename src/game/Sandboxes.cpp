/*
 * Holds the table of sandboxes: each row gives a name, a description, a build function and a
 * report function, which is null for a scene without a report. FindSandbox looks a row up by name.
 */
#include "game/Sandboxes.h"

#include "game/sandboxes/BasicScene.h"
#include "game/sandboxes/BoatSandbox.h"
#include "game/sandboxes/CarSandbox.h"
#include "game/sandboxes/MissionDemo.h"
#include "game/sandboxes/MotorcycleSandbox.h"
#include "game/sandboxes/ShowcaseScene.h"

namespace sawari {

const std::vector<Sandbox>& Sandboxes() {
    static const std::vector<Sandbox> table = {
        {"basic", "a few spinning boxes on a ground", BuildBasicScene, nullptr},
        {"motorcycle", "a scripted ride on asphalt and grass", BuildMotorcycleSandbox,
         ReportMotorcycleSandbox},
        {"car", "a hatchback on a wide square: a scripted drive, or yours in a window",
         BuildCarSandbox, ReportCarSandbox},
        {"mission", "the phone call and the stage reminders", BuildMissionDemo, ReportMissionDemo},
        {"boat", "a boat and crates on the ocean: a scripted figure of eight, then a crate sinks",
         BuildBoatSandbox, ReportBoatSandbox},
        {"showcase", "a lit square with a HUD in Hindi and English, to try the window's devices",
         BuildShowcaseScene, nullptr},
    };
    return table;
}

// The match is exact and case-sensitive, and an unknown name gives null, which the caller must
// check. The pointer leads into the static table, so it stays valid and must not be deleted.
const Sandbox* FindSandbox(const std::string& name) {
    for (const Sandbox& s : Sandboxes()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace sawari
