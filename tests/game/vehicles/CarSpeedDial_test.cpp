// The car's dial: there while the car is driven, with its speed in whole km/h and its gear.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/CarSpeedDial.h"
#include "game/vehicles/CarTemplate.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/RectTransform.h"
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

// Nose against a wall with the throttle held, the car stands but is in drive: the dial says D,
// not N (which read as a car that would not go); let go, it is N.
TEST(CarSpeedDial, AgainstAWallWithTheThrottleHeldItShowsDrive) {
    RegisterGameLayers();
    TestWorld world;
    world.CreateGround(400);
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({0, 1, 4});
    wall.AddComponent<BoxCollider>().SetSize({10, 2, 1});
    GameObject& root = world.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
    root.GetComponent<qvCarAssistant>()->SetEnabled(false);
    auto* car = root.GetComponent<CarController>();
    CarSpeedDial* dial = root.GetComponentInChildren<CarSpeedDial>(true);
    ASSERT_TRUE(car && dial);
    car->canControl = true;
    car->StartEngine();
    world.input().SetAxis("Vertical", 1);
    world.Simulate(5);
    ASSERT_LT(std::fabs(car->speed()), 1) << "held by the wall";
    EXPECT_EQ(dial->speed->text, "0");
    EXPECT_EQ(dial->gear->text, "D");
    world.input().SetAxis("Vertical", 0);
    world.Simulate(1);
    EXPECT_EQ(dial->gear->text, "N");
}

// The needle is the engine's RPM, so the face says so: a figure for each thousand along its
// sweep, named as RPM ×1000, and the needle points between the figures the engine is at.
TEST(CarSpeedDial, TheNeedleReadsOnAMarkedScaleOfThousandsOfRpm) {
    RegisterGameLayers();
    TestWorld world;
    world.CreateGround(400);
    GameObject& root = world.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
    root.GetComponent<qvCarAssistant>()->SetEnabled(false);
    auto* car = root.GetComponent<CarController>();
    CarSpeedDial* dial = root.GetComponentInChildren<CarSpeedDial>(true);
    ASSERT_TRUE(car && dial);
    Transform& face = dial->background->transform();
    Transform* unit = face.Find("Scale unit");
    ASSERT_TRUE(unit) << "the scale is named";
    EXPECT_NE(unit->gameObject().GetComponent<Text>()->text.find("RPM ×1000"), std::string::npos);
    const int top = static_cast<int>(dial->topRPM / 1000);
    std::vector<float> markAngles;
    for (int i = 0; i <= top; ++i) {
        Transform* mark = face.Find("Mark " + std::to_string(i));
        ASSERT_TRUE(mark) << i;
        EXPECT_EQ(mark->gameObject().GetComponent<Text>()->text, std::to_string(i));
        const Vector2 at = mark->gameObject().GetComponent<RectTransform>()->anchoredPosition;
        markAngles.push_back(glm::degrees(std::atan2(at.y, at.x)));
    }
    car->canControl = true;
    car->StartEngine();
    world.input().SetAxis("Vertical", 1);
    for (float seconds : {0.5f, 1.5f, 3.0f}) {
        world.Simulate(seconds);
        const float rpm = car->engineRPM();
        ASSERT_LT(rpm, dial->topRPM);
        const Vector3 tip = dial->needle->transform().localRotation() * Vector3(1, 0, 0);
        float needle = glm::degrees(std::atan2(tip.y, tip.x));
        // Marks sweep clockwise from the rest angle; atan2 gives -180..180.
        auto unwrap = [&](float a) { return a < dial->needleAtTop - 1 ? a + 360 : a; };
        needle = unwrap(needle);
        const int below = static_cast<int>(rpm / 1000);
        EXPECT_LE(needle, unwrap(markAngles[below]) + 0.5f) << rpm << " rpm";
        EXPECT_GE(needle, unwrap(markAngles[below + 1]) - 0.5f) << rpm << " rpm";
    }
}

}  // namespace
}  // namespace sawari::test
