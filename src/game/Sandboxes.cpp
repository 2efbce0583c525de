#include "game/Sandboxes.h"

#include "game/sandboxes/BasicScene.h"
#include "game/sandboxes/HumanoidSandbox.h"
#include "game/sandboxes/MissionDemo.h"
#include "game/sandboxes/MotorcycleSandbox.h"
#include "game/sandboxes/ShowcaseScene.h"

namespace sawari {

const std::vector<Sandbox>& Sandboxes() {
    static const std::vector<Sandbox> table = {
        {"basic", "a few spinning boxes on a ground", BuildBasicScene, nullptr},
        {"motorcycle", "a scripted ride on asphalt and grass", BuildMotorcycleSandbox,
         ReportMotorcycleSandbox},
        {"mission", "the phone call and the stage reminders", BuildMissionDemo, ReportMissionDemo},
        {"humanoid", "the humanoid playing its clips: on foot, mounting, riding, the errands",
         BuildHumanoidSandbox, ReportHumanoidSandbox},
        {"showcase", "a lit square with a HUD in Hindi and English, to try the window's devices",
         BuildShowcaseScene, nullptr},
    };
    return table;
}

const Sandbox* FindSandbox(const std::string& name) {
    for (const Sandbox& s : Sandboxes()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace sawari
