// The hint line names the keys of how the player gets about now, from the bindings in force.
#include "game/app/ControlHint.h"

#include <gtest/gtest.h>

#include <string>

#include "game/app/ControlModeWatch.h"
#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/text/FontSet.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/rider/qvMotorcycleRider.h"
#include "support/TestWorld.h"
#include "support/TextFit.h"

namespace sawari {
namespace {

bool Has(const std::string& line, const char* part) {
    return line.find(part) != std::string::npos;
}

// Builds lines from a page and a set of bindings alone, with no world: first with the default
// keys, then with keys moved for every mode or for one.
TEST(ControlHint, EachWayOfGettingAboutNamesItsOwnKeysAsBound) {
    KeyBindings defaults;
    // The world file's line as it stood: what a player on foot reads at first.
    EXPECT_EQ(ControlHint::Line(ControlPage::OnFoot, defaults),
              "WASD चलें  Walk · E सवार हों  Ride · Esc रोकें  Pause · F1 मदद  Help · M माउस  Pointer");
    struct Case {
        ControlPage page;
        const char* has;
        // Words from the line on foot, which must not be left in the line of a vehicle.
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
    KeyBindings moved;  // a player on another keyboard's layout
    // Bound without a mode, W changes on every page that shows it: ZASD on foot and ZS on the
    // motorcycle. Space is bound for the car alone.
    moved.BindKey("W", "Z");
    moved.BindKey("Space", "J", "Car");
    EXPECT_TRUE(Has(ControlHint::Line(ControlPage::OnFoot, moved), "ZASD चलें  Walk"));
    EXPECT_TRUE(Has(ControlHint::Line(ControlPage::Car, moved), "J हैंड ब्रेक  Hand brake"));
    EXPECT_TRUE(Has(ControlHint::Line(ControlPage::Motorcycle, moved), "ZS गैस"));
    KeyBindings arrows;
    // Single letters run together as WASD, but one longer name puts slashes between them all:
    // Up/A/S/D.
    arrows.BindKey("W", "UpArrow");
    EXPECT_TRUE(Has(ControlHint::Line(ControlPage::OnFoot, arrows), "Up/A/S/D चलें  Walk"));
}

// Changes the rider states by hand, without playing any boarding, and reads the label after each
// change. The panel and its label carry the names that the world file uses, as the last test looks
// them up.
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
    // Two steps after each change let the watch notice it and the hint rewrite the label,
    // whichever of them updates first.
    world.Step(2);
    EXPECT_TRUE(Has(text.text, "चलें  Walk")) << text.text;
    bike.riderState = MotorcycleRiderState::Riding;
    world.Step(2);
    EXPECT_TRUE(Has(text.text, "उतरें  Get off")) << text.text;
    // The old words must be gone: the line is replaced, not added to.
    EXPECT_FALSE(Has(text.text, "चलें  Walk")) << text.text;
    // The motorcycle is left before the car is entered, so only one vehicle claims the player at a
    // time.
    bike.riderState = MotorcycleRiderState::OnFoot;
    // Reversing counts as being in the car, just as driving forward would.
    car.SetVehicleRiderState(VehicleRidingState::RidingReverse);
    world.Step(2);
    EXPECT_TRUE(Has(text.text, "हैंड ब्रेक  Hand brake")) << text.text;
    car.SetVehicleRiderState(VehicleRidingState::None);
    world.Step(2);
    EXPECT_TRUE(Has(text.text, "सवार हों  Ride")) << text.text;
}

// Every page's line, with the arrows bound for moving, wraps inside the world's bar at each screen
// shape.
TEST(ControlHint, EveryLineFitsTheWorldsBar) {
    // The layers are registered before the world file is loaded, as its objects may name them.
    RegisterGameLayers();
    PlayerPrefs::UseMemory();
    GameContent content;
    test::TestWorld world;
    ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
    // The box and the font size are taken from the loaded world, so a change to the bar in
    // world.json is tested here too. Each assertion guards the pointer used right after it.
    GameObject* panel = world.scene().Find("Player controls");
    ASSERT_NE(panel, nullptr);
    Transform* label = panel->transform().Find("Label");
    ASSERT_NE(label, nullptr);
    const Text* text = label->gameObject().GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    FontSet fonts;
    ASSERT_TRUE(fonts.ok());
    KeyBindings longNames;
    // The arrows for moving, as a player who rebinds them would.
    longNames.BindKey("W", "UpArrow");
    longNames.BindKey("A", "LeftArrow");
    longNames.BindKey("S", "DownArrow");
    longNames.BindKey("D", "RightArrow");
    // Space is the hand brake on the car's page, so this lengthens that line as well.
    longNames.BindKey("Space", "RightControl");
    struct Shape {
        int width, height;
    };
    // Two sets of bindings, four pages and three screen shapes make 24 checks.
    for (const KeyBindings& bindings : {KeyBindings{}, longNames}) {
        for (ControlPage page :
             {ControlPage::OnFoot, ControlPage::Motorcycle, ControlPage::Car, ControlPage::Boat}) {
            const std::string line = ControlHint::Line(page, bindings);
            for (const Shape& s : {Shape{1280, 720}, Shape{1440, 900}, Shape{1024, 768}}) {
                // The canvas is 720 units high on every screen and only its width varies: 1280 at
                // 1280x720, 1152 at 1440x900 and 960 at 1024x768, the narrowest. Starting from
                // 720.0f keeps the division out of whole numbers.
                const UiRect r =
                    test::PlaceOnCanvas(label->gameObject(), 720.0f * s.width / s.height);
                // An empty string means the wrapped text stays inside the box; otherwise the
                // returned text is printed with the line and the screen size.
                EXPECT_EQ(test::TextSpill(fonts, line, text->fontSize, r, s.height), "")
                    << line << " at " << s.width << "x" << s.height;
            }
        }
    }
}

}  // namespace
}  // namespace sawari
