#include "game/sandboxes/MissionDemo.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"

namespace sawari {

namespace {
int g_printer = 0;
float g_lastStage = -1;

// The per-frame diagnostics of the mission scripts stay in the log file; what a player would
// see on screen goes to stdout.
void PrintScreenLines(LogLevel, std::string_view line) {
    for (std::string_view tag : {"[phone] ", "[message] ", "[reminder] "}) {
        if (line.rfind(tag, 0) == 0) {
            Scene* scene = Scene::Current();
            double t = scene ? scene->clock().time : 0;
            std::printf("[%7.2f s] %.*s\n", t, static_cast<int>(line.size()), line.data());
            std::fflush(stdout);
        }
    }
}

GameObject& Make(Scene& scene, const char* name, bool active = true, Transform* parent = nullptr) {
    GameObject& g = scene.CreateObject(name, parent);
    g.SetActive(active);
    return g;
}

AnimatorController States(std::initializer_list<const char*> names) {
    AnimatorController c;
    AnimatorLayer& layer = c.AddLayer("Base Layer");
    for (const char* n : names) layer.AddState(n, 1, false);
    return c;
}
}  // namespace

void PrintMissionLines() {
    if (g_printer) Debug::RemoveListener(g_printer);
    g_printer = Debug::AddListener(PrintScreenLines);
    if (Debug::MinimumLevel() < LogLevel::Warning) Debug::SetMinimumLevel(LogLevel::Warning);
    g_lastStage = -1;
}

void BuildMissionDemo(Scene& scene) {
    PrintMissionLines();

    Scene::BuildScope build(scene);
    Make(scene, "Fader").AddComponent<ScreenFade>();
    GameObject& canvas = Make(scene, "Canvas");
    canvas.AddComponent<Canvas>();

    GameObject& managerObject = Make(scene, "MissionManager");
    auto& manager = managerObject.AddComponent<MissionMangerScript>();
    manager.PhoneAcceptEQ = &Make(scene, "PhoneAcceptEQ", false, &canvas.transform());
    Text& line = Make(scene, "Messages1", false, &canvas.transform()).AddComponent<Text>();
    line.text = "Hello! Your new car is ready at the showroom.";
    manager.Messages1 = &line;
    manager.InfoMessage =
        &Make(scene, "InfoMessage", true, &canvas.transform()).AddComponent<Text>();
    manager.ReminderText =
        &Make(scene, "ReminderText", true, &canvas.transform()).AddComponent<Text>();
    Animator& icon =
        Make(scene, "ShowroomIcon", true, &canvas.transform()).AddComponent<Animator>();
    icon.SetController(States({"Idle", "O"}));
    manager.ShowroomIcon = &icon;

    GameObject& player = Make(scene, "Player");
    player.SetTag("Player");
    Animator& anim = player.AddComponent<Animator>();
    anim.SetController(States({"Idle", "Acceptcall", "handshake", "cutanim"}));
    manager.Player = &anim;
    auto& character = player.AddComponent<qvThirdPersonController>();
    auto& input = player.AddComponent<qvThirdPersonInput>();
    auto& ctl = player.AddComponent<MyPlayerScr>();
    ctl.tp = &input;
    ctl.tp2 = &character;
    ctl.playerAnim = &anim;
    ctl.playerObj = &player.transform();
    ctl.Mission2Sets = &Make(scene, "Mission2Sets", false);
    ctl.Mission3Sets = &Make(scene, "Mission3Sets", false);
    ctl.Mission4Sets = &Make(scene, "Mission4Sets", false);
    ctl.Mission5Sets = &Make(scene, "Mission5Sets", false);
}

void ReportMissionDemo(Scene&, int wholeSeconds) {
    MissionMangerScript* m = MissionMangerScript::instance.get();
    if (!m || m->CurrMissionIndex == g_lastStage) return;
    g_lastStage = m->CurrMissionIndex;
    std::printf("[%4d s] stage %.1f\n", wholeSeconds, g_lastStage);
}

}  // namespace sawari
