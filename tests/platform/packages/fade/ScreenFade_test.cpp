#include "platform/packages/fade/ScreenFade.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

TEST(ScreenFade, NewRequestContinuesFromPresentDarkness) {
    test::TestWorld world;
    auto& fade = world.Spawn<ScreenFade>("Fader");
    ScreenFade::FadeOut(2);
    world.Simulate(1);
    EXPECT_NEAR(fade.darkness(), 0.5f, 1e-3f);  // half of a 2 s fade
    ScreenFade::FadeIn(1);                      // back at one full fade per second
    world.Simulate(0.25f);
    EXPECT_NEAR(fade.darkness(), 0.25f, 1e-3f);
    world.Simulate(0.5f);
    EXPECT_FLOAT_EQ(fade.darkness(), 0);  // stops at clear
    EXPECT_FALSE(fade.fading());

    ScreenFade::SetFadeColor({1, 0, 0, 1});
    fade.SetDarkness(0.5f);
    EXPECT_EQ(fade.overlay(), Color(1, 0, 0, 0.5f));
    ScreenFade::FadeOut(0);  // a zero duration covers at once
    EXPECT_FLOAT_EQ(fade.darkness(), 1);
}

TEST(ScreenFade, NothingHappensWithoutAFader) {
    test::TestWorld world;
    EXPECT_EQ(ScreenFade::Find(), nullptr);
    ScreenFade::FadeOut(1);
    ScreenFade::SetFadeColor({0, 0, 0, 1});
    world.Step();
}

}  // namespace
}  // namespace sawari
