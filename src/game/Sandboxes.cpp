#include "game/Sandboxes.h"

#include "game/sandboxes/BasicScene.h"
#include "game/sandboxes/MissionDemo.h"

namespace sawari {

const std::vector<Sandbox>& Sandboxes() {
    static const std::vector<Sandbox> table = {
        {"basic", "a few spinning boxes on a ground", BuildBasicScene, nullptr},
        {"mission", "the phone call and the stage reminders", BuildMissionDemo, ReportMissionDemo},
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
