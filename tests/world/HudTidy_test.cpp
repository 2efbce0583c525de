// What stays on the HUD: a new message clears the reminder under it, the board beside a
// message goes after a while, and parking in the finished garage ends the chain's lines.
#include <gtest/gtest.h>

#include <string>

#include "game/content/GameContent.h"
#include "game/world/GameSettings.h"
#include "game/world/HudTidy.h"
#include "game/world/Layers.h"
#include "mission/InsideGargeScr.h"
#include "mission/MissionMangerScript.h"
#include "mission/MissionText.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

class HudTidyTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemory();
        PlayerPrefs::SetInt(InsideGargeScr::kCountKey, 4);  // earlier runs parked four times
        message = &world.Spawn<Text>("Message");
        message->gameObject().SetActive(false);
        objective = &world.Spawn<Text>("Objective");
        board = &world.Create("Board");
        board->SetActive(false);
        manager = &world.Spawn<MissionMangerScript>("Manager");
        manager->InfoMessage = objective;
        manager->SetEnabled(false);  // its timers are not what is looked at here
        manager->CurrMissionIndex = 2.5f;
        GameObject& finished = world.Create("Garage");
        finished.SetActive(false);  // shown when the garage is built
        garage = &finished.AddComponent<InsideGargeScr>();
        tidy = &world.Spawn<HudTidy>("HUD");
        tidy->message = message;
        tidy->objective = objective;
        tidy->board = board;
        tidy->garage = garage;
        tidy->manager = manager;
        world.Step();
    }
    void TearDown() override { PlayerPrefs::UseMemory(); }

    void Show(const std::string& text) {
        message->text = text;
        message->gameObject().SetActive(true);
    }

    TestWorld world;
    Text* message = nullptr;
    Text* objective = nullptr;
    GameObject* board = nullptr;
    MissionMangerScript* manager = nullptr;
    InsideGargeScr* garage = nullptr;
    HudTidy* tidy = nullptr;
};

TEST_F(HudTidyTest, ANewMessageClearsTheReminderUnderIt) {
    objective->text = MissionText::kPickUpPhoneCall;
    world.Step();
    EXPECT_EQ(objective->text, MissionText::kPickUpPhoneCall) << "no message yet";
    Show(MissionText::kGetBackToHome);
    world.Step();
    EXPECT_EQ(objective->text, "");
    // The next reminder stays while the message is the same one.
    objective->text = MissionText::kTakeYourNewCarToHome;
    world.Step(30);
    EXPECT_EQ(objective->text, MissionText::kTakeYourNewCarToHome);
    // A changed line, and the same line shown again (as a delayed message does), are new.
    Show(MissionText::kBuildYourGarage);
    world.Step();
    EXPECT_EQ(objective->text, "");
    objective->text = MissionText::kPickUpCementBagsFromGodown;
    message->gameObject().SetActive(false);
    world.Step();
    Show(MissionText::kBuildYourGarage);
    world.Step();
    EXPECT_EQ(objective->text, "");
}

TEST_F(HudTidyTest, TheBoardGoesAfterItsTime) {
    board->SetActive(true);
    world.Simulate(tidy->boardSeconds - 0.5f);
    EXPECT_TRUE(board->activeSelf());
    world.Simulate(1);
    EXPECT_FALSE(board->activeSelf());
}

TEST_F(HudTidyTest, ParkingInTheFinishedGarageEndsTheChainsLines) {
    Show(MissionText::kNowParkYourCarInsideGarage);
    garage->gameObject().SetActive(true);  // built; it reads the stored count of four
    world.Step(10);
    EXPECT_TRUE(message->gameObject().activeSelf()) << "showing the garage parks nothing";
    EXPECT_EQ(manager->CurrMissionIndex, 2.5f);
    garage->CallOnce += 1;  // a car drove in
    world.Step();
    EXPECT_FALSE(message->gameObject().activeSelf());
    EXPECT_EQ(manager->CurrMissionIndex, HudTidy::kFreeRideStage);
    EXPECT_EQ(objective->text, MissionText::kTimeForARide);
}

// The camera fader's keys blank the whole screen, HUD included: a developer's tool only.
TEST(DeveloperFadeKeys, BAndAFadeOnlyWhenTheSettingAsks) {
    RegisterGameLayers();
    struct Case {
        bool setting;
        bool fades;
    } cases[] = {
        {false, false},  // the default: B is just a key
        {true, true},    // a developer switched them on
    };
    for (const Case& c : cases) {
        PlayerPrefs::UseMemory();
        GameSettings s = GameSettings::Load();
        EXPECT_FALSE(s.developerFadeKeys) << "off unless stored";
        s.developerFadeKeys = c.setting;
        s.Save();
        GameContent content;
        TestWorld world;
        ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
        world.Step();
        world.input().TapKey("B");
        world.Simulate(1.5f);
        ScreenFade* fade = ScreenFade::Find();
        ASSERT_TRUE(fade);
        EXPECT_EQ(fade->darkness() > 0.9f, c.fades) << "setting " << c.setting;
    }
    PlayerPrefs::UseMemory();
}

}  // namespace
}  // namespace sawari::test
