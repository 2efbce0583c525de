// The showroom visit's cut back outside happens under a dark screen, not as a jump.
#include <gtest/gtest.h>

#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "game/world/ShowroomFade.h"
#include "mission/MyPlayerScr.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/render/Camera.h"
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

// Back outside at 8 s the showroom camera stays on until 11 s; the player's camera must be the
// one drawn on top then, or the player watches an empty showroom for three seconds.
TEST(ShowroomFade, BackOutsideThePlayersCameraDrawsOverTheShowroomCamera) {
    RegisterGameLayers();
    GameContent content;
    TestWorld world;
    ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
    MyPlayerScr* player = world.scene().FindObjectOfType<MyPlayerScr>(true);
    ASSERT_TRUE(player && player->PLCam && player->cam2nd);
    Camera* outside = player->PLCam->GetComponent<Camera>();
    Camera* inside = player->cam2nd->GetComponent<Camera>();
    ASSERT_TRUE(outside && inside);
    EXPECT_GT(outside->depth, inside->depth);
}

}  // namespace
}  // namespace sawari::test
