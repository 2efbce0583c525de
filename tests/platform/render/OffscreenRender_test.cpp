// Draws small scenes offscreen (EGL surfaceless, no X server) and reads the pixels back.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scene.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/ScreenOverlay.h"
#include "platform/render/text/TextTextureCache.h"

namespace sawari {
namespace {

struct Pixel {
    int r, g, b;
};

class OffscreenRender : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 120;

    void SetUp() override {
        surface = OffscreenSurface::Create(kWidth, kHeight);
        if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
        scene = std::make_unique<Scene>();
        scene->rendering = true;
        scene->System<RenderSystem>().SetSurface(surface.get());
    }
    void TearDown() override {
        scene.reset();
        surface.reset();
    }

    Camera& AddCamera(const char* name, const Vector3& at, const Vector3& lookAt, float depth = 0) {
        GameObject& g = scene->CreateObject(name);
        g.transform().SetPosition(at);
        g.transform().LookAt(lookAt);
        Camera& c = g.AddComponent<Camera>();
        c.depth = depth;
        c.backgroundColor = {0, 0, 1, 1};
        return c;
    }
    GameObject& AddBox(const char* name, const Vector3& at, const Color& color, bool unlit) {
        GameObject& g = scene->CreateObject(name);
        g.transform().SetPosition(at);
        g.AddComponent<MeshFilter>(Meshes::Box());
        MeshRenderer& r = g.AddComponent<MeshRenderer>();
        r.material.color = color;
        r.material.unlit = unlit;
        return g;
    }
    std::vector<uint8_t> Frame() {
        scene->Step(1);
        return ReadPixels(*surface);
    }
    static Pixel At(const std::vector<uint8_t>& px, int x, int y) {
        const uint8_t* p = &px[(static_cast<size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static Pixel Centre(const std::vector<uint8_t>& px) { return At(px, kWidth / 2, kHeight / 2); }
    // Where a world point shows: screen y counts from the bottom, the pixel rows from the top.
    static Pixel AtWorld(const std::vector<uint8_t>& px, const Camera& eye, const Vector3& world) {
        Vector3 s = eye.WorldToScreenPoint(world, kWidth, kHeight);
        return At(px, static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }

    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<Scene> scene;
};

TEST_F(OffscreenRender, CentrePixelShowsTheBoxColour) {
    AddCamera("Eye", {0, 0, -4}, {0, 0, 0});
    AddBox("Box", {0, 0, 0}, {1, 0.5f, 0, 1}, true);
    Pixel p = Centre(Frame());
    EXPECT_NEAR(p.r, 255, 2);
    EXPECT_NEAR(p.g, 128, 2);
    EXPECT_NEAR(p.b, 0, 2);
    // The corner is background.
    Pixel corner = At(ReadPixels(*surface), 2, 2);
    EXPECT_EQ(corner.b, 255);
    EXPECT_EQ(corner.r, 0);
}

TEST_F(OffscreenRender, SunLightsTheFaceTowardItAndLeavesTheOtherInShade) {
    // Looking along +Z at a white box; the sun shines from the camera's left (−X).
    AddCamera("Eye", {0, 0, -4}, {0, 0, 0});
    AddBox("Box", {0, 0, 0}, Color::White(), false);
    GameObject& sun = scene->CreateObject("Sun");
    sun.transform().LookAt({1, 0, 0});  // light travels toward +X
    Light& l = sun.AddComponent<Light>();
    l.type = LightType::Directional;
    scene->System<RenderSystem>().fog = false;
    // Turned 45 degrees about Y, the box shows its −X face on the left half of the screen.
    scene->Find("Box")->transform().SetEulerAngles({0, 45, 0});
    auto px = Frame();
    Pixel left = At(px, kWidth / 2 - 10, kHeight / 2);
    Pixel right = At(px, kWidth / 2 + 10, kHeight / 2);
    EXPECT_GT(left.r, right.r + 60);
    EXPECT_GT(right.r, 0);  // ambient still shows the shaded face
}

TEST_F(OffscreenRender, SunShadowFallsBehindACasterAndFollowsItWhenItMoves) {
    // Looking down on a white ground; the sun shines down at 45 degrees toward +X, so a box
    // floating 1.5 m up darkens the ground 1.5 m further along +X.
    Camera& eye = AddCamera("Eye", {0, 12, -0.5f}, {0, 0, 0});
    GameObject& ground = scene->CreateObject("Ground");
    ground.AddComponent<MeshFilter>(Meshes::Plane(20, 20));
    ground.AddComponent<MeshRenderer>().material.color = Color::White();
    GameObject& box = AddBox("Box", {-2, 1.5f, 0}, Color::White(), false);
    GameObject& sun = scene->CreateObject("Sun");
    sun.transform().LookAt({1, -1, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = true;
    scene->System<RenderSystem>().fog = false;
    auto brightness = [&](const std::vector<uint8_t>& px, const Vector3& world) {
        return AtWorld(px, eye, world).r;
    };
    const Vector3 first(-0.5f, 0, 0), second(3.5f, 0, 0), open(0, 0, 3);
    auto px = Frame();
    EXPECT_LT(brightness(px, first), brightness(px, open) - 40);
    EXPECT_NEAR(brightness(px, second), brightness(px, open), 3);
    // Moved 4 m along +X, the box takes its shadow with it; a still frame keeps it there.
    box.transform().SetPosition({2, 1.5f, 0});
    for (int frame = 0; frame < 2; ++frame) {
        px = Frame();
        EXPECT_NEAR(brightness(px, first), brightness(px, open), 3) << "frame " << frame;
        EXPECT_LT(brightness(px, second), brightness(px, open) - 40) << "frame " << frame;
    }
}

TEST_F(OffscreenRender, PointAndSpotLightsBrightenOnlyWhatTheyReach) {
    // Looking down on a white ground lit by nothing but a dim ambient and two lamps.
    Camera& eye = AddCamera("Eye", {0, 12, -0.5f}, {0, 0, 0});
    GameObject& ground = scene->CreateObject("Ground");
    ground.AddComponent<MeshFilter>(Meshes::Plane(20, 20));
    ground.AddComponent<MeshRenderer>().material.color = Color::White();
    RenderSystem& render = scene->System<RenderSystem>();
    render.fog = false;
    render.ambientColor = {0.1f, 0.1f, 0.1f, 1};
    GameObject& bulb = scene->CreateObject("Bulb");
    bulb.transform().SetPosition({-3, 1, 2});  // off the middle row: a flipped rect misses it
    Light& point = bulb.AddComponent<Light>();
    point.range = 2.5f;
    GameObject& lamp = scene->CreateObject("Lamp");
    lamp.transform().SetPosition({3, 2, 0});
    lamp.transform().LookAt({3, 0, 0});
    Light& spot = lamp.AddComponent<Light>();
    spot.type = LightType::Spot;
    spot.spotAngle = 30;
    spot.range = 6;
    auto brightness = [&](const std::vector<uint8_t>& px, const Vector3& world) {
        return AtWorld(px, eye, world).r;
    };
    auto px = Frame();
    const int dark = brightness(px, {0, 0, 3});
    EXPECT_LT(dark, 40);
    EXPECT_GT(brightness(px, {-3, 0, 2}), dark + 60);     // under the bulb
    EXPECT_GT(brightness(px, {-3, 0, 3.5f}), dark + 5);   // near the rim of its reach
    EXPECT_NEAR(brightness(px, {-3, 0, 6}), dark, 3);     // past its range
    EXPECT_GT(brightness(px, {3, 0, 0}), dark + 60);      // inside the cone
    EXPECT_NEAR(brightness(px, {3, 0, -1.5f}), dark, 3);  // in range, outside the cone
    // Switched off, the lamps light nothing.
    point.SetEnabled(false);
    spot.intensity = 0;
    px = Frame();
    EXPECT_NEAR(brightness(px, {-3, 0, 2}), dark, 3);
    EXPECT_NEAR(brightness(px, {3, 0, 0}), dark, 3);
}

// Without a sun the sky lights what faces up more than what faces sideways, and the ground
// lights what faces down least: boxes read as solid even in shade.
TEST_F(OffscreenRender, AmbientLightComesFromTheSkyMoreThanFromTheGround) {
    Camera& eye = AddCamera("Eye", {0, 0, -6}, {0, 0, 0});
    RenderSystem& render = scene->System<RenderSystem>();
    render.fog = false;
    render.ambientColor = {0.5f, 0.5f, 0.5f, 1};
    GameObject& box = scene->CreateObject("Box");
    box.AddComponent<MeshFilter>(Meshes::Box({2, 2, 2}));
    box.AddComponent<MeshRenderer>().material.color = Color::White();
    // Look at the box from above, from the side and from below.
    auto seen = [&](const Vector3& from) {
        eye.transform().SetPosition(from);
        eye.transform().LookAt(Vector3(0, 0, 0),
                               std::fabs(from.y) > 1 ? Vector3(0, 0, 1) : Vector3(0, 1, 0));
        return AtWorld(Frame(), eye, from * (1.0f / glm::length(from))).r;
    };
    const int top = seen({0, 6, 0});
    const int wall = seen({0, 0, -6});
    const int under = seen({0, -6, 0});
    EXPECT_GT(top, wall + 10);
    EXPECT_GT(wall, under + 10);
}

// Under a full sun a lamp adds only a little (a headlight at noon does not bleach the grass);
// with the sun down to a glow it lights the ground as strongly as ever.
TEST_F(OffscreenRender, LampsGiveWayToTheSunInDaylight) {
    Camera& eye = AddCamera("Eye", {0, 12, -0.5f}, {0, 0, 0});
    GameObject& ground = scene->CreateObject("Ground");
    ground.AddComponent<MeshFilter>(Meshes::Plane(20, 20));
    ground.AddComponent<MeshRenderer>().material.color = {0.45f, 0.45f, 0.45f, 1};
    RenderSystem& render = scene->System<RenderSystem>();
    render.fog = false;
    render.ambientColor = {0.1f, 0.1f, 0.1f, 1};
    GameObject& sunObject = scene->CreateObject("Sun");
    sunObject.transform().SetEulerAngles({90, 0, 0});
    Light& sun = sunObject.AddComponent<Light>();
    sun.type = LightType::Directional;
    GameObject& bulb = scene->CreateObject("Bulb");
    bulb.transform().SetPosition({-3, 1, 2});
    Light& lamp = bulb.AddComponent<Light>();
    lamp.range = 2.5f;
    lamp.intensity = 3;
    auto lift = [&](float sunIntensity) {
        sun.intensity = sunIntensity;
        const auto px = Frame();
        return AtWorld(px, eye, {-3, 0, 2}).r - AtWorld(px, eye, {3, 0, 2}).r;
    };
    const int noon = lift(1.0f);
    const int dusk = lift(0.05f);
    EXPECT_GT(noon, 5) << "the lamp still shows";
    EXPECT_LT(noon, 60) << "but does not wash the ground out";
    EXPECT_GT(dusk, noon * 2);
    // Without a sun at all the lamps are as strong as they are made.
    sun.SetEnabled(false);
    const auto px = Frame();
    EXPECT_GT(AtWorld(px, eye, {-3, 0, 2}).r - AtWorld(px, eye, {3, 0, 2}).r, dusk - 3);
}

TEST_F(OffscreenRender, EachObjectIsLitByTheLampsThatReachItInTheirOwnColour) {
    // Two white boxes, a red lamp beside the left one and a green lamp beside the right one,
    // each too short to reach the other box; the middle box is reached by neither.
    Camera& eye = AddCamera("Eye", {0, 0, -8}, {0, 0, 0});
    RenderSystem& render = scene->System<RenderSystem>();
    render.fog = false;
    render.ambientColor = {0.1f, 0.1f, 0.1f, 1};
    GameObject& left = AddBox("Left", {-2.5f, 0, 0}, Color::White(), false);
    GameObject& middle = AddBox("Middle", {0, 0, 0}, Color::White(), false);
    GameObject& right = AddBox("Right", {2.5f, 0, 0}, Color::White(), false);
    auto lamp = [&](const char* name, const Vector3& at, const Color& color) {
        GameObject& g = scene->CreateObject(name);
        g.transform().SetPosition(at);
        Light& l = g.AddComponent<Light>();
        l.color = color;
        l.intensity = 2;
        l.range = 1.4f;
        return &l;
    };
    lamp("Red", {-2.5f, 0, -1}, {1, 0, 0, 1});
    lamp("Green", {2.5f, 0, -1}, {0, 1, 0, 1});
    auto px = Frame();
    auto centreOf = [&](GameObject& g) { return AtWorld(px, eye, g.transform().position()); };
    Pixel l = centreOf(left), m = centreOf(middle), r = centreOf(right);
    EXPECT_GT(l.r, m.r + 60);
    EXPECT_NEAR(l.g, m.g, 3);
    EXPECT_GT(r.g, m.g + 60);
    EXPECT_NEAR(r.r, m.r, 3);
    EXPECT_LT(m.r, 40);
}

TEST_F(OffscreenRender, AGlossySurfaceShowsTheSunsHighlightWhereItMirrorsTheSun) {
    // The eye looks down at 45 degrees on a grey ground; the sun faces it from beyond, so the
    // ground mirrors the sun at the middle of the picture.
    Camera& eye = AddCamera("Eye", {0, 4, -4}, {0, 0, 0});
    GameObject& ground = scene->CreateObject("Ground");
    ground.AddComponent<MeshFilter>(Meshes::Plane(40, 40));
    MeshRenderer& r = ground.AddComponent<MeshRenderer>();
    r.material.color = {0.3f, 0.3f, 0.3f, 1};
    GameObject& sun = scene->CreateObject("Sun");
    sun.transform().LookAt({0, -1, -1});  // light travels down toward the eye
    sun.AddComponent<Light>().type = LightType::Directional;
    scene->System<RenderSystem>().fog = false;
    const Vector3 mirror(0, 0, 0), aside(6, 0, 8);
    struct Case {
        float specular, smoothness;
        bool highlight;
    };
    const Case cases[] = {{0, 0.5f, false}, {0.6f, 0.6f, true}, {0.6f, 0.9f, true}};
    auto matt = Frame();
    const int baseMirror = AtWorld(matt, eye, mirror).r, baseAside = AtWorld(matt, eye, aside).r;
    for (const Case& c : cases) {
        r.material.specular = c.specular;
        r.material.smoothness = c.smoothness;
        for (bool shadows : {false, true}) {
            sun.GetComponent<Light>()->shadows = shadows;
            auto px = Frame();
            const int atMirror = AtWorld(px, eye, mirror).r;
            if (c.highlight) {
                EXPECT_GT(atMirror, baseMirror + 40) << c.specular << " " << c.smoothness;
                // Away from the mirrored sun it gains only the sky it mirrors, far less.
                EXPECT_LT(AtWorld(px, eye, aside).r - baseAside, (atMirror - baseMirror) / 2)
                    << c.smoothness;
            } else {
                EXPECT_NEAR(atMirror, baseMirror, 2);
            }
        }
    }
}

TEST_F(OffscreenRender, FogTurnsDistantSurfacesToTheFogColour) {
    Camera& eye = AddCamera("Eye", {0, 0, 0}, {0, 0, 1});
    GameObject& nearBox = AddBox("Near", {-1, 0, 6}, Color::White(), false);
    GameObject& farBox = AddBox("Far", {1, 0, 6}, Color::White(), false);
    RenderSystem& render = scene->System<RenderSystem>();
    render.fogColor = {1, 0, 0, 1};
    render.fogDensity = 0.04f;
    GameObject& sun = scene->CreateObject("Sun");
    sun.transform().LookAt({0, 0, 1});  // from behind the camera
    sun.AddComponent<Light>().type = LightType::Directional;
    auto centreOf = [&](const std::vector<uint8_t>& px, GameObject& g) {
        return AtWorld(px, eye, g.transform().position());
    };
    // Same size on screen, ten times as far: exp(-(0.04 × 55)²) of its own colour is left.
    farBox.transform().SetPosition({10, 0, 60});
    farBox.transform().SetLocalScale(Vector3(10));
    auto px = Frame();
    Pixel near = centreOf(px, nearBox), far = centreOf(px, farBox);
    EXPECT_LT(far.g, 20);  // almost all fog
    EXPECT_GT(far.r, 240);
    render.fog = false;
    px = Frame();
    EXPECT_NEAR(centreOf(px, farBox).g, centreOf(px, nearBox).g, 4);
    // Near, mostly its own colour: exp(-(0.04 × 6)²) of it is left, and white in the sun is
    // bright (the tone curve keeps it off pure white).
    const Pixel own = centreOf(px, nearBox);
    EXPECT_GT(own.g, 200);
    EXPECT_GT(near.g, own.g * 0.9);
}

TEST_F(OffscreenRender, HiddenObjectsDisabledRenderersAndCulledLayersAreNotDrawn) {
    Camera& cam = AddCamera("Eye", {0, 0, -4}, {0, 0, 0});
    GameObject& box = AddBox("Box", {0, 0, 0}, Color::Red(), true);
    ASSERT_EQ(Centre(Frame()).r, 255);

    box.SetActive(false);  // hidden object
    EXPECT_EQ(Centre(Frame()).b, 255);
    box.SetActive(true);
    box.GetComponent<MeshRenderer>()->SetEnabled(false);  // renderer switched off
    EXPECT_EQ(Centre(Frame()).b, 255);
    box.GetComponent<MeshRenderer>()->SetEnabled(true);
    box.SetLayer(5);
    cam.cullingMask = ~(1u << 5);  // the camera skips layer 5
    EXPECT_EQ(Centre(Frame()).b, 255);
    cam.cullingMask = ~0u;
    EXPECT_EQ(Centre(Frame()).r, 255);
    EXPECT_EQ(scene->System<RenderSystem>().drawnObjects(), 1);
    // Behind the camera and off to the side: outside the view, skipped before drawing.
    AddBox("Behind", {0, 0, -10}, Color::Green(), true);
    AddBox("Aside", {40, 0, 0}, Color::Green(), true);
    Frame();
    EXPECT_EQ(scene->System<RenderSystem>().drawnObjects(), 1);
}

TEST_F(OffscreenRender, APartBeyondItsMaxDistanceIsNeitherDrawnNorCastsAShadow) {
    // A 4 m box on the view axis; its bounding sphere reaches 3.5 m nearer than its centre.
    AddCamera("Eye", {0, 0, 0}, {0, 0, 1});
    GameObject& box = AddBox("Box", {0, 0, 0}, Color::Red(), true);
    box.transform().SetLocalScale(Vector3(4));
    MeshRenderer& r = *box.GetComponent<MeshRenderer>();
    struct Case {
        float centre, maxDistance;
        bool drawn;
    };
    const Case cases[] = {
        {60, 0, true},    // no limit
        {40, 50, true},   // well inside
        {52, 50, true},   // centre beyond, nearer side inside: still drawn
        {54, 50, false},  // all of it beyond
        {200, 50, false},
    };
    for (const Case& c : cases) {
        box.transform().SetPosition({0, 0, c.centre});
        r.maxDistance = c.maxDistance;
        const Pixel p = Centre(Frame());
        EXPECT_EQ(p.r == 255 && p.b == 0, c.drawn)
            << "centre " << c.centre << " m, max " << c.maxDistance << " m";
    }
    // Out of reach, its shadow goes too: the ground under the sun stays lit.
    scene->Find("Eye")->SetActive(false);
    Camera& top = AddCamera("Top", {0, 12, -0.5f}, {0, 0, 0});
    GameObject& ground = scene->CreateObject("Ground");
    ground.AddComponent<MeshFilter>(Meshes::Plane(20, 20));
    ground.AddComponent<MeshRenderer>().material.color = Color::White();
    box.transform().SetPosition({-2, 1.5f, 0});
    box.transform().SetLocalScale(Vector3(1));
    r.material.unlit = false;
    GameObject& sun = scene->CreateObject("Sun");
    sun.transform().LookAt({1, -1, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = true;
    scene->System<RenderSystem>().fog = false;
    const Vector3 shade(-0.5f, 0, 0), open(0, 0, 3);
    r.maxDistance = 0;
    auto px = Frame();
    ASSERT_LT(AtWorld(px, top, shade).r, AtWorld(px, top, open).r - 40);
    r.maxDistance = 5;  // the box is some 10 m from the eye
    px = Frame();
    EXPECT_NEAR(AtWorld(px, top, shade).r, AtWorld(px, top, open).r, 3);
}

TEST_F(OffscreenRender, HighestDepthEnabledCameraIsShownAndSwitchingChangesThePicture) {
    AddBox("Red", {0, 0, 0}, Color::Red(), true);
    AddBox("Green", {10, 0, 0}, Color::Green(), true);
    Camera& onRed = AddCamera("OnRed", {0, 0, -4}, {0, 0, 0}, 1);
    Camera& onGreen = AddCamera("OnGreen", {10, 0, -4}, {10, 0, 0}, 0);
    onGreen.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &onGreen);
    EXPECT_EQ(Centre(Frame()).r, 255);  // depth 1 wins
    onGreen.depth = 2;
    EXPECT_EQ(Centre(Frame()).g, 255);
    onGreen.SetEnabled(false);  // a disabled camera is never the active one
    EXPECT_EQ(Centre(Frame()).r, 255);
    EXPECT_EQ(Camera::main(), nullptr);
    onRed.gameObject().SetActive(false);
    onGreen.SetEnabled(true);
    EXPECT_EQ(Centre(Frame()).g, 255);
}

TEST_F(OffscreenRender, SurfacesShowOnlyTheirFrontFace) {
    // A plane faces +Y: seen from above it is drawn, from below it is culled.
    GameObject& plane = scene->CreateObject("Plane");
    plane.AddComponent<MeshFilter>(Meshes::Plane(4, 4));
    plane.AddComponent<MeshRenderer>().material.unlit = true;
    Camera& cam = AddCamera("Eye", {0, 3, -0.01f}, {0, 0, 0});
    EXPECT_EQ(Centre(Frame()).r, 255);
    cam.transform().SetPosition({0, -3, -0.01f});
    cam.transform().LookAt(Vector3(0, 0, 0));
    EXPECT_EQ(Centre(Frame()).r, 0);
    // Mirrored by a negative scale, the plane now faces down.
    plane.transform().SetLocalScale({1, -1, 1});
    EXPECT_EQ(Centre(Frame()).r, 255);
}

TEST_F(OffscreenRender, DynamicMeshWithVertexAlphaBlendsAndRedrawsWhenRebuilt) {
    // A quad facing the camera (clockwise seen from −Z), white with vertex alpha 0.5, over
    // the blue background: half white, half blue.
    AddCamera("Eye", {0, 0, -4}, {0, 0, 0});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetColors(std::vector<Color>(4, Color{1, 1, 1, 0.5f}));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    GameObject& g = scene->CreateObject("Mark");
    g.AddComponent<MeshFilter>(mesh);
    MeshRenderer& r = g.AddComponent<MeshRenderer>();
    r.material.vertexColors = true;
    r.material.unlit = true;
    r.material.transparent = true;
    Pixel p = Centre(Frame());
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.b, 255, 1);
    // Rebuilt with opaque red vertices: the next frame shows them.
    mesh->SetColors(std::vector<Color>(4, Color::Red()));
    p = Centre(Frame());
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.b, 0);
    // An invalid rebuild (an index past the end) draws nothing rather than crashing.
    mesh->SetTriangles({0, 1, 7});
    EXPECT_EQ(Centre(Frame()).b, 255);
}

TEST_F(OffscreenRender, ParticlesAndFlaresShowAsCameraFacingGlows) {
    AddCamera("Eye", {0, 0, -4}, {0, 0, 0});
    GameObject& g = scene->CreateObject("Puff");
    ParticleSystem& ps = g.AddComponent<ParticleSystem>();
    ps.main.startSpeed = MinMaxCurve(0.0f);
    ps.main.startSize = MinMaxCurve(2.0f);
    ps.main.startColor = Color::Red();
    ps.shape.type = ParticleSystem::ShapeType::None;
    ps.emission.enabled = false;
    ps.Emit(1);
    Pixel p = Centre(Frame());
    EXPECT_GT(p.r, 200);
    EXPECT_LT(p.b, 60);
    ps.Clear();
    EXPECT_EQ(Centre(Frame()).b, 255);
    // A green flare adds light over the background; at brightness 0 it is gone.
    LensFlare& flare = scene->CreateObject("Flare").AddComponent<LensFlare>();
    flare.color = Color::Green();
    p = Centre(Frame());
    EXPECT_GT(p.g, 200);
    flare.brightness = 0;
    EXPECT_EQ(Centre(Frame()).g, 0);
}

// Overlays draw in the order added until removed, even by themselves while drawing.
TEST_F(OffscreenRender, OverlaysDrawInOrderUntilRemoved) {
    AddCamera("Eye", {0, 0, -4}, {0, 0, 0});
    RenderSystem& render = scene->System<RenderSystem>();
    auto cover = [](Color c) {
        return [c](ScreenOverlay& o, TextTextureCache&, uint64_t) {
            o.Rect({0, 0}, {static_cast<float>(o.width()), static_cast<float>(o.height())}, c);
        };
    };
    int red = render.AddOverlay(cover(Color::Red()));
    int green = render.AddOverlay(cover(Color::Green()));
    EXPECT_EQ(Centre(Frame()).g, 255);
    render.RemoveOverlay(green);
    Pixel p = Centre(Frame());
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);
    int once = 0;
    int blue = 0;
    blue = render.AddOverlay([&](ScreenOverlay& o, TextTextureCache& t, uint64_t f) {
        ++once;
        render.RemoveOverlay(blue);
        cover(Color::Blue())(o, t, f);
    });
    EXPECT_EQ(Centre(Frame()).b, 255);
    EXPECT_EQ(Centre(Frame()).r, 255);  // gone: the red one shows again
    EXPECT_EQ(once, 1);
    render.RemoveOverlay(red);
    EXPECT_EQ(Centre(Frame()).r, 0);
}

TEST_F(OffscreenRender, TextOverlayInksItsRegionOnly) {
    AddCamera("Eye", {0, 0, -4}, {0, 0, 0});
    scene->System<RenderSystem>().AddOverlay(
        [](ScreenOverlay& o, TextTextureCache& text, uint64_t frame) {
            TextTexture t = text.Get("घर Home", 24, TextAlign::Left, frame);
            Vector2 min, max;
            t.InkRect({10, 10}, {10.0f + t.width, 10.0f + t.height}, min, max);
            const Vector2 c[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
            o.Quad(c, Color::White(), t.texture);
        });
    auto px = Frame();
    int inkInText = 0, inkAbove = 0;
    // The overlay counts from the bottom-left; the pixel rows from the top.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            bool ink = At(px, x, y).r > 128;
            if (kHeight - 1 - y < 45)
                inkInText += ink;
            else
                inkAbove += ink;
        }
    }
    EXPECT_GT(inkInText, 30);
    EXPECT_EQ(inkAbove, 0);
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

TEST_F(OffscreenRender, FadeCoversThePictureInProportionToItsDarkness) {
    AddCamera("Eye", {0, 0, -4}, {0, 0, 0});
    AddBox("Box", {0, 0, 0}, {1, 1, 1, 1}, true);
    ScreenFade& fade = scene->CreateObject("Fader").AddComponent<ScreenFade>();
    fade.SetDarkness(1);
    Pixel black = Centre(Frame());
    EXPECT_LE(black.r + black.g + black.b, 6);
    fade.SetDarkness(0.5f);
    Pixel half = Centre(Frame());
    EXPECT_NEAR(half.r, 128, 4);
    fade.SetDarkness(0);
    Pixel clear = Centre(Frame());
    EXPECT_NEAR(clear.r, 255, 2);
}

}  // namespace
}  // namespace sawari
