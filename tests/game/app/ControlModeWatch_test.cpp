// The input hears how the player gets about, so a key bound for the car moves the car's action
// only: on foot, getting on and riding the motorcycle, getting in and seated in the car.
#include "game/app/ControlModeWatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/rider/qvMotorcycleRider.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class ModeLog final : public InputBackend {
public:
    void Poll(InputState&) override {}
    void SetBindingMode(std::string_view mode) override { modes.emplace_back(mode); }
    std::vector<std::string> modes;
};

TEST(ControlModeWatch, TellsTheInputHowThePlayerGetsAbout) {
    test::TestWorld world;
    auto log = std::make_shared<ModeLog>();
    world.scene().System<InputSystem>().channel().backend = log;
    GameObject& player = world.Create("Player");
    player.SetTag("Player");
    auto& bike = player.AddComponent<qvMotorcycleRider>();
    auto& car = player.AddComponent<qvVehicleRider>();
    world.Spawn<ControlModeWatch>("Control mode");
    world.Step();
    ASSERT_EQ(log->modes, std::vector<std::string>{"OnFoot"});
    struct Case {
        int riderState;
        VehicleRidingState carState;
        const char* mode;
    } cases[] = {
        {MotorcycleRiderState::GettingOn, VehicleRidingState::None, "Motorcycle"},
        {MotorcycleRiderState::Riding, VehicleRidingState::None, "Motorcycle"},
        {MotorcycleRiderState::OnFoot, VehicleRidingState::None, "OnFoot"},
        {MotorcycleRiderState::OnFoot, VehicleRidingState::Enter, "Car"},
        {MotorcycleRiderState::OnFoot, VehicleRidingState::RidingReverse, "Car"},
        {MotorcycleRiderState::OnFoot, VehicleRidingState::None, "OnFoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        bike.riderState = c.riderState;
        car.SetVehicleRiderState(c.carState);
        world.Step(2);
        EXPECT_EQ(log->modes.back(), c.mode);
    }
    // Told once per change, not every frame.
    EXPECT_EQ(log->modes,
              (std::vector<std::string>{"OnFoot", "Motorcycle", "OnFoot", "Car", "OnFoot"}));
}

}  // namespace
}  // namespace sawari
