#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "riding/boarding/qvVehicleCamera.h"
#include "riding/boarding/qvVehicleRider.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The player sits in the showroom's car, in the driver's seat.
class DriverView : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemory();
        RegisterGameLayers();
        ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
        player = world.scene().Find("Player");
        car = world.scene().Find("Car");
        ASSERT_TRUE(player && car);
        // Turned on the lot to face the showroom, with the open lot behind.
        car->transform().SetRotation(Quat::identity);
        world.Simulate(0.5f);
        const Transform& body = car->transform();
        player->transform().SetPositionAndRotation(body.TransformPoint({-1.4f, 0.05f, 0.05f}),
                                                   Quat::LookRotation(body.right()));
        world.Simulate(1);
        world.input().TapKey("E");
        world.Simulate(6);
        auto* rider = player->GetComponent<qvVehicleRider>();
        ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
        camera = world.scene().FindObjectOfType<qvVehicleCamera>();
        ASSERT_TRUE(camera);
    }
    GameContent content;
    TestWorld world;
    GameObject* player = nullptr;
    GameObject* car = nullptr;
    qvVehicleCamera* camera = nullptr;
};

// From inside, the view is the driver's own: at the eyes, just in front of the face, so no
// part of the head fills the picture.
TEST_F(DriverView, TheInsideViewSitsAtTheDriversEyes) {
    for (int i = 0; i < 3 && camera->cameraMode != VehicleCameraMode::Inside; ++i) {
        world.input().TapKey("C");
        world.Simulate(0.2f);
    }
    ASSERT_EQ(camera->cameraMode, VehicleCameraMode::Inside);
    world.Simulate(1);
    Transform* head = player->transform().FindBelow("Head");
    ASSERT_TRUE(head);
    const Transform& body = car->transform();
    Vector3 eye = body.InverseTransformPoint(camera->transform().position());
    Vector3 skull = body.InverseTransformPoint(head->position());
    // The head's shape: a ball about 0.2 m across whose middle is 0.07 m above the bone.
    EXPECT_NEAR(eye.x, skull.x, 0.05f) << "in line with the head";
    EXPECT_NEAR(eye.y, skull.y + 0.08f, 0.06f) << "at eye height";
    EXPECT_GT(eye.z - skull.z, 0.12f) << "in front of the face";
    EXPECT_LT(eye.z - skull.z, 0.3f) << "not out on the bonnet";
}

// Towing, the chase view rises and draws back: the whole cart shows low on the screen, well
// short of filling it, with the car ahead of it.
TEST_F(DriverView, TowingPullsTheChaseViewUpAndBack) {
    ASSERT_EQ(camera->cameraMode, VehicleCameraMode::Outside);
    Transform* hitched = car->transform().Find("Car cart");
    ASSERT_TRUE(hitched);
    GameObject* cart = &hitched->gameObject();
    cart->SetActive(true);
    world.Simulate(3);
    Camera* lens = camera->localCamera.get();
    ASSERT_TRUE(lens);
    const Transform& c = cart->transform();
    float low = kHeight, high = 0;
    for (float x : {-0.9f, 0.9f}) {
        for (float y : {0.0f, 1.2f}) {
            for (float z : {-1.1f, 1.1f}) {
                Vector3 s = lens->WorldToScreenPoint(c.TransformPoint({x, y, z}), kWidth, kHeight);
                ASSERT_GT(s.z, 0) << "in front of the camera";
                low = std::min(low, s.y);
                high = std::max(high, s.y);
            }
        }
    }
    EXPECT_GT(low, 0) << "the whole cart is on the screen";
    EXPECT_LT(high - low, kHeight * 0.3f) << "the cart takes no more than a third of the height";
    Vector3 car = lens->WorldToScreenPoint(this->car->transform().TransformPoint({0, 1.4f, 0}),
                                           kWidth, kHeight);
    EXPECT_GT(car.y, high) << "the car's roof shows above the cart";
}

}  // namespace
}  // namespace sawari::test
