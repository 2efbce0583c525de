/*
 * Builds a ready-wired mission world for the tests: the constructor creates the objects, fills the
 * public fields of the manager and player scripts, and keeps pointers to the parts that tests read
 * or change. Tests then call script entry points with objects from Tagged, advance the world, and
 * read the result through stage, line and Shown. Shown finds objects by name, so the names given
 * in the constructor are part of what tests depend on.
 */
#pragma once
// One small scene holding the whole errand chain's cast: the manager with its UI, the player
// with the character, its animator and the mission controller, and every object the scripts
// show and hide. Scripts of the trigger volumes are added by the tests that need them.
#include <string>
#include <vector>

#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "platform/animation/Animator.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"
#include "support/TestWorld.h"

namespace sawari::test {

// Puts one state per name on a single layer and passes true as the last argument for "Idle" alone,
// so a list without "Idle" marks no state that way.
inline AnimatorController StatesController(const std::vector<std::string>& states) {
    AnimatorController c;
    AnimatorLayer& base = c.AddLayer("Base Layer");
    for (const std::string& s : states) base.AddState(s, 1, s == "Idle");
    return c;
}

class MissionScene {
public:
    // The world must outlive this object, which keeps a reference to it and raw pointers to its
    // components. Pass fewer than four bags to give the controller lists shorter than the four
    // trips it counts.
    explicit MissionScene(TestWorld& w, int bags = 4) : world(w) {
        Scene::BuildScope build(world.scene());
        fade = &world.Spawn<ScreenFade>("Fader");

        GameObject& managerObject = Obj("MissionManager");
        manager = &managerObject.AddComponent<MissionMangerScript>();
        phonePanel = &Obj("PhoneAcceptEQ", false);
        showroomIcon = &Anim("ShowroomIcon", {"Idle", "O"});
        message = &Obj("Messages1", false).AddComponent<Text>();
        info = &Obj("InfoMessage").AddComponent<Text>();
        manager->PhoneAcceptEQ = phonePanel;
        manager->ShowroomIcon = showroomIcon;
        manager->Messages1 = message;
        manager->InfoMessage = info;
        manager->ReminderText = &Obj("ReminderText").AddComponent<Text>();

        GameObject& player = Obj("Player");
        player.SetTag("Player");
        playerAnim = &player.AddComponent<Animator>();
        playerAnim->SetController(StatesController({"Idle", "Acceptcall", "handshake", "cutanim"}));
        character = &player.AddComponent<qvThirdPersonController>();
        input = &player.AddComponent<qvThirdPersonInput>();
        camera = &Obj("PlayerCamera").AddComponent<qvThirdPersonCamera>();
        // An extra camera state, so that a switch can be seen: the garage tests expect "Far" after
        // the red mark is entered and "Default" after the last press.
        ThirdPersonCameraState far;
        far.name = "Far";
        far.defaultDistance = 8;
        camera->states.push_back(far);
        input->tpCamera = camera;
        manager->Player = playerAnim;

        ctl = &player.AddComponent<MyPlayerScr>();
        ctl->tp = input;
        ctl->tp2 = character;
        ctl->PLCam = &Obj("PLCam");
        ctl->cam2nd = &Obj("cam2nd", false);
        ctl->playerAnim = playerAnim;
        ctl->playerObj = &player.transform();
        targetPos = &Obj("TargetPos").transform();
        // The two places differ in position and heading, so a position check tells which of them
        // the player was moved to.
        targetPos->SetPositionAndRotation({10, 0, 20}, Quat::Euler(0, 90, 0));
        nextDoor = &Obj("TargetPosNextDoor").transform();
        nextDoor->SetPositionAndRotation({-5, 0, 30}, Quat::Euler(0, 180, 0));
        ctl->TargetPos = targetPos;
        ctl->TargetPosNextDoor = nextDoor;
        ctl->Manager = &Obj("ShowroomManager", false);
        GameObject& ui = Obj("PlayerUI");
        uiCanvas = &ui.AddComponent<Canvas>();
        ctl->PlayerUI = &ui;
        ctl->PlayerUI2 = &Obj("PlayerUI2");
        ctl->Cardboard = &Obj("Cardboard", false);
        treeBar = &Obj("TreeBar", false).AddComponent<Image>();
        // The bar starts full because each cut takes from it: eight strokes leave 0.2 and the
        // ninth empties it.
        treeBar->fillAmount = 1;
        ctl->g = treeBar;
        cementIcon = &Anim("CementIcon", {"Idle", "O"});
        ctl->CementIcon = cementIcon;
        // Index i pairs a bag on the ground, shown at first, with its copy in the cart, hidden at
        // first. Both lists must get the same length.
        for (int i = 0; i < bags; ++i) {
            ctl->CementBori.push_back(&Obj("Bag" + std::to_string(i)));
            ctl->CnCementBori.push_back(&Obj("CartBag" + std::to_string(i), false));
        }
        ctl->PlCementBori = &Obj("ShoulderBag", false);
        for (int i = 0; i < 4; ++i) {
            // The names start at 2, so sets[0] is "Mission2Sets" and sets[3] is "Mission5Sets".
            sets[i] = &Obj("Mission" + std::to_string(i + 2) + "Sets", false);
        }
        ctl->Mission2Sets = sets[0];
        ctl->Mission3Sets = sets[1];
        ctl->Mission4Sets = sets[2];
        ctl->Mission5Sets = sets[3];
        ctl->CementCartTip = &Obj("CementCartTip", false);
        ctl->AxeButton = &Obj("AxeButton", false);
        ctl->Axe3D = &Obj("Axe3D", false);
        ctl->Log3d = &Obj("Log3d", false);
        tree = &Anim("Tree", {"Idle", "Treehit"});
        ctl->Tree = tree;
        ctl->Tree3D = &Obj("Tree3D");
        ctl->WoodCartTrigger = &Obj("WoodCartTrigger", false);
        ctl->cementdownmarker = &Obj("cementdownmarker", false);
        jungleIcon = &Anim("JungleIcon", {"Idle", "O"});
        ctl->JungleIcon = jungleIcon;
    }

    GameObject& Obj(const std::string& name, bool active = true) {
        GameObject& g = world.Create(name);
        g.SetActive(active);
        return g;
    }
    Animator& Anim(const std::string& name, const std::vector<std::string>& states) {
        Animator& a = Obj(name).AddComponent<Animator>();
        a.SetController(StatesController(states));
        return a;
    }
    // A trigger volume or collider carrier with a tag.
    GameObject& Tagged(const std::string& tag) {
        // The suffix keeps the volume's name apart from scene objects named like the tag: tag
        // "Tree" gives "Tree volume", so Shown("Tree") is not confused by it.
        GameObject& g = world.Create(tag + " volume");
        g.SetTag(tag);
        return g;
    }

    // Stages are multiples of one half, which a float holds exactly, so tests may compare them
    // with plain equality.
    float stage() const { return manager->CurrMissionIndex; }
    const std::string& line() const { return message->text; }
    bool lineShown() const { return message->gameObject().activeSelf(); }
    static bool Plays(Animator& a, const char* state) {
        return a.GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Reads the object's own flag and ignores its parents. A destroyed object gives false just
    // like a hidden one, so tests that need to prove removal ask Find for nullptr instead.
    bool Shown(const std::string& name) const {
        GameObject* g = world.scene().Find(name);
        return g && g->activeSelf();
    }
    // The lines written to the message line so far.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const std::string& l : world.log()) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. The prefix has ten characters, so "[message] hello" yields "hello".
            if (l.rfind("[message] ", 0) == 0) out.push_back(l.substr(10));
        }
        return out;
    }

    TestWorld& world;
    ScreenFade* fade = nullptr;
    MissionMangerScript* manager = nullptr;
    GameObject* phonePanel = nullptr;
    Animator* showroomIcon = nullptr;
    Text* message = nullptr;
    Text* info = nullptr;
    Animator* playerAnim = nullptr;
    qvThirdPersonController* character = nullptr;
    qvThirdPersonInput* input = nullptr;
    qvThirdPersonCamera* camera = nullptr;
    MyPlayerScr* ctl = nullptr;
    Transform* targetPos = nullptr;
    Transform* nextDoor = nullptr;
    Canvas* uiCanvas = nullptr;
    Image* treeBar = nullptr;
    Animator* cementIcon = nullptr;
    Animator* tree = nullptr;
    Animator* jungleIcon = nullptr;
    GameObject* sets[4] = {};
};

}  // namespace sawari::test
