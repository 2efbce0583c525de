#include <gtest/gtest.h>

#include "MissionScene.h"
#include "mission/MissionText.h"

namespace sawari {
namespace {

using test::MissionScene;

struct Player : ::testing::Test {
    test::TestWorld world;
    MissionScene s{world};
    void Enter(const char* tag) { s.ctl->Entered(s.Tagged(tag)); }
    void Leave(const char* tag) { s.ctl->Left(s.Tagged(tag)); }
    int MessageCount(const char* text) {
        int n = 0;
        for (const std::string& m : s.Messages()) n += m == text ? 1 : 0;
        return n;
    }
};

TEST_F(Player, ShowroomDoorActsOnlyAtHalfStage) {
    for (float stage : {0.0f, 1.0f, 1.5f, 2.5f}) {  // every stage but 0.5
        s.manager->CurrMissionIndex = stage;
        Enter("ShowroomDoor");
        EXPECT_FALSE(s.ctl->EnteredToShowroom) << stage;
        EXPECT_FALSE(s.input->lockInput) << stage;
    }
}

TEST_F(Player, ShowroomSceneRunsOnItsTimeline) {
    s.manager->CurrMissionIndex = 0.5f;
    world.input().SetAxis("Vertical", 1);
    world.Simulate(0.5f);
    Enter("ShowroomDoor");
    // 0 s: locked, stopped, controls away, fading to black over 2 s.
    EXPECT_TRUE(s.input->lockInput);
    EXPECT_EQ(s.character->velocity, Vector3(0));
    EXPECT_FALSE(s.uiCanvas->enabled());
    EXPECT_FALSE(s.Shown("PlayerUI2"));
    world.Simulate(1);
    EXPECT_NEAR(s.fade->darkness(), 0.5f, 0.02f);
    world.Simulate(2.1f);  // 3.1 s
    EXPECT_TRUE(s.Shown("PLCam"));
    world.Simulate(0.2f);  // 3.3 s: showroom camera, handshake at TargetPos
    EXPECT_FALSE(s.Shown("PLCam"));
    EXPECT_TRUE(s.Shown("cam2nd"));
    EXPECT_TRUE(s.Shown("ShowroomManager"));
    EXPECT_TRUE(MissionScene::Plays(*s.playerAnim, "handshake"));
    EXPECT_EQ(s.ctl->playerObj->position(), s.targetPos->position());
    EXPECT_FALSE(s.fade->fading() && s.fade->darkness() > 0.99f);  // fading back in over 3 s
    EXPECT_TRUE(s.input->lockInput);

    Enter("ShowroomDoor");  // a second entry while the scene runs changes nothing
    world.Simulate(4.8f);   // 8.1 s: the scene ends
    EXPECT_TRUE(s.Shown("PLCam"));
    EXPECT_FALSE(s.Shown("ShowroomManager"));
    EXPECT_TRUE(s.uiCanvas->enabled());
    EXPECT_TRUE(s.Shown("PlayerUI2"));
    EXPECT_FALSE(s.input->lockInput);
    EXPECT_NEAR(glm::distance(s.ctl->playerObj->position(), s.nextDoor->position()), 0, 1e-4f);
    EXPECT_TRUE(s.Shown("cam2nd"));
    s.ctl->playerObj->SetPosition({100, 0, 100});
    world.Step();  // still inside the eighth second: held at the door
    EXPECT_NEAR(glm::distance(s.ctl->playerObj->position(), s.nextDoor->position()), 0, 1e-4f);
    world.Simulate(3.0f - 1 / 60.0f);  // 11.1 s
    EXPECT_FALSE(s.Shown("cam2nd"));
    EXPECT_FLOAT_EQ(s.fade->darkness(), 0);
    // The player walks again once the window is over.
    Vector3 before = s.ctl->playerObj->position();
    world.Simulate(1);
    EXPECT_GT(glm::distance(s.ctl->playerObj->position(), before), 1);
    EXPECT_FALSE(s.input->lockInput);

    // Back through the door while the stage is still 0.5: the timer is long past its window,
    // so acting again would lock the player for good.
    Enter("ShowroomDoor");
    world.Simulate(4);
    EXPECT_FALSE(s.input->lockInput);
    EXPECT_TRUE(s.uiCanvas->enabled());
    EXPECT_FLOAT_EQ(s.fade->darkness(), 0);
    EXPECT_TRUE(s.Shown("PLCam"));
}

TEST_F(Player, ParkOuterAndParkAreOnceOnly) {
    Enter("ParkOuter");
    Enter("ParkOuter");
    EXPECT_EQ(MessageCount(MissionText::kParkYourCarInsidePlot), 1);

    s.manager->CurrMissionIndex = 1;
    Enter("Park");
    EXPECT_EQ(s.stage(), 1.5f);
    EXPECT_EQ(s.line(), MissionText::kBuildYourGarage);
    world.Simulate(4.9f);
    EXPECT_EQ(s.line(), MissionText::kBuildYourGarage);
    EXPECT_FALSE(s.Shown("Cardboard"));
    world.Simulate(0.2f);
    EXPECT_EQ(s.line(), MissionText::kGoAndTakeCementAndWoods);
    EXPECT_TRUE(s.lineShown());
    EXPECT_TRUE(s.Shown("Cardboard"));
    EXPECT_TRUE(MissionScene::Plays(*s.cementIcon, "O"));

    s.manager->CurrMissionIndex = 2;
    Enter("Park");
    EXPECT_EQ(s.stage(), 2.0f);  // not back to 1.5
    EXPECT_EQ(MessageCount(MissionText::kBuildYourGarage), 1);
}

TEST_F(Player, FirstParkEntrySetsHalfStageWhateverTheStage) {
    s.manager->CurrMissionIndex = 2.5f;
    Enter("Park");
    EXPECT_EQ(s.stage(), 1.5f);
}

TEST_F(Player, CementBagsGoOneAtATimeAndTheFourthOpensTheHitch) {
    struct Row {
        const char* tag;
        int count, carried;  // BoriCount and Bal after the entry
        bool hitch;          // CementCartTip shown
    } rows[] = {
        {"CementDown", 0, 0, false},  // nothing to drop
        {"CementUp", 1, 1, false},    // first bag
        {"CementUp", 1, 1, false},    // already carrying: no second bag
        {"CementDown", 1, 0, false}, {"CementUp", 2, 1, false},   {"CementDown", 2, 0, false},
        {"CementUp", 3, 1, false},   {"CementDown", 3, 0, false}, {"CementUp", 4, 1, false},
        {"CementDown", 4, 0, true},  // fourth in the cart
        {"CementUp", 5, 1, true},    // a fifth counts, hides nothing
        {"CementDown", 5, 0, true},  // and shows nothing
    };
    for (const Row& r : rows) {
        Enter(r.tag);
        EXPECT_EQ(s.ctl->BoriCount, r.count) << r.tag;
        EXPECT_EQ(s.ctl->Bal, r.carried) << r.tag;
        EXPECT_EQ(s.Shown("ShoulderBag"), r.carried == 1);
        EXPECT_EQ(s.Shown("CementCartTip"), r.hitch);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.Shown("Bag" + std::to_string(i)), i >= r.count) << i;
            EXPECT_EQ(s.Shown("CartBag" + std::to_string(i)), i < r.count - r.carried) << i;
        }
    }
    EXPECT_TRUE(s.Shown("cementdownmarker"));
    EXPECT_EQ(MessageCount(MissionText::kAttachYourCarWithCart), 1);
}

TEST(PlayerWithoutManager, VolumesThatNeedNoStageStillWork) {
    test::TestWorld world;
    MissionScene s{world};
    MissionMangerScript::instance = {};
    s.ctl->Entered(s.Tagged("CementUp"));
    EXPECT_EQ(s.ctl->BoriCount, 1);
    EXPECT_TRUE(s.Shown("ShoulderBag"));
    s.ctl->Entered(s.Tagged("Tree"));
    EXPECT_TRUE(s.Shown("AxeButton"));
    s.ctl->Entered(s.Tagged("Park"));  // needs the stage: skipped, and tried again later
    EXPECT_FALSE(s.ctl->CallOnce[1]);
    EXPECT_TRUE(world.Logged("MissionMangerScript.instance is not set"));
}

TEST(PlayerBags, FewerBagsInTheSceneAreReportedNotOverrun) {
    test::TestWorld world;
    MissionScene s{world, 3};
    for (int i = 0; i < 4; ++i) {
        s.ctl->Entered(s.Tagged("CementUp"));
        s.ctl->Entered(s.Tagged("CementDown"));
    }
    EXPECT_EQ(s.ctl->BoriCount, 4);
    EXPECT_TRUE(s.Shown("CementCartTip"));
    EXPECT_TRUE(world.Logged("CementBori holds fewer than 4 bags"));
}

TEST_F(Player, NinthStrokeFellsTheTree) {
    Enter("Tree");
    EXPECT_TRUE(s.Shown("AxeButton") && s.Shown("Axe3D") && s.Shown("TreeBar"));
    for (int i = 0; i < 8; ++i) s.ctl->CutTree();
    world.Simulate(1);
    EXPECT_TRUE(s.Shown("Tree3D"));
    EXPECT_NEAR(s.treeBar->fillAmount, 0.2f, 1e-5f);
    EXPECT_TRUE(MissionScene::Plays(*s.tree, "Treehit"));
    EXPECT_TRUE(MissionScene::Plays(*s.playerAnim, "cutanim"));
    s.ctl->CutTree();
    EXPECT_EQ(s.ctl->TreeHealth, 0.0f);
    EXPECT_FALSE(s.Shown("Tree3D"));
    EXPECT_TRUE(s.Shown("Log3d"));
    EXPECT_TRUE(s.Shown("WoodCartTrigger"));
    EXPECT_FALSE(s.Shown("AxeButton") || s.Shown("Axe3D") || s.Shown("TreeBar"));
    EXPECT_FALSE(s.Shown("JungleIcon"));
    EXPECT_EQ(s.line(), MissionText::kPutItInsideCart);
    world.Simulate(1);
    EXPECT_EQ(s.treeBar->fillAmount, 0.0f);
}

TEST_F(Player, LeavingTreeAndGate) {
    Enter("TreeEntry");
    EXPECT_EQ(s.line(), MissionText::kFindAndCutOnlyDryTree);
    Enter("Tree");
    Leave("Tree");
    EXPECT_FALSE(s.Shown("AxeButton") || s.Shown("Axe3D"));
    EXPECT_TRUE(s.Shown("TreeBar"));  // the bar stays
    Enter("gate");
    EXPECT_EQ(s.line(), MissionText::kPickUpAllCementBagsAndPutItInsideRedCart);
    EXPECT_TRUE(s.Shown("CementIcon"));
    Leave("gate");
    EXPECT_FALSE(s.Shown("CementIcon"));
}

TEST_F(Player, StageSetsFollowTheStageOnTheNextUpdate) {
    struct Row {
        float stage;
        int shown;  // index of the one shown set; -1 leaves the sets as they were
    } rows[] = {
        {1, 0},     {1.5f, 1}, {2, 2}, {2.5f, 3}, {3, -1},  // no set for the last stage
        {0.5f, -1},                                         // nor before the car
    };
    for (const Row& r : rows) {
        for (int i = 0; i < 4; ++i) s.sets[i]->SetActive(i == 1);  // a pattern to keep or replace
        s.manager->CurrMissionIndex = r.stage;
        EXPECT_TRUE(s.sets[1]->activeSelf());  // nothing before the update
        world.Step();
        for (int i = 0; i < 4; ++i) {
            bool expected = r.shown < 0 ? i == 1 : i == r.shown;
            EXPECT_EQ(s.sets[i]->activeSelf(), expected) << r.stage << " set " << i;
        }
    }
}

TEST_F(Player, MessageSystemReturnsAndKeepsTheLine) {
    s.manager->PhoneEQClose();
    EXPECT_EQ(s.ctl->MessageSystem("hello"), "hello");
    EXPECT_TRUE(s.lineShown());
    world.Simulate(10);
    EXPECT_EQ(s.line(), "hello");
    EXPECT_TRUE(s.lineShown());
}

}  // namespace
}  // namespace sawari
