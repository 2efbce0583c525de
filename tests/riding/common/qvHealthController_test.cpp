/*
 * Checks that changing the maximum health updates the stored value and raises an event carrying
 * the requested change rather than the new maximum. A recording listener is subscribed, the change
 * is made, and then both the field and the recorded values are compared.
 */
#include "riding/common/qvHealthController.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/TestWorld.h"

namespace sawari {
namespace {

struct MaxHealthBar : Behaviour {
    std::vector<float> received;
    void OnChangeMaxHealth(float v) { received.push_back(v); }
};

TEST(qvHealthController, ChangeOfMaximumRaisesTheAmountOfTheChange) {
    struct Case {
        int start, change, expectedMax;
    } cases[] = {
        {100, 50, 150},  // grows
        {100, -30, 70},  // shrinks
        {100, -150, 0},  // kept at 0, yet the event still carries -150
        {100, 0, 100},   // no change still raises, with 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        test::TestWorld world;
        auto& health = world.Spawn<qvHealthController>("bike");
        auto& bar = world.Spawn<MaxHealthBar>("bar");
        health.maxHealth = c.start;
        // Subscribers remove before adding: one subscription whatever the repeats.
        for (int i = 0; i < 2; ++i) {
            // On the first pass nothing is subscribed yet, so removing an absent listener has to
            // be harmless.
            health.onChangeMaxHealth.RemoveListener(&bar, &MaxHealthBar::OnChangeMaxHealth);
            health.onChangeMaxHealth.AddListener(&bar, &MaxHealthBar::OnChangeMaxHealth);
        }
        health.ChangeMaxHealth(c.change);
        EXPECT_EQ(health.maxHealth, c.expectedMax);
        // Comparing the whole vector proves one call exactly: a doubled subscription would record
        // two values, a skipped event none.
        EXPECT_EQ(bar.received, std::vector<float>{float(c.change)});
    }
}

TEST(qvHealthController, CalledThroughTheBaseStillRaises) {
    test::TestWorld world;
    auto& health = world.Spawn<qvHealthController>();
    float got = 1;
    health.onChangeMaxHealth.AddListener([&](float v) { got = v; });
    // Calling through a base reference shows that the derived behaviour, event included, is
    // reached by virtual dispatch.
    HealthController& base = health;
    base.ChangeMaxHealth(-5);
    EXPECT_EQ(got, -5.0f);
    // The maximum was not set here, so 95 also pins the default at 100.
    EXPECT_EQ(health.maxHealth, 95);
}

}  // namespace
}  // namespace sawari
