// The showroom visit's cut back outside happens under a dark screen, not as a jump.
#include <gtest/gtest.h>

#include "game/world/ShowroomFade.h"
#include "mission/MyPlayerScr.h"
#include "platform/packages/fade/ScreenFade.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

TEST(ShowroomFade, TheScreenDarkensJustBeforeTheVisitEnds) {
    TestWorld world;
    auto& fade = world.Spawn<ScreenFade>("Fader");
    auto& player = world.Spawn<MyPlayerScr>("Player");
    player.SetEnabled(false);  // its showroom clock is set by hand here
    auto& showroom = world.Spawn<ShowroomFade>("Showroom");
    showroom.player = &player;
    player.EnteredToShowroom = true;
    player.CurrTime = showroom.outAt - 1;  // inside, the visit under way
    world.Simulate(0.5f);
    EXPECT_EQ(fade.darkness(), 0);
    player.CurrTime = showroom.outAt;
    world.Simulate(showroom.outSeconds + 0.1f);
    EXPECT_GT(fade.darkness(), 0.95f) << "dark when the visit cuts back outside at 8 s";
}

}  // namespace
}  // namespace sawari::test
