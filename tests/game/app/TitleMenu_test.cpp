// The title menu, the opening's skip and continuing at the stage a run reached.
#include <gtest/gtest.h>

#include <string>

#include "game/app/ControlActions.h"
#include "game/app/OpeningSkip.h"
#include "game/app/PauseMenu.h"
#include "game/app/StageProgress.h"
#include "game/app/TitleMenu.h"
#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "mission/MissionMangerScript.h"
#include "mission/cutscenemanager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Plays the start of the game in the loaded world: the title menu, the opening, the skip and the
// stage a run continues from. Each test begins with empty settings in memory, and the stage
// travels through them: StageProgress stores it, Stored reads it back and StartAt puts a scene
// there. The mission manager stays switched off until the opening is over, so most checks come
// down to when it shows and what is active after that. Tests that need several runs build further
// TestWorlds from the same content. content is declared before world and so outlives it.
class TitleWorld : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameLayers();
        PlayerPrefs::UseMemory();
        Application::ClearQuit();
    }
    // Settings are started over here as well, so a stage stored by one test does not reach tests
    // of other fixtures.
    void TearDown() override {
        PlayerPrefs::UseMemory();
        Application::ClearQuit();
    }
    // A failed assertion leaves this method but not the test that called it, which goes on with
    // the failure noted.
    void Load() { ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok()); }
    GameContent content;
    TestWorld world;
};

TEST_F(TitleWorld, ContinueRestoresTheStageAndWhatItNeeds) {
    struct Case {
        float stage;
        const char* shownSet;  // the stage's objects
        bool cartHitched;      // the cement errand is behind
        bool logInCart;        // the wood errand is behind
        bool garageBuilt;
    } cases[] = {
        {0.5f, nullptr, false, false, false},         // to the showroom
        {1, "Mission2Sets", false, false, false},     // the new car home
        {1.5f, "Mission3Sets", false, false, false},  // the cement bags
        {2, "Mission4Sets", true, false, false},      // the jungle
        {2.5f, "Mission5Sets", true, true, false},    // the garage
        {3, nullptr, true, true, true},               // the free ride
    };
    // Each stage gets new settings and a world of its own, so nothing set up for an earlier stage
    // can make a later one pass. The value goes through the settings and comes back by Stored, the
    // way a real continue would find it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        PlayerPrefs::UseMemory();
        PlayerPrefs::SetFloat(StageProgress::kStageKey, c.stage);
        TestWorld run;
        ASSERT_TRUE(content.loader.Load(run.scene(), "world/world.json").ok());
        float stored = 0;
        ASSERT_TRUE(StageProgress::Stored(stored));
        StageProgress::StartAt(run.scene(), stored);
        run.Simulate(5);  // the manager up and the stage's objects in place
        MissionMangerScript* m = MissionMangerScript::instance.get();
        ASSERT_TRUE(m) << "the manager shows at once";
        EXPECT_EQ(m->CurrMissionIndex, c.stage);
        // The lookup is repeated because the result may be null: the object is asked for only when
        // the transform was found.
        GameObject* call =
            run.scene().Find("Canvas")->transform().Find("Incoming call")
                ? &run.scene().Find("Canvas")->transform().Find("Incoming call")->gameObject()
                : nullptr;
        ASSERT_TRUE(call);
        EXPECT_FALSE(call->activeSelf()) << "the call is behind";
        // The part before the first slash is looked up in the scene and the rest below that
        // object; "Car/Car cart" finds Car, then its child. A missing object counts as not shown,
        // but each path used below is expected to show at some stage, so a wrong path would fail
        // there.
        auto shown = [&](const std::string& path) {
            const size_t slash = path.find('/');
            GameObject* root = run.scene().Find(path.substr(0, slash));
            if (!root) return false;
            if (slash == std::string::npos) return root->activeInHierarchy();
            Transform* t = root->transform().Find(path.substr(slash + 1));
            return t && t->gameObject().activeInHierarchy();
        };
        // Stages 0.5 and 3 name no set and skip this check.
        if (c.shownSet) {
            EXPECT_TRUE(shown(c.shownSet));
        }
        EXPECT_EQ(shown("Car/Car cart"), c.cartHitched);
        // The old cart shows at stage 1.5 and at no other. From stage 2 on the cart behind the car
        // has taken its place.
        EXPECT_EQ(shown("Mission3Sets/Old cart"), c.stage == 1.5f) << "the cart waits alone";
        EXPECT_EQ(shown("Car/Car cart/Wood in cart"), c.logInCart);
        EXPECT_EQ(shown("Garage/Stage 3"), c.garageBuilt);
        // Past the car errand the car stands at home, as that errand left it.
        if (c.stage >= 1.5f) {
            GameObject* car = run.scene().Find("Car");
            Transform* spot = nullptr;
            // Matches by name alone and does not ask whether the set is active, since its stage is
            // over by now.
            for (const auto& g : run.scene().objects()) {
                if (g && g->name() == "Mission2Sets") spot = g->transform().Find("Parking spot");
            }
            ASSERT_TRUE(car && spot);
            Vector3 d = car->transform().position() - spot->position();
            // Height is dropped, so the distance is measured on the ground and the car's origin
            // may sit above the spot.
            d.y = 0;
            EXPECT_LT(Vec3::Magnitude(d), 2.0f) << "the car at home";
        }
    }
}

TEST_F(TitleWorld, TheStageReachedIsStoredBesideTheGarageCount) {
    Load();
    world.scene().CreateObject("Progress").AddComponent<StageProgress>();
    float stage = 0;
    // Adding the component stores nothing by itself; no step has run yet.
    EXPECT_FALSE(StageProgress::Stored(stage)) << "nothing reached yet";
    StageProgress::StartAt(world.scene(), 0.5f);
    world.Step(3);
    EXPECT_TRUE(StageProgress::Stored(stage));
    EXPECT_EQ(stage, 0.5f);
    // The manager must exist before this line, which StartAt and the three steps see to. One step
    // is then enough for the new stage to be stored.
    MissionMangerScript::instance->CurrMissionIndex = 1.5f;
    world.Step();
    EXPECT_TRUE(StageProgress::Stored(stage));
    EXPECT_EQ(stage, 1.5f);
}

TEST_F(TitleWorld, AnyKeySkipsTheOpeningToTheManagerAndItsTimesStayOtherwise) {
    Load();
    world.scene().CreateObject("Skip").AddComponent<OpeningSkip>();
    // Not skipped: the manager shows at 50 s, not before.
    GameObject* first = &world.scene().FindObjectOfType<MissionMangerScript>(true)->gameObject();
    // 49.5 s and then one more second put the two checks on either side of the 50 s mark.
    world.Simulate(49.5f);
    EXPECT_FALSE(first->activeSelf());
    world.Simulate(1);
    EXPECT_TRUE(first->activeSelf());

    TestWorld second;
    ASSERT_TRUE(content.loader.Load(second.scene(), "world/world.json").ok());
    second.scene().CreateObject("Skip").AddComponent<OpeningSkip>();
    // Held from before: the key must be let go and pressed again.
    second.input().SetKey("Space", true);
    second.Simulate(2);
    GameObject* manager = &second.scene().FindObjectOfType<MissionMangerScript>(true)->gameObject();
    EXPECT_FALSE(manager->activeSelf());
    // The step after the release gives the skip a frame with no key down, so the tap that follows
    // counts as a new press.
    second.input().SetKey("Space", false);
    second.Step();
    second.input().TapKey("Return");
    second.Step(2);
    EXPECT_TRUE(manager->activeSelf());
    cutscenemanager* opening = second.scene().FindObjectOfType<cutscenemanager>(true);
    // The skip may bring the opening's clock to its end but not more than a second beyond it.
    EXPECT_LT(opening->time, StageProgress::kOpeningEnd + 1);
}

// Skipped, the call comes within seconds instead of the manager's whole wait; not skipped, the
// phone still rings at its own time.
TEST_F(TitleWorld, AfterTheSkipThePhoneRingsAtOnce) {
    for (const bool skip : {true, false}) {
        TestWorld w;
        ASSERT_TRUE(content.loader.Load(w.scene(), "world/world.json").ok());
        w.scene().CreateObject("Skip").AddComponent<OpeningSkip>();
        // Found while still inactive, hence the argument; the pointer is kept for the checks after
        // the manager shows.
        MissionMangerScript* m = w.scene().FindObjectOfType<MissionMangerScript>(true);
        ASSERT_TRUE(m && m->PhoneAcceptEQ);
        w.Step();
        if (skip) w.input().TapKey("Return");
        // Skipped, five seconds are enough for the ring. Not skipped, the manager shows at 50 s,
        // so at 60 s it is up but the phone is still silent.
        w.Simulate(skip ? 5.0f : 60.0f);
        EXPECT_EQ(m->PhoneAcceptEQ->activeSelf(), skip) << (skip ? "skipped" : "not skipped");
        if (skip) continue;
        // 60 and 45 make 105 s, one second past the ring at 50 + 54 = 104 s.
        w.Simulate(45);
        EXPECT_TRUE(m->PhoneAcceptEQ->activeSelf()) << "rings 54 s after the manager shows";
    }
}

TEST_F(TitleWorld, TheTitleHoldsTheGameUntilPlayAndGreysContinueWithNothingStored) {
    Load();
    PauseMenu::Install(world.scene());
    TitleMenu& title = TitleMenu::Install(world.scene());
    world.Step(30);
    EXPECT_TRUE(title.shown());
    // With the time scale at 0 the thirty steps pass without moving the opening's clock, which is
    // why it is still exactly 0 below.
    EXPECT_EQ(world.scene().clock().timeScale, 0);
    cutscenemanager* opening = world.scene().FindObjectOfType<cutscenemanager>(true);
    EXPECT_EQ(opening->time, 0) << "the opening waits for the player";
    Button* cont =
        title.transform().Find("TitleCanvas/Main/Continue")->gameObject().GetComponent<Button>();
    // SetUp left the settings empty, so there is no stage to continue at.
    EXPECT_FALSE(cont->interactable);
    title.transform().Find("TitleCanvas/Main/Play")->gameObject().GetComponent<Button>()->Click();
    world.Step(60);
    EXPECT_FALSE(title.shown());
    EXPECT_GT(opening->time, 0.5f);
}

// The title's controls page leads to the page that changes the keys and comes back to show them
// as they are now, the title still holding the game.
TEST_F(TitleWorld, TheControlsPageLeadsToChangingTheKeysAndBack) {
    // The world is not loaded: the two menus work in an empty scene. The pause menu is needed
    // because its controls page is the one that changes the keys.
    PauseMenu& pause = PauseMenu::Install(world.scene());
    TitleMenu& title = TitleMenu::Install(world.scene());
    // Takes a Behaviour so that it serves both menus. The path must match the object names
    // exactly, double spaces included.
    auto click = [&](Behaviour& menu, const std::string& path) {
        Transform* t = menu.transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject().GetComponent<Button>()->Click();
    };
    // Compares whole lines, so the action and its current keys must both be right.
    auto shows = [&](const std::string& line) {
        Transform* page = title.transform().Find("TitleCanvas/Controls");
        for (Text* t : page->gameObject().GetComponentsInChildren<Text>()) {
            if (t->text == line) return true;
        }
        return false;
    };
    world.Step(2);
    click(title, "TitleCanvas/Main/Controls");
    click(title, "TitleCanvas/Controls/Change keys");
    world.Step(2);
    EXPECT_TRUE(pause.controlsShown());
    // Bind takes the action's place in ControlActions, so that is searched for here; pad entries
    // are passed over to get the keyboard's Space.
    int space = -1;
    for (size_t i = 0; i < ControlActions().size(); ++i) {
        if (!ControlActions()[i].pad && std::string(ControlActions()[i].name) == "Space") {
            space = static_cast<int>(i);
        }
    }
    // Changes the car page alone. The last two checks show both sides of that: the hand brake
    // moves to J while jumping on foot stays on Space.
    pause.Bind(ControlPage::Car, space, "J");
    click(pause, "PauseCanvas/Controls/Back");
    world.Step(3);
    // The pause menu has let go, yet the time scale below is still 0, because the title holds the
    // game by itself.
    EXPECT_FALSE(pause.paused());
    EXPECT_TRUE(title.shown());
    EXPECT_EQ(world.scene().clock().timeScale, 0);
    click(title, "TitleCanvas/Controls/कार  Car");
    EXPECT_TRUE(shows("हैंड ब्रेक  Hand brake: J"));
    click(title, "TitleCanvas/Controls/पैदल  On foot");
    EXPECT_TRUE(shows("कूदें  Jump: Space / pad A / pad X"));
}

}  // namespace
}  // namespace sawari::test
