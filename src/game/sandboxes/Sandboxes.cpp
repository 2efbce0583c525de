/*
 * Keeps the list of scenes that can be started by name, each with a description, the function that
 * builds it and, for some, a function that reports on it. A lookup walks the same list, so a new
 * entry in the table can be found without further code. The last value is a file constant for two
 * entries and empty for the others.
 */
#include "game/content/Sandboxes.h"

#include "game/sandboxes/ArmedDemo.h"
#include "game/sandboxes/BasicScene.h"
#include "game/sandboxes/BoatSandbox.h"
#include "game/sandboxes/CarSandbox.h"
#include "game/sandboxes/HumanoidSandbox.h"
#include "game/sandboxes/MissionDemo.h"
#include "game/sandboxes/MotorcycleSandbox.h"
#include "game/sandboxes/RideDemo.h"
#include "game/sandboxes/ShowcaseScene.h"
#include "game/sandboxes/StreetScene.h"
#include "game/world/MissionLines.h"

namespace sawari {

const std::vector<Sandbox>& Sandboxes() {
    // Built on the first call, so it does not depend on the order in which globals of other files
    // are initialised. It is constant and lives until the program ends, which keeps references and
    // pointers into it valid.
    static const std::vector<Sandbox> table = {
        {"basic", "a few spinning boxes on a ground", BuildBasicScene, nullptr, {}},
        {"motorcycle",
         "a scripted ride on asphalt and grass, a boost and a jump among crates",
         BuildMotorcycleSandbox,
         ReportMotorcycleSandbox,
         {}},
        {"dusk",
         "the motorcycle ride at dusk, to see its lights",
         BuildMotorcycleDuskSandbox,
         ReportMotorcycleSandbox,
         {}},
        {"car",
         "the character walks to the hatchback, gets in, drives a loop, is refused an exit "
         "while rolling, stops, gets out, and drives off again with the cart hitched",
         BuildCarSandbox,
         ReportCarSandbox,
         {}},
        {"mission",
         "the phone call and the stage reminders",
         BuildMissionDemo,
         ReportMissionStage,
         {}},
        {"boat",
         "a boat and crates on the ocean: a scripted figure of eight, then a crate sinks",
         BuildBoatSandbox,
         ReportBoatSandbox,
         {}},
        {"humanoid",
         "the humanoid playing its clips: on foot, mounting, riding, the errands",
         BuildHumanoidSandbox,
         ReportHumanoidSandbox,
         {}},
        {"showcase", "a lit square with a HUD in Hindi and English, to try the window's devices",
         BuildShowcaseScene, nullptr, kShowcaseSceneFile},
        {"ride",
         "the character walks to the motorcycle, mounts, rides, dismounts, mounts again and is "
         "thrown off in a ditch",
         BuildRideDemo,
         nullptr,
         {}},
        {"street",
         "a street with the character and the motorcycle, to play",
         BuildStreetScene,
         nullptr,
         {}},
        {"armed",
         "a yard of targets that break: the pistol on foot, the stick from the motorcycle, the "
         "pistol from a car's passenger seat; in the window, the yard to play",
         BuildArmedDemo, nullptr, kArmedYardFile},
    };
    return table;
}

// Compares the whole name, case included, and returns the first match, so a duplicate name further
// down would never be reached. The result points into the table and must not be deleted; an
// unknown name gives null.
const Sandbox* FindSandbox(const std::string& name) {
    for (const Sandbox& s : Sandboxes()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace sawari
