// The hint line names the keys of how the player gets about now, from the bindings in force.
#include "game/app/ControlHint.h"

#include <gtest/gtest.h>

#include <string>

#include "game/app/ControlModeWatch.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/rider/qvMotorcycleRider.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

bool Has(const std::string& line, const char* part) {
    return line.find(part) != std::string::npos;
}

TEST(ControlHint, EachWayOfGettingAboutNamesItsOwnKeysAsBound) {
    KeyBindings defaults;
    // The world file's line as it stood: what a player on foot reads at first.
    EXPECT_EQ(ControlHint::Line(ControlPage::OnFoot, defaults),
              "WASD चलें  Walk · E सवार हों  Ride · Esc रोकें  Pause · F1 मदद  Help · M माउस  Pointer");
    struct Case {
        ControlPage page;
        const char* has;
        const char* hasNot;
    };
    const Case cases[] = {
        {ControlPage::Motorcycle, "WS गैस / ब्रेक  Throttle / brake", "चलें  Walk"},
        {ControlPage::Motorcycle, "Q उतरें  Get off", "सवार हों  Ride"},
        {ControlPage::Car, "Space हैंड ब्रेक  Hand brake", "चलें  Walk"},
        {ControlPage::Car, "AD मुड़ें  Steer", "सवार हों  Ride"},
        {ControlPage::Boat, "IJKL नाव चलाएँ  Steer", "चलें  Walk"},
    };
    for (const Case& c : cases) {
        const std::string line = ControlHint::Line(c.page, defaults);
        EXPECT_TRUE(Has(line, c.has)) << line;
        EXPECT_FALSE(Has(line, c.hasNot)) << line;
    }
    KeyBindings moved;
    moved.BindKey("W", "Up");
    moved.BindKey("Space", "J", "Car");
    EXPECT_TRUE(Has(ControlHint::Line(ControlPage::OnFoot, moved), "Up/A/S/D चलें  Walk"));
    EXPECT_TRUE(Has(ControlHint::Line(ControlPage::Car, moved), "J हैंड ब्रेक  Hand brake"));
    EXPECT_TRUE(Has(ControlHint::Line(ControlPage::Motorcycle, moved), "Up/S गैस"));
}

TEST(ControlHint, TheLineFollowsThePlayerOntoTheMotorcycleAndIntoTheCar) {
    test::TestWorld world;
    GameObject& player = world.Create("Player");
    player.SetTag("Player");
    auto& bike = player.AddComponent<qvMotorcycleRider>();
    auto& car = player.AddComponent<qvVehicleRider>();
    GameObject& panel = world.Create("Player controls");
    GameObject& label = world.Create("Label", &panel.transform());
    Text& text = label.AddComponent<Text>();
    GameObject& mode = world.Create("Control mode");
    mode.AddComponent<ControlModeWatch>();
    mode.AddComponent<ControlHint>();
    world.Step(2);
    EXPECT_TRUE(Has(text.text, "चलें  Walk")) << text.text;
    bike.riderState = MotorcycleRiderState::Riding;
    world.Step(2);
    EXPECT_TRUE(Has(text.text, "उतरें  Get off")) << text.text;
    EXPECT_FALSE(Has(text.text, "चलें  Walk")) << text.text;
    bike.riderState = MotorcycleRiderState::OnFoot;
    car.SetVehicleRiderState(VehicleRidingState::RidingReverse);
    world.Step(2);
    EXPECT_TRUE(Has(text.text, "हैंड ब्रेक  Hand brake")) << text.text;
    car.SetVehicleRiderState(VehicleRidingState::None);
    world.Step(2);
    EXPECT_TRUE(Has(text.text, "सवार हों  Ride")) << text.text;
}

}  // namespace
}  // namespace sawari
