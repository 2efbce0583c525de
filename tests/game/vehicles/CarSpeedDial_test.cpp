// The car's dial: there while the car is driven, with its speed in whole km/h and its gear.
#include <gtest/gtest.h>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/CarSpeedDial.h"
#include "game/vehicles/CarTemplate.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/packages/car/CarController.h"
#include "platform/ui/Text.h"
#include "riding/boarding/qvCarAssistant.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

TEST(CarSpeedDial, ShowsWhileDrivenWithTheSpeedAndGear) {
    RegisterGameLayers();
    TestWorld world;
    world.CreateGround(400);
    GameObject& root = world.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
    // Driven through the car package itself; boarding (which parks an empty car) stays out.
    root.GetComponent<qvCarAssistant>()->SetEnabled(false);
    auto* car = root.GetComponent<CarController>();
    CarSpeedDial* dial = root.GetComponentInChildren<CarSpeedDial>(true);
    ASSERT_TRUE(car && dial);
    world.Simulate(1);
    EXPECT_FALSE(dial->background->activeSelf()) << "parked, nobody in it";
    car->canControl = true;
    car->StartEngine();
    world.Simulate(2);
    EXPECT_TRUE(dial->background->activeSelf());
    EXPECT_EQ(dial->gear->text, "N");
    world.input().SetAxis("Vertical", 1);
    world.Simulate(4);
    ASSERT_GT(car->speed(), 5);
    EXPECT_EQ(dial->speed->text, std::to_string(static_cast<int>(car->speed())));
    EXPECT_EQ(dial->gear->text, "D");
    world.input().SetAxis("Vertical", 0);
    car->canControl = false;
    world.Step();
    EXPECT_FALSE(dial->background->activeSelf()) << "the driver got out";
}

}  // namespace
}  // namespace sawari::test
