#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/InputRecording.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ReplayInput.h"
#include "platform/packages/onscreen/DrivingControls.h"
#include "platform/packages/onscreen/OnScreenButton.h"
#include "platform/packages/onscreen/OnScreenInput.h"
#include "platform/packages/onscreen/OnScreenJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// A canvas with a stick (centre 150,150, 200 units wide, range 60, dead zone 0.1) at the
// bottom left and a throttle pedal (1130..1230 × 100..300) at the bottom right of a 1280×720
// screen. Canvas units are pixels unless a test changes the screen size.
class OnScreenControls : public ::testing::Test {
protected:
    OnScreenControls() {
        GameObject& canvas = world.Create("VehControls");
        canvas.AddComponent<Canvas>();
        GameObject& area = world.Create("Stick", &canvas.transform());
        Place(area.AddComponent<RectTransform>(), {0, 0}, {150, 150}, {200, 200});
        GameObject& knob = world.Create("Knob", &area.transform());
        knob.AddComponent<RectTransform>().sizeDelta = {60, 60};
        stick = &area.AddComponent<OnScreenJoystick>();
        stick->handle = knob.GetComponent<RectTransform>();
        GameObject& pedal = world.Create("Throttle", &canvas.transform());
        Place(pedal.AddComponent<RectTransform>(), {1, 0}, {-100, 200}, {100, 200});
        throttle = &pedal.AddComponent<OnScreenButton>();
        throttle->buttonName = "Accelerate";
        throttle->axisName = "Vertical";
        root = &canvas;
        world.Step();
    }
    static void Place(RectTransform& rt, Vector2 anchor, Vector2 position, Vector2 size) {
        rt.anchorMin = rt.anchorMax = anchor;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
    }
    // The pointer at `pixels`, held or not, for one frame.
    void Pointer(Vector2 pixels, bool held) {
        world.input().SetMousePosition(pixels);
        world.input().SetKey("Mouse0", held);
        world.Step();
    }
    test::TestWorld world;
    GameObject* root = nullptr;
    OnScreenJoystick* stick = nullptr;
    OnScreenButton* throttle = nullptr;
};

TEST_F(OnScreenControls, TheStickReportsItsDeflectionBeyondTheDeadZone) {
    // Expected: offset / range, clipped to the rim, dead zone 0.1 taken off and rescaled.
    const float d = 1 / std::sqrt(2.0f);
    struct Case {
        Vector2 from;  // units from the centre
        Vector2 expected;
        const char* why;
    } cases[] = {
        {{30, 0}, {(0.5f - 0.1f) / 0.9f, 0}, "half way right"},
        {{0, -60}, {0, -1}, "full down"},
        {{0, 200}, {0, 1}, "past the rim"},
        {{200, 200}, {d, d}, "past the rim diagonally"},
        {{3, -4}, {0, 0}, "inside the dead zone"},
        {{-12, 0}, {-(0.2f - 0.1f) / 0.9f, 0}, "just out of the dead zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Pointer(Vector2(150, 150) + c.from * 0.2f, true);  // pressed near the centre
        Pointer(Vector2(150, 150) + c.from, true);         // then dragged
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.expected.x, 1e-4f);
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.expected.y, 1e-4f);
        Pointer({150, 150}, false);
    }
}

TEST_F(OnScreenControls, LetGoTheStickIsBackAtTheCentre) {
    Pointer({160, 150}, true);
    Pointer({400, 150}, true);  // dragged far out: the drag keeps the stick
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(stick->handle->anchoredPosition.x, 60);  // the knob on the rim
    Pointer({400, 150}, false);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_EQ(stick->handle->anchoredPosition, Vector2(0));
}

TEST_F(OnScreenControls, APressOutsideTheStickDoesNotMoveIt) {
    Pointer({600, 400}, true);  // pressed in the open
    Pointer({180, 150}, true);  // dragged over the stick: not its press
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(OnScreenControls, HidingTheControlsLetsGo) {
    Pointer({1180, 200}, true);
    EXPECT_TRUE(Input::GetOnScreenButton("Accelerate"));
    root->SetActive(false);
    world.Step();
    EXPECT_FALSE(Input::GetOnScreenButton("Accelerate"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    root->SetActive(true);
    world.Step();  // still held, but the press was lost with the controls
    EXPECT_FALSE(Input::GetOnScreenButton("Accelerate"));
}

TEST_F(OnScreenControls, ThePedalHoldsItsButtonAndAxis) {
    Pointer({1180, 200}, true);
    EXPECT_TRUE(Input::GetOnScreenButtonDown("Accelerate"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    Pointer({1180, 250}, true);
    EXPECT_TRUE(Input::GetOnScreenButton("Accelerate"));
    EXPECT_FALSE(Input::GetOnScreenButtonDown("Accelerate"));
    Pointer({1180, 250}, false);
    EXPECT_TRUE(Input::GetOnScreenButtonUp("Accelerate"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(OnScreenControls, TheStrongerDeviceWinsAndTheOtherComesBack) {
    world.input().SetAxis("Horizontal", -0.2f);  // a pad stick held a little left
    Pointer({180, 150}, true);                   // stick: (0.5 - 0.1) / 0.9 right
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.4444f, 1e-3f);
    world.input().SetAxis("Horizontal", -1.0f);
    world.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    world.input().SetAxis("Horizontal", -0.2f);
    Pointer({180, 150}, false);  // let go: the pad's value again, not zero
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.2f);
}

TEST_F(OnScreenControls, ASharperScreenKeepsTheLayout) {
    // 2560×1440 shows the same 720-unit canvas at two pixels a unit.
    world.scene().System<OnScreenInput>().fallbackScreenSize = {2560, 1440};
    Pointer({300, 300}, true);
    Pointer({360, 300}, true);  // 30 units right
    EXPECT_NEAR(Input::GetAxis("Horizontal"), (0.5f - 0.1f) / 0.9f, 1e-4f);
    Pointer({360, 300}, false);
    Pointer({2460, 400}, true);  // the pedal, 50 units in from the right edge
    EXPECT_TRUE(Input::GetOnScreenButton("Accelerate"));
}

TEST(DrivingControls, StickSteersAndThePedalsDriveAndBrake) {
    test::TestWorld world;
    DrivingControls controls = CreateDrivingControls(world.scene());
    ASSERT_NE(controls.root, nullptr);
    EXPECT_EQ(controls.root->name(), "VehControls");
    auto pointer = [&](Vector2 p, bool held) {
        world.input().SetMousePosition(p);
        world.input().SetKey("Mouse0", held);
        world.Step();
    };
    // The stick's centre is 150 units in and 210 up from the bottom-left corner; range 80.
    pointer({160, 210}, true);
    pointer({150 + 80, 210 + 80}, true);                                    // diagonally to the rim
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1 / std::sqrt(2.0f), 1e-4f);  // on the rim: length 1
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);  // the stick leaves the pedals' axis alone
    pointer({230, 290}, false);
    struct Case {
        Vector2 at;
        float vertical;
        const char* button;
    } cases[] = {{{1280 - 345, 105}, 1, "Throttle"}, {{1280 - 475, 105}, -1, "Brake"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        pointer(c.at, true);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical);
        EXPECT_TRUE(Input::GetOnScreenButton(c.button));
        pointer(c.at, false);
        EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    }
    // A switched-off canvas is not drawn: nothing of it is there to press.
    controls.root->GetComponent<Canvas>()->SetEnabled(false);
    pointer({1280 - 345, 105}, true);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    pointer({1280 - 345, 105}, false);
    controls.root->GetComponent<Canvas>()->SetEnabled(true);
    controls.root->SetActive(false);  // hidden: a press there is nothing
    pointer({1280 - 345, 105}, true);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

// A recorded run dragged the stick on a 1280×720 screen; its replay runs on a screen twice as
// large, where the same pointer pixels make another deflection. The replay must hand the game
// the recorded axes, not the controls' second opinion.
TEST_F(OnScreenControls, AReplayKeepsWhatTheControlsGaveTheRecordedRun) {
    auto recording = std::make_shared<InputRecording>();
    std::vector<float> recorded;
    for (float x : {156.0f, 170.0f, 180.0f, 190.0f}) {
        world.input().SetMousePosition({x, 150});
        world.input().SetKey("Mouse0", true);
        world.Step();
        const InputState& state = Input::state();
        recording->BeginFrame(1.0f / 60.0f, state.acceleration, state.mousePosition);
        state.ForEachHeld([&](InputKind k, std::string_view n) { recording->AddHeld(k, n); });
        state.ForEachAxis([&](std::string_view n, float v) { recording->AddAxis(n, v); });
        recorded.push_back(Input::GetAxis("Horizontal"));
    }
    ASSERT_GT(recorded.back(), 0.5f);
    world.scene().System<OnScreenInput>().fallbackScreenSize = {2560, 1440};
    world.scene().System<InputSystem>().channel().backend =
        std::make_shared<ReplayInput>(recording);
    for (float expected : recorded) {
        world.Step();
        EXPECT_EQ(Input::GetAxis("Horizontal"), expected);
        EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    }
}

}  // namespace
}  // namespace sawari
