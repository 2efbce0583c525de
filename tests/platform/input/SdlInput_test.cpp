// The SDL back-end: events and a virtual game controller in, named keys and axes out. No
// window or X server: SDL's event and joystick parts run without video.
#include "platform/input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace sawari {
namespace {

SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    InputState Poll() {
        state.Advance();
        input.Poll(state);
        return state;
    }
    SdlInput input;
    InputState state;
};

TEST_F(SdlInputTest, KeysReadByNameAndMoveTheMovementAxes) {
    struct Case {
        std::vector<SDL_Scancode> held;
        float horizontal, vertical;
    } cases[] = {
        {{SDL_SCANCODE_W}, 0, 1},                      // forward
        {{SDL_SCANCODE_DOWN}, 0, -1},                  // arrows count too
        {{SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},      // opposite keys cancel
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, -1, 0},  // the same way twice stays at full
        {{}, 0, 0},                                    // released
    };
    for (const Case& c : cases) {
        for (SDL_Scancode s : c.held) input.HandleEvent(Key(s, true));
        Poll();
        EXPECT_FLOAT_EQ(state.Axis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(state.Axis("Vertical"), c.vertical);
        for (SDL_Scancode s : c.held) input.HandleEvent(Key(s, false));
    }
    input.HandleEvent(Key(SDL_SCANCODE_LSHIFT, true));
    input.HandleEvent(Key(SDL_SCANCODE_E, true));
    Poll();
    EXPECT_TRUE(state.Key("LeftShift"));
    EXPECT_TRUE(state.Key("E"));
    EXPECT_FALSE(state.Key("E", true));  // pressed this frame
    EXPECT_FALSE(state.Key("Q"));
    input.HandleEvent(Key(SDL_SCANCODE_E, false));
    Poll();
    EXPECT_FALSE(state.Key("E"));
    EXPECT_TRUE(state.Key("E", true));  // released this frame
}

TEST_F(SdlInputTest, ATapShorterThanAFrameStillReadsAsOneHeldFrame) {
    input.HandleEvent(Key(SDL_SCANCODE_E, true));
    input.HandleEvent(Key(SDL_SCANCODE_E, false));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    input.HandleEvent(click);
    click.type = SDL_MOUSEBUTTONUP;
    input.HandleEvent(click);
    Poll();
    EXPECT_TRUE(state.Key("E"));
    EXPECT_TRUE(state.Key("Mouse0"));
    Poll();
    EXPECT_FALSE(state.Key("E"));
    EXPECT_FALSE(state.Key("Mouse0"));
}

TEST_F(SdlInputTest, MouseMotionAndWheelAreDeltasOfOneFrame) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.xrel = 6;
    move.motion.yrel = -4;  // SDL counts down; up reads positive
    input.HandleEvent(move);
    input.HandleEvent(move);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    input.HandleEvent(wheel);
    Poll();
    EXPECT_FLOAT_EQ(state.Axis("Mouse X"), 1.2f);  // 12 px × 0.1
    EXPECT_FLOAT_EQ(state.Axis("Mouse Y"), 0.8f);
    EXPECT_FLOAT_EQ(state.Axis("Mouse ScrollWheel"), -0.2f);
    Poll();
    EXPECT_FLOAT_EQ(state.Axis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(state.Axis("Mouse ScrollWheel"), 0);
}

// Let go of, the pointer only moves the cursor: the look axes stay still. Held, or before the
// game ever says, the mouse looks.
TEST_F(SdlInputTest, AFreedPointerDoesNotLook) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.xrel = 10;
    move.motion.yrel = -10;
    struct Row {
        const char* what;
        int capture;  // -1 never asked, 0 let go, 1 held
        float x;
    };
    const Row rows[] = {{"never asked", -1, 1}, {"let go", 0, 0}, {"held", 1, 1}};
    for (const Row& r : rows) {
        if (r.capture >= 0) input.CapturePointer(r.capture == 1);
        input.HandleEvent(move);
        Poll();
        EXPECT_FLOAT_EQ(state.Axis("Mouse X"), r.x) << r.what;
        EXPECT_FLOAT_EQ(state.Axis("Mouse Y"), r.x) << r.what;
    }
}

TEST_F(SdlInputTest, TiltKeysLeanTheDeviceAwayFromFlat) {
    Poll();
    EXPECT_EQ(state.acceleration, Vector3(0, -1, 0));
    input.HandleEvent(Key(SDL_SCANCODE_I, true));  // forward
    input.HandleEvent(Key(SDL_SCANCODE_L, true));  // right
    Poll();
    EXPECT_FLOAT_EQ(state.acceleration.x, input.tiltRange);
    EXPECT_FLOAT_EQ(state.acceleration.y, -1 - input.tiltRange);
}

TEST_F(SdlInputTest, VirtualGameControllerMovesTheNamedAxesAndButtons) {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    // Virtual controllers map axis i to controller axis i and button i to button i.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTX, -16384);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTY, 1000);  // inside dead zone
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    Poll();
    ASSERT_EQ(input.controllerCount(), 1);
    EXPECT_NEAR(state.Axis("LeftAnalogHorizontal"), 1, 1e-3);
    EXPECT_NEAR(state.Axis("LeftAnalogVertical"), 1, 1e-3);
    EXPECT_NEAR(state.Axis("RightAnalogHorizontal"), -0.5f, 1e-3);
    EXPECT_EQ(state.Axis("RightAnalogVertical"), 0);
    // The stick drives the movement axes when the keys are idle.
    EXPECT_NEAR(state.Axis("Horizontal"), 1, 1e-3);
    EXPECT_NEAR(state.Axis("Vertical"), 1, 1e-3);
    EXPECT_TRUE(state.Button("A"));
    EXPECT_FALSE(state.Button("B"));
    // The right stick tilts the device too.
    EXPECT_NEAR(state.acceleration.x, -0.5f * input.tiltRange, 1e-3);

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    Poll();
    EXPECT_EQ(state.Axis("LeftAnalogHorizontal"), 0);
    EXPECT_FALSE(state.Button("A"));
    EXPECT_TRUE(state.Button("A", true));
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
}

// A name bound to another key reads that key; its old key no longer does it; reset restores.
TEST_F(SdlInputTest, ARebindingMovesTheNameToTheNewKeyAndResetBringsItBack) {
    struct Case {
        const char* name;
        const char* to;
        SDL_Scancode oldKey, newKey;
    } cases[] = {
        {"Space", "J", SDL_SCANCODE_SPACE, SDL_SCANCODE_J},
        {"E", "F", SDL_SCANCODE_E, SDL_SCANCODE_F},
        {"LeftShift", "RightShift", SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT},
        {"W", "T", SDL_SCANCODE_W, SDL_SCANCODE_T},  // the movement axis follows too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input.bindings.BindKey(c.name, c.to);
        input.HandleEvent(Key(c.oldKey, true));
        Poll();
        EXPECT_FALSE(state.Key(c.name)) << "the old key";
        if (std::string_view(c.name) == "W") {
            EXPECT_EQ(state.Axis("Vertical"), 0);
        }
        input.HandleEvent(Key(c.oldKey, false));
        input.HandleEvent(Key(c.newKey, true));
        Poll();
        EXPECT_TRUE(state.Key(c.name)) << "the new key";
        if (std::string_view(c.name) == "W") {
            EXPECT_EQ(state.Axis("Vertical"), 1);
        }
        input.HandleEvent(Key(c.newKey, false));
        input.bindings.Reset();
        input.HandleEvent(Key(c.oldKey, true));
        Poll();
        EXPECT_TRUE(state.Key(c.name)) << "the old key after the reset";
        input.HandleEvent(Key(c.oldKey, false));
        Poll();
    }
    // The menu learns which key was pressed, once.
    input.HandleEvent(Key(SDL_SCANCODE_G, true));
    EXPECT_EQ(input.TakePressedKey(), "G");
    EXPECT_EQ(input.TakePressedKey(), "");
}

TEST_F(SdlInputTest, ARebindingMovesAPadButton) {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    input.bindings.BindPad("A", "Y");
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    Poll();
    EXPECT_FALSE(state.Button("A"));
    EXPECT_FALSE(state.Button("Jump"));
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 1);
    Poll();
    EXPECT_TRUE(state.Button("A"));
    EXPECT_TRUE(state.Button("Jump"));
    EXPECT_EQ(input.TakePressedPadButton(), "Y");
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 0);
    input.bindings.Reset();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    Poll();
    EXPECT_TRUE(state.Button("A"));
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
}

// A binding made for one mode holds while the input is in that mode only, and wins there over
// a plain binding, which holds in every other mode.
TEST_F(SdlInputTest, AModesBindingReadsInThatModeOnly) {
    input.bindings.BindKey("Space", "J", "Car");
    input.bindings.BindKey("E", "F");
    input.bindings.BindKey("E", "G", "Boat");
    struct Case {
        const char* mode;
        const char* name;
        SDL_Scancode reads, doesNot;
    } cases[] = {
        {"Car", "Space", SDL_SCANCODE_J, SDL_SCANCODE_SPACE},
        {"OnFoot", "Space", SDL_SCANCODE_SPACE, SDL_SCANCODE_J},
        {"", "Space", SDL_SCANCODE_SPACE, SDL_SCANCODE_J},
        {"Car", "E", SDL_SCANCODE_F, SDL_SCANCODE_E},
        {"Boat", "E", SDL_SCANCODE_G, SDL_SCANCODE_F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.name);
        input.SetBindingMode(c.mode);
        input.HandleEvent(Key(c.reads, true));
        Poll();
        EXPECT_TRUE(state.Key(c.name));
        input.HandleEvent(Key(c.reads, false));
        input.HandleEvent(Key(c.doesNot, true));
        Poll();
        EXPECT_FALSE(state.Key(c.name));
        input.HandleEvent(Key(c.doesNot, false));
        Poll();
    }
}

// Sticks and triggers bound to each other swap what they do; the inverted look stick turns the
// view the other way but leaves the tilt it gives the boat alone.
TEST_F(SdlInputTest, ThePadsSticksAndTriggersAreRebound) {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    Poll();  // the controller opened at rest, so the trigger reads its first push
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTY, -32768);  // pushed up
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    struct Case {
        const char* what;
        bool swapSticks, swapTriggers, invert;
        float moveX, lookX, lookY, leftTrigger, rightTrigger, tiltY;
    } cases[] = {
        {"as they are", false, false, false, 1, 0, 1, 1, 0, -1},
        {"sticks swapped", true, false, false, 0, 1, 0, 1, 0, 0},
        {"triggers swapped", false, true, false, 1, 0, 1, 0, 1, -1},
        {"look inverted", false, false, true, 1, 0, -1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.bindings.Reset();
        if (c.swapSticks) {
            input.bindings.BindPad("LeftStick", "RightStick");
            input.bindings.BindPad("RightStick", "LeftStick");
        }
        if (c.swapTriggers) {
            input.bindings.BindPad("LeftTrigger", "RightTrigger");
            input.bindings.BindPad("RightTrigger", "LeftTrigger");
        }
        input.bindings.invertPadLook = c.invert;
        Poll();
        EXPECT_NEAR(state.Axis("LeftAnalogHorizontal"), c.moveX, 1e-3);
        EXPECT_NEAR(state.Axis("Horizontal"), c.moveX, 1e-3);
        EXPECT_NEAR(state.Axis("RightAnalogHorizontal"), c.lookX, 1e-3);
        EXPECT_NEAR(state.Axis("RightAnalogVertical"), c.lookY, 1e-3);
        EXPECT_NEAR(state.Axis("LeftTrigger"), c.leftTrigger, 1e-3);
        EXPECT_NEAR(state.Axis("RightTrigger"), c.rightTrigger, 1e-3);
        EXPECT_NEAR(state.acceleration.y, -1 + c.tiltY * input.tiltRange, 1e-3);
    }
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
}

}  // namespace
}  // namespace sawari
