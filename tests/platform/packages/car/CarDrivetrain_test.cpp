/*
 * Sets gear and engine speed on a CarDrivetrain by hand, then checks the gear that Shift picks,
 * the speed that UpdateRPM derives from the wheels and the torque left at the limit.
 */
#include "platform/packages/car/CarDrivetrain.h"

#include <gtest/gtest.h>

namespace sawari {
namespace {

TEST(CarDrivetrain, ShiftsUpAboveAndDownBelowItsEngineSpeedsAndReverseIsNegative) {
    CarDrivetrain d;
    struct Case {
        int gear;
        float rpm;
        bool reverse;
        int expected;
        const char* why;
    } cases[] = {
        {1, 5700, false, 2, "past the up-shift speed"},
        {2, 4000, false, 2, "between the two: stays"},
        {3, 2000, false, 2, "below the down-shift speed"},
        {1, 2000, false, 1, "never below first"},
        {5, 6500, false, 5, "never above the top gear"},
        {2, 3000, true, -1, "reverse asked for"},
        {-1, 3000, false, 1, "out of reverse into first"},
    };
    // One drivetrain serves all rows, so both inputs are set anew before each shift.
    for (const Case& c : cases) {
        d.gear = c.gear;
        d.rpm = c.rpm;
        d.Shift(c.reverse);
        EXPECT_EQ(d.gear, c.expected) << c.why;
    }
    d.gear = -1;
    EXPECT_LT(d.Ratio(), 0);
}

TEST(CarDrivetrain, EngineSpeedFollowsTheWheelsAndSlipsTheClutchWhenPullingAway) {
    CarDrivetrain d;
    d.gear = 2;
    d.UpdateRPM(400, 1, true);  // wheel rev/min
    // In second gear 400 wheel turns give 400 · 2.1 · 4.1 = 3444 engine turns.
    EXPECT_NEAR(d.rpm, 400 * 2.1f * 4.1f, 1);
    d.UpdateRPM(0, 1, true);  // standing, full throttle: the clutch slips at launch speed
    EXPECT_NEAR(d.rpm, d.launchRPM, 1);
    d.UpdateRPM(0, 0, true);
    EXPECT_NEAR(d.rpm, d.idleRPM, 1);
    // With false as the last argument the speed is exactly 0, even with turning wheels and full
    // throttle.
    d.UpdateRPM(400, 1, false);
    EXPECT_EQ(d.rpm, 0);
    d.rpm = d.maxRPM;
    EXPECT_EQ(d.AxleTorque(1), 0);  // the rev limiter cuts the drive
}

}  // namespace
}  // namespace sawari
