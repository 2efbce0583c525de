#include <gtest/gtest.h>

#include "MissionScene.h"
#include "mission/MissionText.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/common/qvMotorcycleRiderLink.h"

namespace sawari {
namespace {

struct Manager : ::testing::Test {
    test::TestWorld world;
    test::MissionScene s{world};
};

TEST_F(Manager, PhoneRingsAtFiftyFourSecondsAndWaitsForever) {
    world.Simulate(53.9f);
    EXPECT_FALSE(s.phonePanel->activeSelf());
    world.Simulate(0.2f);
    EXPECT_TRUE(s.phonePanel->activeSelf());
    // The ring holds for the whole 54th second: hidden inside it, the panel comes back;
    // hidden after it, it stays hidden.
    s.phonePanel->SetActive(false);
    world.Step();
    EXPECT_TRUE(s.phonePanel->activeSelf());
    world.Simulate(1);
    s.phonePanel->SetActive(false);
    world.Step();
    EXPECT_FALSE(s.phonePanel->activeSelf());
    s.phonePanel->SetActive(true);
    world.Simulate(120);  // never answered
    EXPECT_TRUE(s.phonePanel->activeSelf());
    EXPECT_EQ(s.stage(), 0.0f);
}

TEST_F(Manager, AcceptedCallMovesStageOnNextUpdateAndClosesPanelAfterSeven) {
    world.Simulate(54.5f);
    s.manager->PhoneAccept();
    EXPECT_EQ(s.stage(), 0.0f);  // not inside the button handler
    EXPECT_TRUE(s.lineShown());
    world.Step();
    EXPECT_EQ(s.stage(), 0.5f);
    EXPECT_TRUE(test::MissionScene::Plays(*s.playerAnim, "Acceptcall"));

    s.manager->CurrMissionIndex = 1;  // the stage moves on meanwhile: the panel closes anyway
    world.Simulate(3);
    s.manager->PhoneEQClose();
    EXPECT_FALSE(s.lineShown());
    s.manager->PhoneAccept();  // a second press shows the line again, timer kept
    EXPECT_TRUE(s.lineShown());
    EXPECT_GT(s.manager->CallDuration, 2.9f);
    EXPECT_EQ(s.stage(), 1.0f);

    world.Simulate(3.9f);  // 6.9 s after acceptance
    EXPECT_TRUE(s.phonePanel->activeSelf());
    EXPECT_FALSE(test::MissionScene::Plays(*s.showroomIcon, "O"));
    world.Simulate(0.2f);
    EXPECT_FALSE(s.phonePanel->activeSelf());
    EXPECT_TRUE(test::MissionScene::Plays(*s.showroomIcon, "O"));
}

// Stands in for the motorcycle's rider on the player.
class StubMotorcycleRider : public qvMotorcycleRiderLink {
public:
    int state = MotorcycleRiderState::OnFoot;
    bool IsAvailable() const override { return true; }
    bool IsOnAction() const override { return state != MotorcycleRiderState::OnFoot; }
    int RiderState() const override { return state; }
    void ExitEntry(bool) override {}
    void ExitActionState(bool) override {}
    void ExitByForce(bool) override {}
};

// Taken on foot, the call plays its gesture; on the saddle (getting on, riding or getting off)
// the rider stays seated.
TEST_F(Manager, TheCallsGesturePlaysOnlyOnFoot) {
    StubMotorcycleRider& rider = s.playerAnim->gameObject().AddComponent<StubMotorcycleRider>();
    for (int state : {int(MotorcycleRiderState::OnFoot), int(MotorcycleRiderState::GettingOn),
                      int(MotorcycleRiderState::Riding), int(MotorcycleRiderState::GettingOff)}) {
        rider.state = state;
        s.playerAnim->Play("Idle");
        world.Step();
        s.manager->PhoneAccept();
        world.Step();
        EXPECT_EQ(test::MissionScene::Plays(*s.playerAnim, "Acceptcall"),
                  state == MotorcycleRiderState::OnFoot)
            << "rider state " << state;
        EXPECT_TRUE(s.lineShown()) << "the call's line shows either way";
    }
}

TEST(ManagerReminder, EachStageHasItsLineAndOthersLeaveTheObjectiveAlone) {
    test::TestWorld world;
    test::MissionScene s{world};
    struct Row {
        float stage;
        const char* expected;  // nullptr: line left as it was
    } rows[] = {
        {0, MissionText::kPickUpPhoneCall},
        {0.5f, MissionText::kGoToShowroomWithBulletBike},
        {1, MissionText::kTakeYourNewCarToHome},
        {1.5f, MissionText::kPickUpCementBagsFromGodown},
        {2, MissionText::kGoToJungleToTakeWoods},
        {2.5f, MissionText::kMakeGarage},
        {3, MissionText::kTimeForARide},
        {0.25f, nullptr},       // between stages
        {0.5000001f, nullptr},  // equality is exact
        {-1, nullptr},          // below the table
    };
    for (const Row& r : rows) {
        s.info->text = "unchanged";
        s.manager->CurrMissionIndex = r.stage;
        s.manager->Info();
        EXPECT_EQ(s.info->text, r.expected ? r.expected : "unchanged") << r.stage;
    }
    EXPECT_STREQ(MissionText::kMakeGarage, "गेराज बनाओ  Make Garage");
}

TEST_F(Manager, ReminderEveryThirtySecondsShowsTheStageOfThatMoment) {
    s.info->text = "";
    world.Simulate(29.9f);
    EXPECT_EQ(s.info->text, "");
    world.Simulate(0.2f);
    EXPECT_EQ(s.info->text, MissionText::kPickUpPhoneCall);
    s.manager->CurrMissionIndex = 1.5f;
    world.Simulate(29.7f);  // the timer restarted at 30 s
    EXPECT_EQ(s.info->text, MissionText::kPickUpPhoneCall);
    world.Simulate(0.3f);
    EXPECT_EQ(s.info->text, MissionText::kPickUpCementBagsFromGodown);
}

TEST(ManagerRegistration, HiddenManagerIsReachableBeforeItIsFirstShown) {
    // The opening sequence keeps the manager's object hidden for its first 50 s while the
    // player's controller already reads the stage every frame.
    test::TestWorld world;
    GameObject& hidden = world.Create("MissionManager");
    hidden.SetActive(false);
    auto& manager = hidden.AddComponent<MissionMangerScript>();
    GameObject& player = world.Create("Player");
    player.SetActive(false);
    auto& ctl = player.AddComponent<MyPlayerScr>();
    EXPECT_EQ(MissionMangerScript::instance.get(), &manager);
    EXPECT_EQ(MyPlayerScr::Ins.get(), &ctl);
    player.SetActive(true);
    world.Step(10);
    EXPECT_FALSE(world.Logged("MissionMangerScript.instance is not set"));
    EXPECT_EQ(manager.NewT, 0.0f);  // the ring's clock waits for the object to be shown
}

TEST_F(Manager, LongFramesAreCappedSoNoOneSecondWindowIsSkipped) {
    // Five-second frames reach the timers as 0.1 s each: the ring window is still hit.
    for (int i = 0; i < 541 && !s.phonePanel->activeSelf(); ++i) world.scene().Frame(5);
    EXPECT_TRUE(s.phonePanel->activeSelf());
    EXPECT_NEAR(s.manager->NewT, 54, 0.11f);
    EXPECT_LE(Time::deltaTime(), 0.1f + 1e-6f);
}

}  // namespace
}  // namespace sawari
