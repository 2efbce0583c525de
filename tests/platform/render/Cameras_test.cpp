// Several cameras in one frame: viewports, depth order, clear flags, orthographic projection and
// pictures drawn into render textures shown by UI images. Drawn offscreen and read back.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderTexture.h"

namespace sawari {
namespace {

struct Pixel {
    int r, g, b;
    bool Is(const Color& c) const {
        return std::abs(r - c.r * 255) < 4 && std::abs(g - c.g * 255) < 4 &&
               std::abs(b - c.b * 255) < 4;
    }
};
void PrintTo(const Pixel& p, std::ostream* os) {
    *os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

constexpr Color kMainBackground{0, 0, 1, 1};

class Cameras : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 120;
    static constexpr int kMapLayer = 8;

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

    // A perspective camera at (0, 0, −4) looking at the origin, on a blue background.
    Camera& MainCamera() {
        GameObject& g = scene->CreateObject("Main");
        g.transform().SetPosition({0, 0, -4});
        Camera& c = g.AddComponent<Camera>();
        c.backgroundColor = kMainBackground;
        c.cullingMask = ~(1u << kMapLayer);
        return c;
    }
    // An orthographic camera 20 m up looking straight down (+Z is up on its picture).
    Camera& TopDownCamera(float size) {
        GameObject& g = scene->CreateObject("Map");
        g.transform().SetPosition({0, 20, 0});
        g.transform().SetRotation(Quat::Euler(90, 0, 0));
        Camera& c = g.AddComponent<Camera>();
        c.orthographic = true;
        c.orthographicSize = size;
        c.cullingMask = 1u << kMapLayer;
        c.backgroundColor = Color::Black();
        return c;
    }
    GameObject& Shape(const char* name, std::shared_ptr<Mesh> mesh, const Vector3& at,
                      const Color& color, int layer = 0) {
        GameObject& g = scene->CreateObject(name);
        g.SetLayer(layer);
        g.transform().SetPosition(at);
        g.AddComponent<MeshFilter>(std::move(mesh));
        MeshRenderer& r = g.AddComponent<MeshRenderer>();
        r.material.color = color;
        r.material.unlit = true;
        return g;
    }
    // A UI image over the screen's left half showing the picture.
    void ShowOnLeftHalf(const std::shared_ptr<RenderTexture>& picture) {
        GameObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& panel = scene->CreateObject("Panel");
        panel.transform().SetParent(&canvas.transform(), false);
        RectTransform& rt = panel.AddComponent<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {0.5f, 1};
        rt.sizeDelta = {0, 0};
        panel.AddComponent<Image>().texture = picture;
    }
    std::vector<uint8_t> Frame() {
        scene->Step(1);
        return ReadPixels(*surface);
    }
    // (x, y) from the bottom-left corner.
    static Pixel At(const std::vector<uint8_t>& px, int x, int y) {
        const uint8_t* p = &px[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<Scene> scene;
};

TEST_F(Cameras, ACornerCameraDrawsInItsViewportByDepthAndClearFlags) {
    struct Case {
        const char* what;
        float cornerDepth;
        CameraClearFlags flags;
        bool groundInView;
        Color corner;  // what the corner shows
    };
    const Color green = Color::Green(), yellow = Color::Yellow();
    const Case cases[] = {
        {"over the main view, its ground", 1, CameraClearFlags::Depth, true, green},
        {"depth only shows the main view where it draws nothing", 1, CameraClearFlags::Depth, false,
         kMainBackground},
        {"its own background in its rect only", 1, CameraClearFlags::SolidColor, false, yellow},
        {"drawn first, the main view covers it", -1, CameraClearFlags::SolidColor, true,
         kMainBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // a fresh scene for each case
        SetUp();
        MainCamera();
        Shape("Box", Meshes::Box(), Vec3::zero, Color::Red());
        Camera& corner = TopDownCamera(5);
        corner.rect = {0.75f, 0.75f, 0.25f, 0.25f};  // the top-right 40 × 30 pixels
        corner.depth = c.cornerDepth;
        corner.clearFlags = c.flags;
        corner.backgroundColor = yellow;
        if (c.groundInView) Shape("Ground", Meshes::Plane(40, 40), Vec3::zero, green, kMapLayer);
        auto px = Frame();
        EXPECT_TRUE(At(px, 140, 105).Is(c.corner)) << ::testing::PrintToString(At(px, 140, 105));
        EXPECT_TRUE(At(px, 121, 91).Is(c.corner)) << "the rect's inner corner";
        EXPECT_TRUE(At(px, 80, 60).Is(Color::Red())) << "the main view's box";
        EXPECT_TRUE(At(px, 118, 88).Is(kMainBackground)) << "just outside the rect";
        EXPECT_TRUE(At(px, 5, 5).Is(kMainBackground));
    }
}

TEST_F(Cameras, OrthographicSizeIsHalfTheViewHeight) {
    // Size 5 on a 4:3 picture sees 10 m × 13.3 m: a 10 m square fills the height and spans
    // pixels 20 to 140 of 160 across.
    Camera& map = TopDownCamera(5);
    map.cullingMask = ~0u;
    Shape("Ground", Meshes::Plane(10, 10), Vec3::zero, Color::Green());
    // A marker 4 m up the picture (+Z) shows 4/5 of the way from the middle to the top.
    Shape("Marker", Meshes::Box({0.5f, 0.5f, 0.5f}), {0, 1, 4}, Color::Red());
    auto px = Frame();
    EXPECT_TRUE(At(px, 80, 1).Is(Color::Green()));
    EXPECT_TRUE(At(px, 80, 118).Is(Color::Green()));
    EXPECT_TRUE(At(px, 22, 60).Is(Color::Green()));
    EXPECT_TRUE(At(px, 137, 60).Is(Color::Green()));
    EXPECT_TRUE(At(px, 17, 60).Is(Color::Black()));
    EXPECT_TRUE(At(px, 143, 60).Is(Color::Black()));
    EXPECT_TRUE(At(px, 80, 60 + 48).Is(Color::Red()));
    EXPECT_TRUE(At(px, 80, 60 + 55).Is(Color::Green()));
    // The screen point of a world point agrees with where it was drawn.
    Vector3 s = map.WorldToScreenPoint({0, 1, 4}, kWidth, kHeight);
    EXPECT_NEAR(s.x, 80, 0.01f);
    EXPECT_NEAR(s.y, 60 + 48, 0.01f);
}

TEST_F(Cameras, AnImageShowsWhatACameraDrewIntoItsTexture) {
    // The map camera draws a green ground with a red marker near its top into a texture; the
    // main camera draws nothing; an image on the left half of the screen shows the texture.
    MainCamera();
    auto picture = std::make_shared<RenderTexture>(64, 64);
    Camera& map = TopDownCamera(5);
    map.targetTexture = picture;
    map.backgroundColor = {1, 0, 1, 1};
    Shape("Ground", Meshes::Plane(6, 6), Vec3::zero, Color::Green(), kMapLayer);
    Shape("Marker", Meshes::Box({1, 1, 1}), {0, 1, 4}, Color::Red(), kMapLayer);
    ShowOnLeftHalf(picture);
    auto px = Frame();
    // The image spans x 0..80, y 0..120: the texture's middle at (40, 60); its top tenth (the
    // marker, 4 of 5 m up) at y = 60 + 0.8·60 = 108.
    EXPECT_TRUE(At(px, 40, 60).Is(Color::Green()));
    EXPECT_TRUE(At(px, 40, 108).Is(Color::Red())) << "the picture is the right way up";
    EXPECT_TRUE(At(px, 40, 5).Is({1, 0, 1, 1})) << "the map camera's background";
    EXPECT_TRUE(At(px, 120, 60).Is(kMainBackground));
    // Shown on the screen, the map camera is not the one the picture shows.
    EXPECT_EQ(Camera::Active(*scene), scene->Find("Main")->GetComponent<Camera>());
}

// A map camera drawing every second frame keeps showing its last picture in between; enabled
// again, it draws at once.
TEST_F(Cameras, ATextureCameraOnAnIntervalKeepsItsLastPictureBetweenDraws) {
    MainCamera();
    auto picture = std::make_shared<RenderTexture>(32, 32);
    Camera& map = TopDownCamera(5);
    map.targetTexture = picture;
    map.textureInterval = 2;
    map.backgroundColor = Color::Black();
    GameObject& marker =
        Shape("Marker", Meshes::Box({20, 1, 20}), Vec3::zero, Color::Red(), kMapLayer);
    ShowOnLeftHalf(picture);
    MeshRenderer* paint = marker.GetComponent<MeshRenderer>();
    // Each frame the marker turns another colour; the image shows it only on drawn frames.
    const Color colours[6] = {Color::Red(), Color::Green(), {1, 1, 0, 1},
                              {0, 1, 1, 1}, {1, 1, 1, 1},   {1, 0.5f, 0, 1}};
    Color shown = colours[0];
    int draws = 0;
    for (int i = 0; i < 6; ++i) {
        paint->material.color = colours[i];
        auto px = Frame();
        const bool drew = At(px, 40, 60).Is(colours[i]);
        if (drew) {
            shown = colours[i];
            ++draws;
        }
        EXPECT_TRUE(At(px, 40, 60).Is(shown)) << "frame " << i;
    }
    EXPECT_EQ(draws, 3);
    // Off and on again: the next frame is drawn whatever the interval says.
    map.SetEnabled(false);
    Frame();
    map.SetEnabled(true);
    paint->material.color = Color::Blue();
    EXPECT_TRUE(At(Frame(), 40, 60).Is(Color::Blue()));
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

// Drawn at a lower scale, the world is stretched over the whole screen: a corner camera keeps
// its corner and the box its middle, as at full scale.
TEST_F(Cameras, ALowerRenderScaleFillsTheSameScreen) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        scene->System<RenderSystem>().renderScale = scale;
        MainCamera();
        Shape("Box", Meshes::Box(), Vec3::zero, Color::Red());
        Camera& corner = TopDownCamera(5);
        corner.rect = {0.75f, 0.75f, 0.25f, 0.25f};
        corner.depth = 1;
        corner.clearFlags = CameraClearFlags::SolidColor;
        corner.backgroundColor = Color::Yellow();
        const auto px = Frame();
        EXPECT_PRED1([](Pixel p) { return p.Is(Color::Red()); }, At(px, kWidth / 2, kHeight / 2));
        EXPECT_PRED1([](Pixel p) { return p.Is(kMainBackground); }, At(px, 5, 5));
        EXPECT_PRED1([](Pixel p) { return p.Is(kMainBackground); }, At(px, kWidth - 50, 5));
        EXPECT_PRED1([](Pixel p) { return p.Is(Color::Yellow()); },
                     At(px, kWidth - 10, kHeight - 10));
    }
}

}  // namespace
}  // namespace sawari
