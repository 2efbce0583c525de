#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

enum class Press { Key, Button };

struct PromptCase {
    const char* what;
    const char* vehicle;  // the world object boarded
    const char* button;   // the prompt that shows
    Vector3 at;           // where the player stands, in the vehicle's frame
    float facing;         // the player's yaw against the vehicle's, degrees
    Press press;
};

void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.what;
}

// Wherever a prompt to board shows, its key and its button board: standing anywhere in the
// prompt's volume, facing any way.
class BoardPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(BoardPrompt, ItsKeyAndItsButtonBoard) {
    const PromptCase& c = GetParam();
    PlayerPrefs::UseMemory();
    RegisterGameLayers();
    GameContent content;
    TestWorld world;
    ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
    GameObject* player = world.scene().Find("Player");
    GameObject* vehicle = world.scene().Find(c.vehicle);
    ASSERT_TRUE(player && vehicle);
    world.Simulate(0.5f);  // settled on its wheels or stand
    const Transform& v = vehicle->transform();
    player->transform().SetPositionAndRotation(v.TransformPoint(c.at),
                                               v.rotation() * Quat::Euler(0, c.facing, 0));
    world.Simulate(0.3f);
    Transform* prompt = world.scene().Find("Canvas")->transform().Find(c.button);
    ASSERT_TRUE(prompt && prompt->gameObject().activeInHierarchy())
        << "the prompt shows " << c.what;
    if (c.press == Press::Key) {
        world.input().TapKey("E");
    } else {
        world.input().TapOnScreenButton(c.button);
    }
    world.Simulate(0.5f);
    auto* bike = player->GetComponent<qvMotorcycleRiderBasic>();
    auto* car = player->GetComponent<qvVehicleRider>();
    bool boarding = bike->RiderState() != 0 || car->VehicleRiderState() != VehicleRidingState::None;
    ASSERT_TRUE(boarding) << c.what;
    world.Simulate(6);
    bool seated = bike->RiderState() == MotorcycleRiderState::Riding ||
                  car->VehicleRiderState() == VehicleRidingState::Riding;
    EXPECT_TRUE(seated) << c.what;
}

// Rows: where in (or at the edge of) each prompt's volume, facing which way, pressed how.
const PromptCase kCases[] = {
    // The car's door volume (its left side): at the door, facing the car.
    {"at the car's door facing it, E", "Car", "Car button", {-1.4f, 0.05f, 0.05f}, 90, Press::Key},
    {"at the car's door facing it, the button",
     "Car",
     "Car button",
     {-1.4f, 0.05f, 0.05f},
     90,
     Press::Button},
    // Against the door, past the middle of the volume, facing along the car.
    {"against the door facing ahead, E", "Car", "Car button", {-1.05f, 0.05f, 0.6f}, 0, Press::Key},
    {"back at the rear door facing ahead, the button",
     "Car",
     "Car button",
     {-1.5f, 0.05f, -0.4f},
     0,
     Press::Button},
    {"beside the door facing away, E", "Car", "Car button", {-1.6f, 0.05f, 0.3f}, -90, Press::Key},
    // The motorcycle's mount volume, on both sides and at the tail.
    {"left of the motorcycle facing it, E",
     "Motorcycle",
     "Mount button",
     {-0.9f, 0.05f, 0},
     90,
     Press::Key},
    {"left of the motorcycle facing it, the button",
     "Motorcycle",
     "Mount button",
     {-0.9f, 0.05f, 0},
     90,
     Press::Button},
    {"right of the motorcycle facing away, the button",
     "Motorcycle",
     "Mount button",
     {1.0f, 0.05f, 0.3f},
     90,
     Press::Button},
    {"behind the motorcycle facing along it, E",
     "Motorcycle",
     "Mount button",
     {0.3f, 0.05f, -1.3f},
     0,
     Press::Key},
};

INSTANTIATE_TEST_SUITE_P(World, BoardPrompt, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PromptCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// At the passenger's door, which would seat the player where the car cannot be driven, the
// screen says where the driver's door is; round at the driver's, the board prompt shows.
TEST(BoardPrompt, AtThePassengersDoorTheScreenSaysWhereTheDriversIs) {
    PlayerPrefs::UseMemory();
    RegisterGameLayers();
    GameContent content;
    TestWorld world;
    ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
    GameObject* player = world.scene().Find("Player");
    GameObject* car = world.scene().Find("Car");
    ASSERT_TRUE(player && car);
    world.Simulate(0.5f);
    Transform& canvas = world.scene().Find("Canvas")->transform();
    Transform* hint = canvas.Find("Car other side");
    Transform* board = canvas.Find("Car button");
    ASSERT_TRUE(hint && board);
    struct Case {
        const char* what;
        Vector3 at;
        bool hintShown, boardShown;
    } cases[] = {
        {"at the passenger's door", {1.4f, 0.05f, 0.05f}, true, false},
        {"in front of the car", {0, 0.05f, 3.5f}, false, false},
        {"at the driver's door", {-1.4f, 0.05f, 0.05f}, false, true},
    };
    for (const Case& c : cases) {
        const Transform& v = car->transform();
        player->transform().SetPositionAndRotation(v.TransformPoint(c.at), v.rotation());
        world.Simulate(0.3f);
        EXPECT_EQ(hint->gameObject().activeInHierarchy(), c.hintShown) << c.what;
        EXPECT_EQ(board->gameObject().activeInHierarchy(), c.boardShown) << c.what;
    }
}

// One key boards both the motorcycle and the car: with both in reach, E takes the nearer, so at
// the car's door (its prompt up) the motorcycle parked beside does not win it.
TEST(BoardPrompt, WithBothInReachTheKeyBoardsTheNearer) {
    struct Case {
        const char* what;
        Vector3 bikeAt;    // the motorcycle, in the car's frame
        Vector3 playerAt;  // the player, in the car's frame
        bool inCar;
    } cases[] = {
        {"at the car's door, the motorcycle 2 m behind",
         {-2.2f, 0, -1.8f},
         {-1.4f, 0.05f, 0.05f},
         true},
        {"at the motorcycle, the car's door 3 m off",
         {-3.6f, 0, -2.0f},
         {-3.0f, 0.05f, -2.0f},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::UseMemory();
        RegisterGameLayers();
        GameContent content;
        TestWorld world;
        ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
        GameObject* player = world.scene().Find("Player");
        GameObject* car = world.scene().Find("Car");
        GameObject* bike = world.scene().Find("Motorcycle");
        ASSERT_TRUE(player && car && bike);
        world.Simulate(0.5f);
        const Transform& v = car->transform();
        Vector3 bikeAt = v.TransformPoint(c.bikeAt);
        bikeAt.y = bike->transform().position().y;
        bike->transform().SetPositionAndRotation(bikeAt, v.rotation());
        world.Simulate(0.5f);
        player->transform().SetPositionAndRotation(v.TransformPoint(c.playerAt),
                                                   v.rotation() * Quat::Euler(0, 90, 0));
        world.Simulate(0.3f);
        world.input().TapKey("E");
        world.Simulate(0.5f);
        auto* rider = player->GetComponent<qvMotorcycleRiderBasic>();
        auto* driver = player->GetComponent<qvVehicleRider>();
        EXPECT_EQ(driver->VehicleRiderState() != VehicleRidingState::None, c.inCar);
        EXPECT_EQ(rider->RiderState() != MotorcycleRiderState::OnFoot, !c.inCar);
    }
}

}  // namespace
}  // namespace sawari::test
