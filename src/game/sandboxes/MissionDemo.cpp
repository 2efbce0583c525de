/*
 * Wires up the mission manager and the player's controller on bare objects, with a small UI, after
 * printing the mission lines. The canvas parents the texts and the phone, and the manager and the
 * controller reach everything through the pointers assigned here, the player's Animator being
 * shared by both.
 */
#include "game/sandboxes/MissionDemo.h"

#include <initializer_list>

#include "game/world/MissionLines.h"
#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "platform/core/Scene.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"

namespace sawari {

namespace {
GameObject& Make(Scene& scene, const char* name, bool active = true, Transform* parent = nullptr) {
    GameObject& g = scene.CreateObject(name, parent);
    g.SetActive(active);
    return g;
}

AnimatorController States(std::initializer_list<const char*> names) {
    AnimatorController c;
    AnimatorLayer& layer = c.AddLayer("Base Layer");
    // Each state is made from its name, with no clip attached.
    for (const char* n : names) layer.AddState(n, 1, false);
    return c;
}
}  // namespace

void BuildMissionDemo(Scene& scene) {
    PrintMissionLines();

    // The scope stays open until the function returns, so the pointers below are all assigned
    // before it closes.
    Scene::BuildScope build(scene);
    Make(scene, "Fader").AddComponent<ScreenFade>();
    GameObject& canvas = Make(scene, "Canvas");
    canvas.AddComponent<Canvas>();

    GameObject& managerObject = Make(scene, "MissionManager");
    auto& manager = managerObject.AddComponent<MissionMangerScript>();
    manager.PhoneAcceptEQ = &Make(scene, "PhoneAcceptEQ", false, &canvas.transform());
    // Starts switched off with its text already filled in, so showing the message only takes
    // activating the object.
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
    // tp is the input component and tp2 the character; both sit on the player object itself.
    ctl.tp = &input;
    ctl.tp2 = &character;
    ctl.playerAnim = &anim;
    ctl.playerObj = &player.transform();
    // The four mission sets are empty objects that start switched off.
    ctl.Mission2Sets = &Make(scene, "Mission2Sets", false);
    ctl.Mission3Sets = &Make(scene, "Mission3Sets", false);
    ctl.Mission4Sets = &Make(scene, "Mission4Sets", false);
    ctl.Mission5Sets = &Make(scene, "Mission5Sets", false);
}

}  // namespace sawari
