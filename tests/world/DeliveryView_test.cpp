// The view button of the car delivery: there only while its view belongs to the errand, and
// the same button or C brings the player's camera back.
#include <gtest/gtest.h>

#include "game/world/DeliveryViewToggle.h"
#include "mission/Deliveryceleb.h"
#include "mission/MissionMangerScript.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

class DeliveryView : public ::testing::Test {
protected:
    void SetUp() override {
        manager = &world.Spawn<MissionMangerScript>("Manager");
        manager->SetEnabled(false);  // only its stage is read here
        side = &world.Create("Side camera");
        side->AddComponent<Camera>();
        side->SetActive(false);
        drive = &world.Spawn<Camera>("Drive camera");
        player = &world.Spawn<Camera>("Player camera");
        player->SetEnabled(false);  // driving the new car: the drive camera is the one on
        button = &world.Create("View button");
        auto& celeb = world.Spawn<Deliveryceleb>("Delivery");
        celeb.DeliverySideCam = side;
        celeb.DrivoCAM = &drive->gameObject();
        celeb.PlayerCam = &player->gameObject();
        toggle = &celeb.gameObject().AddComponent<DeliveryViewToggle>();
        toggle->button = button;
        toggle->view = &celeb;
    }

    TestWorld world;
    MissionMangerScript* manager = nullptr;
    GameObject* side = nullptr;
    Camera* drive = nullptr;
    Camera* player = nullptr;
    GameObject* button = nullptr;
    DeliveryViewToggle* toggle = nullptr;
};

TEST_F(DeliveryView, TheButtonShowsOnlyWhileTheDeliveryIsTheErrand) {
    struct Case {
        float stage;
        bool shown;
    } cases[] = {
        {0, false},     // the phone has not rung
        {0.5f, false},  // riding to the showroom
        {1, true},      // the new car is to go home
        {1.5f, false},  // the car is home
        {2.5f, false},
    };
    for (const Case& c : cases) {
        manager->CurrMissionIndex = c.stage;
        world.Step();
        EXPECT_EQ(button->activeSelf(), c.shown) << "stage " << c.stage;
    }
}

TEST_F(DeliveryView, TheSameButtonOrCBringsThePlayersCameraBack) {
    manager->CurrMissionIndex = 1;
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "C" : "button");
        toggle->Toggle();
        world.Simulate(1.2f);
        EXPECT_TRUE(side->activeSelf());
        EXPECT_FALSE(drive->enabled());
        // The errand moves on while the view is up: the button stays to get back.
        manager->CurrMissionIndex = 1.5f;
        world.Step();
        EXPECT_TRUE(button->activeSelf());
        if (byKey) {
            world.input().TapKey("C");
            world.Step(2);
        } else {
            toggle->Toggle();
            world.Step();
        }
        EXPECT_FALSE(side->activeSelf());
        EXPECT_TRUE(drive->enabled());
        EXPECT_FALSE(player->enabled()) << "the camera that was off stays off";
        EXPECT_FALSE(button->activeSelf());
        manager->CurrMissionIndex = 1;
    }
}

}  // namespace
}  // namespace sawari::test
