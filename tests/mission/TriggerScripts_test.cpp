/*
 * Checks the scripts behind the trigger volumes, the garage count, the opening sequence, the
 * delivery view and the fade keys. Most tests add a script to a MissionScene, set its fields, and
 * call Entered, Stayed or Left by hand with a tagged object, so no physics contact is needed. They
 * then compare the stage, the message line and which objects are shown. A world step after wiring
 * gives scripts their start-up, and Simulate carries delayed effects past their due time. The
 * garage count outlives a world through PlayerPrefs, so those tests also choose the store and put
 * the in-memory one back.
 */
#include <gtest/gtest.h>

#include "MissionScene.h"
#include "mission/Deliveryceleb.h"
#include "mission/InsideGargeScr.h"
#include "mission/MissionText.h"
#include "mission/NewCamFader.h"
#include "mission/WoodCart.h"
#include "mission/bikesit.h"
#include "mission/cementcarttip.h"
#include "mission/cutscenemanager.h"
#include "mission/logscr.h"
#include "mission/mission005pass.h"
#include "mission/newscript.h"
#include "mission/redmark.h"
#include "mission/tempark.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "riding/common/qvMotorcycleRiderLink.h"
#include "support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <limits>

namespace sawari {
namespace {

using test::MissionScene;

// The order of the members matters: the scene is built from the world and refers to it, so the
// world must be constructed first and destroyed last.
struct Triggers : ::testing::Test {
    test::TestWorld world;
    MissionScene s{world};
};

TEST_F(Triggers, ShowroomExitMovesOnlyFromHalfStageAndAlwaysRemovesItself) {
    struct Row {
        float stage, after;
        bool message;
    } rows[] = {
        {0.5f, 1, true},      // leaving the showroom
        {0, 0, false},        // too early: just gone
        {1.5f, 1.5f, false},  // later: just gone
    };
    // Each row creates a new exit under the same name, so the previous one has to be gone for the
    // final Find to speak for this row. Stage 1 has no row because an exit that starts there
    // leaves before anything enters it.
    for (const Row& r : rows) {
        s.manager->CurrMissionIndex = r.stage;
        // The first row hides the icon and writes a line. Both are reset here, so that the later
        // rows prove the exit left them alone and do not just read old results.
        s.showroomIcon->gameObject().SetActive(true);
        s.message->text = "";
        auto& exit = s.Obj("ShowroomExit").AddComponent<mission005pass>();
        world.Step();
        // An object without a special tag is enough: the exit reacts to whatever enters and
        // decides by the stage alone.
        exit.Entered(s.Tagged("Untagged"));
        world.Step();
        EXPECT_EQ(s.stage(), r.after);
        EXPECT_EQ(s.line(), r.message ? MissionText::kGetBackToHome : "");
        EXPECT_EQ(s.showroomIcon->gameObject().activeSelf(), !r.message);
        EXPECT_EQ(world.scene().Find("ShowroomExit"), nullptr) << r.stage;
    }
}

TEST_F(Triggers, ShowroomExitLeavesAtOnceWhenTheSceneStartsAtStageOne) {
    s.manager->CurrMissionIndex = 1;
    s.Obj("ShowroomExit").AddComponent<mission005pass>();
    // No entry takes place here. The single step is enough for the exit to see stage 1 and remove
    // itself.
    world.Step();
    EXPECT_EQ(world.scene().Find("ShowroomExit"), nullptr);
}

TEST_F(Triggers, ShowroomExitKeepsStageOneSetShownWhileItExists) {
    s.Obj("ShowroomExit").AddComponent<mission005pass>();
    // The set is switched on by hand while the stage is still at its starting 0, so finding it
    // hidden after one step shows that the update turned it off.
    s.ctl->Mission2Sets->SetActive(true);
    world.Step();
    EXPECT_FALSE(s.ctl->Mission2Sets->activeSelf());  // stage 0
}

TEST_F(Triggers, HitchAndLogSetTheirStageWhateverItWas) {
    auto& hitch = s.Obj("CementCartTip").AddComponent<cementcarttip>();
    hitch.CarCart = &s.Obj("CarCart", false);
    hitch.OldCart = &s.Obj("OldCart");
    auto& log = s.Obj("WoodLogVolume").AddComponent<logscr>();
    log.WoodLog = &s.Obj("WoodLog");
    log.HeadLog = &s.Obj("HeadLog", false);
    auto& cart = s.Obj("CartVolume").AddComponent<WoodCart>();
    cart.WoodCartBox = &s.Obj("WoodCartBox", false);
    // The trigger is the cart volume's own object, so taking the wood hides the volume itself,
    // which is why "CartVolume" is expected to be hidden at the end.
    cart.CartTrigger = &cart.gameObject();
    cart.MakeGarageSet = &s.Obj("MakeGarageSet", false);
    world.Step();

    hitch.Entered(s.Tagged("Car"));  // wrong tag
    EXPECT_FALSE(s.Shown("CarCart"));
    s.manager->CurrMissionIndex = 2.5f;  // a later stage is overwritten
    hitch.Entered(s.Tagged("cartAttach"));
    EXPECT_EQ(s.stage(), 2.0f);
    EXPECT_TRUE(s.Shown("CarCart"));
    EXPECT_FALSE(s.Shown("OldCart"));
    EXPECT_EQ(s.line(), MissionText::kNowGoToJungleForWoods);
    EXPECT_TRUE(MissionScene::Plays(*s.jungleIcon, "O"));

    // The pick-up has no tag condition, unlike the hitch and the cart. It must come before the
    // cart entries below, since the cart accepts the player only while the log is carried.
    log.Entered(s.Tagged("Untagged"));
    EXPECT_FALSE(s.Shown("WoodLog"));
    EXPECT_TRUE(s.Shown("HeadLog"));
    EXPECT_EQ(s.line(), MissionText::kPutItInsideCart);

    // Set back to 0 to show that the cart writes 2.5 directly and does not add to the current
    // stage or require stage 2.
    s.manager->CurrMissionIndex = 0;
    cart.Entered(s.Tagged("Car"));  // only the player
    EXPECT_EQ(s.stage(), 0.0f);
    cart.Entered(s.Tagged("Player"));
    EXPECT_EQ(s.stage(), 2.5f);
    EXPECT_FALSE(s.Shown("HeadLog"));
    EXPECT_TRUE(s.Shown("WoodCartBox"));
    EXPECT_FALSE(s.Shown("CartVolume"));
    EXPECT_TRUE(s.Shown("MakeGarageSet"));
    EXPECT_FALSE(s.Shown("JungleIcon"));
    EXPECT_EQ(s.line(), MissionText::kNowGetBackToHome);
}

// The cart takes only a log the player carries: walking into it before the dry tree is cut
// (the cart is there from the hitching on) changes nothing. It used to take the log that was
// never cut, show the wood in the cart and move on to the garage, skipping the jungle.
TEST_F(Triggers, TheCartTakesOnlyACarriedLog) {
    auto& log = s.Obj("WoodLogVolume").AddComponent<logscr>();
    log.WoodLog = &s.Obj("WoodLog");
    log.HeadLog = &s.Obj("HeadLog", false);
    auto& cart = s.Obj("CartVolume").AddComponent<WoodCart>();
    cart.WoodCartBox = &s.Obj("WoodCartBox", false);
    cart.CartTrigger = &cart.gameObject();
    cart.MakeGarageSet = &s.Obj("MakeGarageSet", false);
    // Lets the scripts start before the first entry. None of the fields set above gives the cart a
    // reference to HeadLog, yet the cart must know whether it is shown and hide it later.
    world.Step();
    s.manager->CurrMissionIndex = 2;
    // Cleared so that the empty line checked after the refused entry proves that no message was
    // written.
    s.message->text = "";

    cart.Entered(s.Tagged("Player"));  // the tree still stands, nothing on the head
    EXPECT_EQ(s.stage(), 2.0f);
    EXPECT_FALSE(s.Shown("WoodCartBox"));
    EXPECT_TRUE(s.Shown("CartVolume"));
    EXPECT_FALSE(s.Shown("MakeGarageSet"));
    EXPECT_EQ(s.line(), "");

    log.Entered(s.Tagged("Player"));  // the felled log picked up
    cart.Entered(s.Tagged("Player"));
    EXPECT_EQ(s.stage(), 2.5f);
    EXPECT_TRUE(s.Shown("WoodCartBox"));
    EXPECT_FALSE(s.Shown("HeadLog"));
}

// The button is set again on each stay and not just on the first contact, so it recovers when
// another script hides it. Only the tag "BikeDoor" counts, both for showing and for hiding.
TEST_F(Triggers, MountButtonComesBackOnEveryStay) {
    auto& seat = s.Obj("BikeVolume").AddComponent<bikesit>();
    seat.BikeButton = &s.Obj("BikeButton", false);
    GameObject& door = s.Tagged("BikeDoor");
    seat.Stayed(door);
    EXPECT_TRUE(s.Shown("BikeButton"));
    seat.BikeButton->SetActive(false);  // something else hid it
    seat.Stayed(door);
    EXPECT_TRUE(s.Shown("BikeButton"));
    seat.Stayed(s.Tagged("CarDoor"));
    seat.Left(s.Tagged("CarDoor"));  // other tags do nothing
    EXPECT_TRUE(s.Shown("BikeButton"));
    seat.Left(door);
    EXPECT_FALSE(s.Shown("BikeButton"));
}

// A rider whose state the test sets.
class StubRider final : public qvMotorcycleRiderLink {
public:
    // Tests write this directly. The exit calls below do nothing, so the state stays as the test
    // set it, and IsOnAction follows from it: true for each state except OnFoot.
    int state = MotorcycleRiderState::OnFoot;
    bool IsAvailable() const override { return true; }
    bool IsOnAction() const override { return state != MotorcycleRiderState::OnFoot; }
    int RiderState() const override { return state; }
    void ExitEntry(bool) override {}
    void ExitActionState(bool) override {}
    void ExitByForce(bool) override {}
};

// The rider's own sensor stays in the volume while on the machine: no offer to get on then.
TEST_F(Triggers, MountButtonHidesWhileTheRiderIsOnTheMachine) {
    auto& seat = s.Obj("BikeVolume").AddComponent<bikesit>();
    seat.BikeButton = &s.Obj("BikeButton", false);
    GameObject& door = s.Tagged("BikeDoor");
    // The rider link sits on the same object that is passed to Stayed, which is where the seat
    // gets the state from.
    auto& rider = door.AddComponent<StubRider>();
    const struct {
        int state;
        bool shown;
    } cases[] = {{MotorcycleRiderState::OnFoot, true},
                 {MotorcycleRiderState::GettingOn, false},
                 {MotorcycleRiderState::Riding, false},
                 {MotorcycleRiderState::GettingOff, false},
                 {MotorcycleRiderState::OnFoot, true}};
    // One seat and one door go through the whole ride in order. The last case returns to OnFoot,
    // which proves that the button comes back after having been hidden.
    for (const auto& c : cases) {
        rider.state = c.state;
        seat.Stayed(door);
        EXPECT_EQ(s.Shown("BikeButton"), c.shown) << c.state;
    }
}

// Wires the red mark with its tools, bar and garage stages hidden, so that each one shown later
// was shown by the script. It shares the scene's animator and input, and the camera checks work
// through that input.
struct Garage : Triggers {
    redmark* mark = nullptr;
    void SetUp() override {
        mark = &s.Obj("RedMark").AddComponent<redmark>();
        mark->VehControls = &s.Obj("VehControls", false);
        mark->Khudal = &s.Obj("Khudal", false);
        mark->KhudalButton = &s.Obj("KhudalButton", false);
        mark->Player = s.playerAnim;
        mark->RedMark = &mark->gameObject();
        mark->GarageSet1 = &s.Obj("GarageSet1", false);
        mark->GarageSet2 = &s.Obj("GarageSet2", false);
        mark->GarageSet3 = &s.Obj("GarageSet3", false);
        mark->tpInput = s.input;
        mark->I = &s.Obj("BuildBar", false).AddComponent<Image>();
        world.Step();
    }
};

TEST_F(Garage, TwentyPressesBuildItInThreeStages) {
    mark->Entered(s.Tagged("Car"));  // only the player on foot
    EXPECT_FALSE(s.Shown("Khudal"));
    mark->Entered(s.Tagged("Player"));
    EXPECT_TRUE(s.Shown("VehControls") && s.Shown("Khudal") && s.Shown("KhudalButton") &&
                s.Shown("BuildBar"));
    EXPECT_EQ(s.camera->currentStateName(), "Far");

    // Each press takes 0.05 from a value that starts at 1: four presses leave 0.8, and the fifth
    // brings it to about 0.75. Repeated float subtraction lands slightly beside the round numbers,
    // so the rows sit on both sides of each threshold to pin down the exact press that changes the
    // stage.
    struct Row {
        int press;
        bool set1, set2, set3;
    } rows[] = {
        {4, false, false, false},  // 0.8: not yet
        {5, true, false, false},   // just below 0.75: first stage
        {6, true, false, false},   // just below 0.7: out of the window, stage kept
        {12, true, false, false},  // just above 0.35
        {13, false, true, false},  // just below 0.35: second stage
        {14, false, true, false},  // just below 0.3
        {19, false, true, false},  // 0.05 left
        {20, false, false, true},  // just below 0: finished
    };
    int pressed = 0;
    for (const Row& r : rows) {
        // Rows give totals, so only the difference is pressed: going from row 6 to row 12 adds six
        // presses. No time passes between them.
        while (pressed < r.press) {
            mark->BuildGarage();
            ++pressed;
        }
        EXPECT_EQ(s.Shown("GarageSet1"), r.set1) << r.press;
        EXPECT_EQ(s.Shown("GarageSet2"), r.set2) << r.press;
        EXPECT_EQ(s.Shown("GarageSet3"), r.set3) << r.press;
    }
    // The finish depends on the value dropping below zero, not on reaching it. Twenty float steps
    // of 0.05 end just under 0, so a change of step or type could move the finish to another
    // press.
    EXPECT_LT(mark->BuildGarageSet, 0);
    EXPECT_FALSE(s.Shown("Khudal") || s.Shown("KhudalButton") || s.Shown("BuildBar"));
    EXPECT_EQ(s.camera->currentStateName(), "Default");
    EXPECT_EQ(s.line(), MissionText::kNowParkYourCarInsideGarage);
    // All presses happened at the same simulated moment, so one wait of 0.9 s covers the delayed
    // fill of all twenty.
    world.Simulate(0.9f);
    EXPECT_NEAR(mark->I->fillAmount, 1, 1e-5f);  // twenty twentieths, 0.85 s after each press
}

TEST_F(Garage, BarFillsOneTwentiethAfterTheDelay) {
    mark->BuildGarage();
    world.Simulate(0.8f);
    // The image still has its initial full value. The first delayed fill must leave 0.05, so it
    // starts the bar from empty and does not add to the 1 found here.
    EXPECT_FLOAT_EQ(mark->I->fillAmount, 1);  // untouched so far
    world.Simulate(0.1f);
    EXPECT_FLOAT_EQ(mark->I->fillAmount, 0.05f);
}

TEST_F(Triggers, ParkingSpotShowsTheRedMark) {
    auto& spot = s.Obj("TempPark").AddComponent<tempark>();
    spot.VehControls = &s.Obj("VehControls");
    spot.TempPark = &spot.gameObject();
    spot.RedMark = &s.Obj("RedMark", false);
    // The player on foot must leave the spot as it is; only the tag "Car" triggers the change. The
    // spot hides its own object, since TempPark points to it.
    spot.Entered(s.Tagged("Player"));
    EXPECT_TRUE(s.Shown("TempPark"));
    spot.Entered(s.Tagged("Car"));
    EXPECT_FALSE(s.Shown("VehControls") || s.Shown("TempPark"));
    EXPECT_TRUE(s.Shown("RedMark"));
    EXPECT_EQ(s.line(), MissionText::kGoToRedMark);
}

// Returns the garage before its start-up has run. The stored count is read during the caller's
// first step, so a test must put the count in place before that step.
InsideGargeScr& MakeGarage(MissionScene& s) {
    auto& g = s.Obj("Garage").AddComponent<InsideGargeScr>();
    g.MainCameraObj = &s.Obj("MainCamera");
    g.SecondaryCamObj = &s.Obj("GarageCamera", false);
    g.DrivoUI = &s.Obj("DrivoUI");
    return g;
}

TEST(GarageCount, GrowsByOnePerCarAcrossRuns) {
    test::TempDir dir;
    const std::string file = dir / "settings.json";
    ASSERT_TRUE(PlayerPrefs::Open(file));
    {
        test::TestWorld world;
        MissionScene s{world};
        InsideGargeScr& garage = MakeGarage(s);
        world.Step();
        EXPECT_EQ(garage.CallOnce, 0);       // no stored count yet
        garage.Entered(s.Tagged("Player"));  // not a car
        garage.Entered(s.Tagged("Car"));
        EXPECT_FALSE(s.Shown("MainCamera") || s.Shown("DrivoUI"));
        EXPECT_TRUE(s.Shown("GarageCamera"));
        world.Simulate(3);
        // The views overlap: the first runs from 0 to 5 s and the second begins at 3 s. At 5.1 s
        // the end of the first has already brought back the driving camera, although the second
        // would last until 8 s. Both cars are counted.
        garage.Entered(s.Tagged("Car"));  // a second 5 s view starts
        world.Simulate(2.1f);             // the first ends and restores the driving camera
        EXPECT_TRUE(s.Shown("MainCamera") && s.Shown("DrivoUI"));
        EXPECT_FALSE(s.Shown("GarageCamera"));
        // The key is spelled out, which ties this check to the name under which counts are kept
        // between runs.
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    }
    PlayerPrefs::UseMemory();  // the app stops; the next run reads the file again
    ASSERT_TRUE(PlayerPrefs::Open(file));
    {
        test::TestWorld world;
        MissionScene s{world};
        InsideGargeScr& garage = MakeGarage(s);
        world.Step();
        EXPECT_EQ(garage.CallOnce, 2);
        garage.Entered(s.Tagged("Car"));
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    }
    // Moves the preferences off the file, which lies in a temporary directory, so that later tests
    // do not go on using it.
    PlayerPrefs::UseMemory();
}

TEST(GarageCount, StoredCountNeverWrapsOrGoesNegative) {
    struct Case {
        int stored;
        int afterStart;
        int afterCar;
    } cases[] = {
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max()},  // stays at the top instead of wrapping
        {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max() - 1,
         std::numeric_limits<int>::max()},
        {-5, 0, 1},  // a hand-edited negative count starts again from nothing
        {std::numeric_limits<int>::min(), 0, 1},
    };
    // Traced for -5: start-up turns it into 0, one car makes it 1, and 1 is written back. For the
    // largest int the car adds nothing, and one below it reaches the top exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::UseMemory();
        // Stored before the garage exists, because the count is taken over at start-up and a later
        // write would not be seen.
        PlayerPrefs::SetInt(InsideGargeScr::kCountKey, c.stored);
        test::TestWorld world;
        MissionScene s{world};
        InsideGargeScr& garage = MakeGarage(s);
        world.Step();
        EXPECT_EQ(garage.CallOnce, c.afterStart);
        garage.Entered(s.Tagged("Car"));
        EXPECT_EQ(garage.CallOnce, c.afterCar);
        EXPECT_EQ(PlayerPrefs::GetInt(InsideGargeScr::kCountKey), c.afterCar);
    }
    PlayerPrefs::UseMemory();
}

TEST(OpeningSequence, SwitchesCamerasAndShowsTheManagerAtFifty) {
    test::TestWorld world;
    GameObject& manager = world.Create("MissionManager");
    manager.SetActive(false);
    auto& cut = world.Spawn<cutscenemanager>("Cutscene");
    const char* names[] = {"cam0", "cam1", "cam2", "cam3", "cam35", "cam4", "cam5", "cam6"};
    // Addresses of the script's fields in the order of the names, so one loop can fill them and
    // the checks can walk through them by index.
    Ref<GameObject>* slots[] = {&cut.cam0,  &cut.cam1, &cut.cam2, &cut.cam3,
                                &cut.cam35, &cut.cam4, &cut.cam5, &cut.cam6};
    for (int i = 0; i < 8; ++i) {
        GameObject& cam = world.Create(names[i]);
        cam.SetActive(i == 0);
        *slots[i] = &cam;
    }
    cut.MissionManger = &manager;
    // Rows come in pairs 0.1 s before and after a switch, which places the switches at 4, 8, 15,
    // 25, 30, 40 and 50 s. The last row, at 90 s, confirms that the final camera stays.
    struct Row {
        float until;     // s of the sequence
        const char* on;  // the one camera shown
    } rows[] = {
        {3.9f, "cam0"},   {4.1f, "cam1"},  {7.9f, "cam1"},  {8.1f, "cam2"},
        {14.9f, "cam2"},  {15.1f, "cam3"}, {24.9f, "cam3"}, {25.1f, "cam35"},
        {29.9f, "cam35"}, {30.1f, "cam4"}, {39.9f, "cam4"}, {40.1f, "cam5"},
        {49.9f, "cam5"},  {50.1f, "cam6"}, {90, "cam6"},  // rows keep applying; nothing comes back
    };
    float t = 0;
    for (const Row& r : rows) {
        // Row times count from the start, so only the gap is simulated: from 3.9 to 4.1 that is
        // 0.2 s.
        world.Simulate(r.until - t);
        t = r.until;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ((*slots[i])->activeSelf(), std::string(names[i]) == r.on)
                << names[i] << " at " << r.until;
        }
        EXPECT_EQ(manager.activeSelf(), r.until > 50) << r.until;
    }
}

TEST(OpeningSequence, PhoneRingsFiftyFourSecondsAfterTheManagerIsShown) {
    test::TestWorld world;
    MissionScene s{world};
    // Hidden before the first step, so the manager's own wait begins only when the sequence shows
    // it at 50 s. The phone is then due at 50 + 54 = 104 s, and the checks stand at 103.8 and
    // 104.2. The camera slots stay empty, as they do not matter here.
    s.manager->gameObject().SetActive(false);
    auto& cut = world.Spawn<cutscenemanager>("Cutscene");
    cut.MissionManger = &s.manager->gameObject();
    world.Simulate(50 + 53.8f);
    EXPECT_FALSE(s.phonePanel->activeSelf());
    world.Simulate(0.4f);
    EXPECT_TRUE(s.phonePanel->activeSelf());
}

TEST_F(Triggers, DeliveryViewStartsAfterASecondAndEndsOnTheFirstEntry) {
    auto& view = s.Obj("Delivery").AddComponent<Deliveryceleb>();
    view.DeliverySideCam = &s.Obj("DeliverySideCam", false);
    view.DrivoCAM = &s.Obj("DrivoCAM");
    view.PlayerCam = &s.Obj("PlayerCam");
    auto& end = s.Obj("DeliveryEnd").AddComponent<newscript>();
    end.DeleveryCam = view.DeliverySideCam;
    end.DrivoCam = view.DrivoCAM;
    view.ChangeView();
    world.Simulate(0.9f);
    EXPECT_FALSE(view.DeliverySideCam->activeSelf());
    world.Simulate(0.2f);
    EXPECT_TRUE(view.DeliverySideCam->activeSelf());
    // The cameras are added after the first change has run. They stay enabled for the next 0.1 s,
    // which shows that the change is applied once and not repeated each frame; a second ChangeView
    // is needed to turn them off.
    Camera& driving = view.DrivoCAM->AddComponent<Camera>();
    Camera& playerCam = view.PlayerCam->AddComponent<Camera>();
    world.Simulate(0.1f);
    EXPECT_TRUE(driving.enabled());
    view.ChangeView();
    world.Simulate(1.1f);
    EXPECT_FALSE(driving.enabled() || playerCam.enabled());
    end.Entered(s.Tagged("Car"));
    world.Step();
    EXPECT_TRUE(driving.enabled());
    // The reference tests false once its object is destroyed, which is what the second entry below
    // relies on.
    EXPECT_FALSE(end.DeleveryCam);  // destroyed
    end.Entered(s.Tagged("Car"));   // a later entry finds it gone: no error
    world.Step();
    EXPECT_FALSE(world.Logged("DeleveryCam is not set"));
}

TEST(CamFader, KeysFadeFromBlackAndToBlack) {
    test::TestWorld world;
    auto& fade = world.Spawn<ScreenFade>("Fader");
    // White at first, so that black after the key press can only come from the key script.
    fade.fadeColor = Color(1, 1, 1, 1);
    fade.SetDarkness(1);
    world.Spawn<NewCamFader>("CamFader");
    world.input().TapKey("A");
    world.Step();
    EXPECT_EQ(fade.fadeColor, Color(0, 0, 0, 1));
    EXPECT_TRUE(world.Logged("shashasidhisdj"));
    // The fader updates before the key script, so each request moves it from the next frame.
    world.Simulate(0.5f);  // 30 frames of fading in at 1 per second
    EXPECT_NEAR(fade.darkness(), 1 - 30 / 60.0f, 1e-4f);
    world.input().TapKey("B");
    world.Simulate(0.25f);  // one more frame in, then 14 frames out
    // A quarter second is 15 frames at 60 per second. One still brightens and 14 darken, so 0.5
    // goes to about 0.483 and then to about 0.717.
    EXPECT_NEAR(fade.darkness(), 0.5f - 1 / 60.0f + 14 / 60.0f, 1e-4f);
}

}  // namespace
}  // namespace sawari
