// The big map of the world file: its own camera over the whole world, drawn only while the
// panel is open, with markers of its own that the other cameras do not see.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/content/GameContent.h"
#include "game/world/BigMapView.h"
#include "game/world/Layers.h"
#include "mission/MiniMapSquare.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Loads the real world file into a new world for every test, so each one starts with the panel
// closed and nothing moved.
class BigMap : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, which is why the tests use panel and
    // camera without checking them again.
    void SetUp() override {
        RegisterGameLayers();
        result = content.loader.Load(world.scene(), "world/world.json");
        ASSERT_TRUE(result.ok()) << result.Report();
        world.Step();
        panel = Find("Canvas/Big map");
        ASSERT_TRUE(panel);
        GameObject* eye = Find("Big map camera");
        ASSERT_TRUE(eye);
        camera = eye->GetComponent<Camera>();
        ASSERT_TRUE(camera);
    }
    // A path from a root object, through hidden objects too.
    GameObject* Find(const std::string& path) {
        // Only the first slash splits the path: "Canvas/Big map/Map" looks up the root "Canvas",
        // then "Big map/Map" below it. Without a slash the whole string is the root's name. Either
        // lookup failing gives null.
        const size_t slash = path.find('/');
        GameObject* root = world.scene().Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        Transform* t = root->transform().Find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    // Fires the click handler directly, with no pointer input involved. A missing object ends only
    // this helper; the calling test goes on with the failure recorded.
    void Press(const std::string& path) {
        GameObject* button = Find(path);
        ASSERT_TRUE(button) << path;
        button->GetComponent<Button>()->onClick.Invoke();
    }

    // Declared before the world, so it is destroyed after it and the loader outlives the scene it
    // filled.
    GameContent content;
    TestWorld world;
    SceneLoadResult result;
    // Both pointers are borrowed from the scene and set in SetUp.
    GameObject* panel = nullptr;
    Camera* camera = nullptr;
};

TEST_F(BigMap, OpensAndClosesWithItsButtonsAndItsCameraDrawsOnlyWhileOpen) {
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FALSE(camera->isActiveAndEnabled());
    Press("Canvas/Map button");
    world.Step();
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(camera->isActiveAndEnabled());
    // Its own picture, not the corner map's.
    Image* shown = Find("Canvas/Big map/Map")->GetComponent<Image>();
    Image* corner = Find("Canvas/Minimap")->GetComponent<Image>();
    ASSERT_TRUE(shown->texture);
    // Comparing the texture objects themselves shows that the panel displays exactly what this
    // camera draws into.
    EXPECT_EQ(shown->texture, camera->targetTexture);
    EXPECT_NE(shown->texture, corner->texture);
    EXPECT_NE(Find("Map camera")->GetComponent<Camera>()->targetTexture, camera->targetTexture);
    Press("Canvas/Big map/Close map");
    world.Step();
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FALSE(camera->isActiveAndEnabled());
    // Opening a second time shows that closing left the panel and its camera able to come back.
    Press("Canvas/Map button");
    world.Step();
    EXPECT_TRUE(camera->isActiveAndEnabled());
}

TEST_F(BigMap, ItsViewHoldsTheWholeWorldAndLittleElse) {
    Press("Canvas/Map button");
    world.Step();
    BigMapView* view = panel->GetComponent<BigMapView>();
    ASSERT_TRUE(view);
    const int size = camera->targetTexture->width();
    ASSERT_EQ(size, camera->targetTexture->height());
    // These are ground-plane corners: their y holds world z, as the loops below use it.
    const Vector2 lo = view->worldMin, hi = view->worldMax;
    // The walls of the world file, and the ground from the sea floor to over the hills.
    EXPECT_LE(lo.x, -196.0f);
    EXPECT_LE(lo.y, -196.0f);
    EXPECT_GE(hi.x, 276.0f);
    EXPECT_GE(hi.y, 236.0f);
    // The extents start inside out, so the first projected corner replaces all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (float x : {lo.x, hi.x}) {
        for (float z : {lo.y, hi.y}) {
            // Two heights over four ground corners give the eight corners of a box that must lie
            // wholly inside the view.
            for (float y : {-30.0f, 80.0f}) {
                const Vector3 s = camera->WorldToScreenPoint({x, y, z}, size, size);
                EXPECT_GE(s.x, 0.0f);
                EXPECT_LE(s.x, static_cast<float>(size));
                EXPECT_GE(s.y, 0.0f);
                EXPECT_LE(s.y, static_cast<float>(size));
                // The projected z is depth from the camera, so this pair keeps the near and far
                // planes from cutting the box.
                EXPECT_GT(s.z, camera->nearClipPlane);
                EXPECT_LT(s.z, camera->farClipPlane);
                minX = std::min(minX, s.x);
                maxX = std::max(maxX, s.x);
                minY = std::min(minY, s.y);
                maxY = std::max(maxY, s.y);
            }
        }
    }
    // North is up and east to the right, and the world fills the longer side.
    EXPECT_LT(camera->WorldToScreenPoint({lo.x, 0, 0}, size, size).x,
              camera->WorldToScreenPoint({hi.x, 0, 0}, size, size).x);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, lo.y}, size, size).y,
              camera->WorldToScreenPoint({0, 0, hi.y}, size, size).y);
    // Bounds that just met the limits above would be 472 by 432, not square, so only the longer
    // projected side has to fill the picture: over 900 pixels of a 1000-pixel one. This is what
    // fails if the camera is zoomed out too far.
    EXPECT_GT(std::max(maxX - minX, maxY - minY), 0.9f * static_cast<float>(size));
}

TEST_F(BigMap, ItsMarkersAreItsOwnAndStayOverWhatTheyMark) {
    // A culling mask has one bit per layer, at the layer's own number.
    const uint32_t bigmap = 1u << GameLayer::Bigmap, minimap = 1u << GameLayer::Minimap;
    EXPECT_TRUE(camera->cullingMask & bigmap);
    EXPECT_FALSE(camera->cullingMask & minimap);
    for (Camera* c : world.scene().System<RenderSystem>().cameras()) {
        if (c != camera) {
            EXPECT_FALSE(c->cullingMask & bigmap) << c->name();
        }
    }
    for (const char* path : {"Player/Big map marker", "Showroom place/Big map marker",
                             "Godown place/Big map marker", "Car/Big map marker"}) {
        GameObject* marker = Find(path);
        ASSERT_TRUE(marker) << path;
        EXPECT_EQ(marker->layer(), GameLayer::Bigmap) << path;
        MiniMapSquare* square = marker->GetComponent<MiniMapSquare>();
        ASSERT_TRUE(square) << path;
        // The marker must be tied to this camera, since the corner map's markers use the same
        // component with another one.
        EXPECT_EQ(square->MinimapCam.get(), &camera->transform()) << path;
    }
    // The player's marker follows it anywhere in the world, the corner map's only to its edge.
    GameObject* player = Find("Player");
    Transform& big = Find("Player/Big map marker")->transform();
    Transform& showroom = Find("Showroom place/Big map marker")->transform();
    Transform& showroomCorner = Find("Showroom place/Map marker")->transform();
    // Far from the showroom but still inside the big map's bounds, so the two maps have to treat
    // the showroom's markers differently.
    player->transform().SetPosition({200, 2, 200});
    world.Step(2);
    EXPECT_NEAR(big.position().x, 200, 0.5f);
    EXPECT_NEAR(big.position().z, 200, 0.5f);
    const Vector3 place = Find("Showroom place")->transform().position();
    EXPECT_NEAR(showroom.position().x, place.x, 1e-3f);
    EXPECT_NEAR(showroom.position().z, place.z, 1e-3f);
    // The corner map's marker is held at that map's edge near the player, so it ends up more than
    // 50 m from the place it marks. Height is left out of the distance.
    EXPECT_GT(glm::length(Vector2(showroomCorner.position().x - place.x,
                                  showroomCorner.position().z - place.z)),
              50.0f);
}

TEST_F(BigMap, TheOpenMapShowsThePlayersMarkerWhereThePlayerIs) {
    auto surface = OffscreenSurface::Create(1280, 720);
    // Only this test needs real drawing, so a machine that cannot create the surface skips it
    // instead of failing.
    if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
    Scene& scene = world.scene();
    scene.rendering = true;
    scene.System<RenderSystem>().SetSurface(surface.get());
    Press("Canvas/Map button");
    world.Step(2);
    const std::vector<uint8_t> px = ReadPixels(*surface);
    // The surface is local to this test while the world lives on in the fixture, so the render
    // system must let go of it before it is destroyed.
    scene.System<RenderSystem>().SetSurface(nullptr);
    // The panel's 600-unit picture sits at its left, 10 units in: the panel is 780 wide in the
    // middle of the 1280 × 720 canvas.
    const int size = camera->targetTexture->width();
    const Vector3 at = Find("Player/Big map marker")->transform().position();
    const Vector3 s = camera->WorldToScreenPoint(at, size, size);
    // The left edge is (1280 - 780) / 2 + 10 = 260 and the bottom edge (720 - 600) / 2 = 60. A
    // marker in the middle of the camera's picture lands at x = 260 + 300 = 560, y = 60 + 300 =
    // 360.
    const int x = 260 + static_cast<int>(s.x / static_cast<float>(size) * 600);
    const int y = 60 + static_cast<int>(s.y / static_cast<float>(size) * 600);
    // Screen y counts up from the bottom while the pixel rows run from the top, hence 719 - y: y =
    // 360 reads row 359. Each pixel takes four bytes.
    const uint8_t* p = &px[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
    // The player's marker colour (0.2, 0.6, 1), unlit.
    EXPECT_NEAR(p[0], 51, 4);
    // Channels are bytes, so 0.6 becomes 0.6 × 255 = 153; the tolerance of 4 leaves room for
    // rounding.
    EXPECT_NEAR(p[1], 153, 4);
    EXPECT_NEAR(p[2], 255, 4);
}

}  // namespace
}  // namespace sawari::test
