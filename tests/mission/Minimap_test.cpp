/*
 * Checks where a minimap marker ends up as its parent place and the map camera move, how the
 * camera follows a player, and how the big map is shown and hidden. The fixture hangs the marker
 * 20 m above the place and links it to the camera; tests then set positions and step the world so
 * that the scripts can react before anything is read.
 */
#include <gtest/gtest.h>

#include "mission/MiniMapSquare.h"
#include "mission/mapcam.h"
#include "mission/mapsys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/Expect.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class Minimap : public ::testing::Test {
protected:
    Minimap() {
        marker.transform().SetLocalPosition({0, 20, 0});
        square.MinimapCam = &camera.transform();
        square.MinimapSize = 100;
    }
    // Declaration order matters: the world must exist before the objects it creates, the place
    // before its child marker, and the marker before the component added to it.
    test::TestWorld world;
    GameObject& camera = world.Create("MapCamera");
    GameObject& place = world.Create("Showroom");
    GameObject& marker = world.Create("Marker", &place.transform());
    MiniMapSquare& square = marker.AddComponent<MiniMapSquare>();
};

TEST_F(Minimap, AFarPlaceSitsOnTheEdgeInItsDirectionAndComesBackWhenNear) {
    place.transform().SetPosition({300, 0, 0});
    world.Step();
    // MinimapSize acts as a half-width measured from the camera on each axis, so x = 300 is held
    // at 100 while the marker's height of 20 is kept.
    test::ExpectVec(marker.transform().position(), {100, 20, 0});
    // Diagonally out in both axes: the corner of the square.
    place.transform().SetPosition({-250, 0, 400});
    world.Step();
    test::ExpectVec(marker.transform().position(), {-100, 20, 100});
    camera.transform().SetPosition({-200, 50, 380});  // within 100 m now
    world.Step();
    // The place is now offset from the camera by -50 in x and 20 in z, both under 100, so the
    // marker returns to the place's own x and z.
    test::ExpectVec(marker.transform().position(), {-250, 20, 400});
}

TEST_F(Minimap, AMarkerInsideTheSquareStaysExactlyOverItsParentAtItsOwnHeight) {
    place.transform().SetPosition({40, 3, -70});  // the marker, 20 m up, is now at 23 m
    world.Step();
    EXPECT_EQ(marker.transform().position(), Vector3(40, 23, -70));
}

TEST_F(Minimap, TheMapCameraHangsFiftyMetresAboveThePlayerOneStepBehindAtMost) {
    GameObject& player = world.Create("Player");
    auto& cam = camera.AddComponent<mapcam>();
    cam.followTransform = &player.transform();
    camera.transform().SetEulerAngles({90, 0, 0});
    world.Step(2);  // the first physics step
    for (int i = 0; i < 60; ++i) {
        Vector3 before = player.transform().position();
        player.transform().SetPosition(before + Vector3(0.5f, 0, 0.25f));  // 30 m/s
        world.Step();
        // Physics steps run at 50 Hz, frames at 60: the camera holds the pose of the last step.
        float lag = Vec3::Distance(camera.transform().position() - Vector3(0, 50, 0),
                                   player.transform().position());
        // One frame moves the player about 0.56 m, the square root of 0.5² + 0.25², and the camera
        // may trail by no more than that plus rounding.
        EXPECT_LE(lag, Vec3::Magnitude(Vector3(0.5f, 0, 0.25f)) + 1e-4f) << i;
    }
    test::ExpectVec(Quat::EulerAngles(camera.transform().rotation()), {90, 0, 0}, 1e-3f);
}

TEST_F(Minimap, TheBigMapOpensAndCloses) {
    GameObject& big = world.Create("BigMap");
    big.SetActive(false);
    auto& sys = world.Spawn<mapsys>();
    sys.bigmap = &big;
    // No step follows either call, so the switch has to happen inside the call itself.
    sys.OpenBigmap();
    EXPECT_TRUE(big.activeSelf());
    sys.CloseBigmap();
    EXPECT_FALSE(big.activeSelf());
}

}  // namespace
}  // namespace sawari
