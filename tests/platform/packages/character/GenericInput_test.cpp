/*
 * Checks that one control bound to several device names reads as a single button or a single axis.
 * Each test puts raw key, button or axis state into the test world's input and steps the world
 * before it reads the change, because presses and releases are noticed from one frame to the next.
 */
#include "platform/packages/character/GenericInput.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

TEST(GenericInput, ButtonFromAnyDeviceWithPressAndRelease) {
    test::TestWorld world;
    GenericInput boost("LeftShift", "JoyBoost", "BoostButton");
    struct Case {
        const char* what;
        std::function<void(bool)> hold;
    } devices[] = {
        {"keyboard", [&](bool on) { world.input().SetKey("LeftShift", on); }},
        {"joystick", [&](bool on) { world.input().SetButton("JoyBoost", on); }},
        {"on-screen", [&](bool on) { world.input().SetOnScreenButton("BoostButton", on); }},
    };
    // One GenericInput serves all three rows, so each pass ends released and one frame past the
    // release. A device still held here would make the next row's press count as no new press.
    for (auto& d : devices) {
        SCOPED_TRACE(d.what);
        d.hold(true);
        world.Step();
        EXPECT_TRUE(boost.GetButton());
        EXPECT_TRUE(boost.GetButtonDown());
        world.Step();
        EXPECT_TRUE(boost.GetButton());
        EXPECT_FALSE(boost.GetButtonDown());  // only the first frame
        d.hold(false);
        world.Step();
        EXPECT_FALSE(boost.GetButton());
        EXPECT_TRUE(boost.GetButtonUp());
        world.Step();
        EXPECT_FALSE(boost.GetButtonUp());
    }
}

// The down and up edges belong to the combined state, not to each device: they come when the first
// device is pressed and when the last one is let go.
TEST(GenericInput, SecondDeviceJoiningIsNoNewPress) {
    test::TestWorld world;
    GenericInput jump("LeftControl", "", "JumpButton");
    world.input().SetKey("LeftControl", true);
    world.Step();
    world.input().SetOnScreenButton("JumpButton", true);
    world.Step();
    EXPECT_FALSE(jump.GetButtonDown());
    world.input().SetKey("LeftControl", false);
    world.Step();
    EXPECT_TRUE(jump.GetButton());  // the on-screen button still holds it
    EXPECT_FALSE(jump.GetButtonUp());
}

TEST(GenericInput, NotInUseReadsAsReleased) {
    test::TestWorld world;
    GenericInput brake("Space");
    brake.useInput = false;
    world.input().SetKey("Space", true);
    // The name is set both as a key and as an axis, so each of the reads below would have
    // something to report if the switch were ignored.
    world.input().SetAxis("Space", 1);
    world.Step();
    EXPECT_FALSE(brake.GetButton());
    EXPECT_FALSE(brake.GetButtonDown());
    EXPECT_EQ(brake.GetAxis(), 0);
}

TEST(GenericInput, AxisTakesTheLargestDeflection) {
    test::TestWorld world;
    GenericInput steer("Horizontal", "LeftAnalogHorizontal", "Horizontal");
    EXPECT_EQ(steer.GetAxis(), 0);  // nothing moved yet
    world.input().SetAxis("Horizontal", 0.3f);
    world.input().SetAxis("LeftAnalogHorizontal", -0.8f);
    world.Step();
    // Size is compared without the sign, but the sign is kept: 0.8 beats 0.3, so the result is
    // -0.8. Once that stick drops to 0.1, the other axis wins with 0.3.
    EXPECT_FLOAT_EQ(steer.GetAxis(), -0.8f);
    world.input().SetAxis("LeftAnalogHorizontal", 0.1f);
    world.Step();
    EXPECT_FLOAT_EQ(steer.GetAxisRaw(), 0.3f);
}

}  // namespace
}  // namespace sawari
