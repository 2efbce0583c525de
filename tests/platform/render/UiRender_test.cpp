// Canvases drawn offscreen: fills and rotation land on the right pixels, and buttons answer
// the mouse, the keyboard and the pad.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace sawari {
namespace {

// 720 pixels high, so one canvas unit is one pixel.
constexpr int kWidth = 400, kHeight = 720;

class UiRender : public ::testing::Test {
protected:
    void SetUp() override {
        surface = OffscreenSurface::Create(kWidth, kHeight);
        if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
        Input::Reset();
        scene = std::make_unique<Scene>();
        scene->rendering = true;
        scene->System<RenderSystem>().SetSurface(surface.get());
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        scene.reset();
        surface.reset();
        Input::Reset();
    }
    // An element anchored at the canvas's bottom-left corner, placed by its own bottom-left.
    GameObject& Element(const char* name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
        GameObject& g = scene->CreateObject(name);
        g.transform().SetParent(parent ? parent : &canvas->transform(), false);
        RectTransform& rt = g.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
        return g;
    }
    std::vector<uint8_t> Frame() {
        scene->Step(1);
        return ReadPixels(*surface);
    }
    // Red channel at canvas point (x, y) counted from the bottom-left.
    static int Red(const std::vector<uint8_t>& px, int x, int y) {
        return px[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
    }
    // A red label in an element placed as by Element.
    Text& Label(Vector2 at, Vector2 size, const char* text, int fontSize) {
        Text& t = Element("Label", at, size).AddComponent<Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.color = Color::Red();
        return t;
    }
    // Pixels with red ink in x0 ≤ x < x1, y0 ≤ y < y1 (canvas points).
    static int RedInk(const std::vector<uint8_t>& px, int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += Red(px, x, y) > 128;
        }
        return n;
    }

    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<Scene> scene;
    GameObject* canvas = nullptr;
};

TEST_F(UiRender, ImagesFillHorizontallyRadiallyAndHideWithTheirCanvas) {
    Image& bar = Element("Bar", {0, 0}, {200, 20}).AddComponent<Image>();
    bar.color = Color::Red();
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.25f;
    Image& dial = Element("Dial", {0, 100}, {100, 100}).AddComponent<Image>();
    dial.color = Color::Red();
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.fillAmount = 0.25f;  // a quarter from the bottom, clockwise: the lower-left quarter
    auto px = Frame();
    EXPECT_EQ(Red(px, 10, 10), 255);
    EXPECT_EQ(Red(px, 45, 10), 255);
    EXPECT_EQ(Red(px, 55, 10), 0);     // past a quarter of the bar
    EXPECT_EQ(Red(px, 20, 120), 255);  // lower left of the dial
    EXPECT_EQ(Red(px, 80, 120), 0);    // lower right
    EXPECT_EQ(Red(px, 20, 180), 0);    // upper left
    dial.fillClockwise = false;
    px = Frame();
    EXPECT_EQ(Red(px, 20, 120), 0);
    EXPECT_EQ(Red(px, 80, 120), 255);

    canvas->GetComponent<Canvas>()->SetEnabled(false);
    px = Frame();
    EXPECT_EQ(Red(px, 10, 10), 0);
}

TEST_F(UiRender, RotatedElementTurnsAboutItsPivot) {
    // A needle 10 wide and 100 long pointing up from (200, 300); turned 90 degrees it points
    // left (positive angles turn counter-clockwise).
    GameObject& needle = Element("Needle", {195, 300}, {10, 100});
    needle.GetComponent<RectTransform>()->pivot = {0.5f, 0};
    needle.GetComponent<RectTransform>()->anchoredPosition = {200, 300};
    needle.AddComponent<Image>().color = Color::Red();
    auto px = Frame();
    EXPECT_EQ(Red(px, 200, 380), 255);
    EXPECT_EQ(Red(px, 140, 300), 0);
    needle.transform().SetLocalEulerAngles({0, 0, 90});
    px = Frame();
    EXPECT_EQ(Red(px, 200, 380), 0);
    EXPECT_EQ(Red(px, 140, 300), 255);
    EXPECT_EQ(Red(px, 260, 300), 0);
}

TEST_F(UiRender, MouseClickPressesTheTopButtonUnderThePointer) {
    GameObject& go = Element("Button", {50, 50}, {100, 40});
    go.AddComponent<Image>();
    Button& button = go.AddComponent<Button>();
    // Its label covers the left half; a click there belongs to the button.
    Element("Label", {0, 0}, {50, 40}, &go.transform()).AddComponent<Text>().text = "OK";
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Frame();  // drawn once, so the click knows where it is

    struct Case {
        Vector2 at;
        bool interactable;
        int clicks;
    } cases[] = {
        {{100, 70}, true, 1},   // inside
        {{60, 70}, true, 1},    // on the label
        {{160, 70}, true, 0},   // right of it
        {{100, 70}, false, 0},  // inside, but not interactable
    };
    for (const Case& c : cases) {
        clicks = 0;
        button.interactable = c.interactable;
        Frame();
        Input::Script().SetMousePosition(c.at);
        Input::Script().TapKey("Mouse0");
        Frame();
        Frame();
        EXPECT_EQ(clicks, c.clicks) << c.at.x;
    }
    // A plain image drawn over the button takes the click instead.
    button.interactable = true;
    clicks = 0;
    Element("Cover", {40, 40}, {200, 60}).AddComponent<Image>().color = {0, 0, 0, 0.5f};
    Frame();
    Input::Script().SetMousePosition({100, 70});
    Input::Script().TapKey("Mouse0");
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiRender, KeyboardAndPadMoveTheFocusAndPressTheFocusedButton) {
    int pressed[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        GameObject& go = Element(i == 0 ? "First" : "Second", {10, 10 + 60.0f * i}, {100, 40});
        go.AddComponent<Image>();
        go.AddComponent<Button>().onClick.AddListener([&pressed, i] { ++pressed[i]; });
    }
    UiRenderer& ui = scene->System<RenderSystem>().ui();
    Frame();
    Input::Script().TapKey("Return");  // nothing focused yet: nothing pressed
    Frame();
    EXPECT_EQ(pressed[0] + pressed[1], 0);

    Input::Script().TapKey("Tab");
    Frame();
    ASSERT_NE(ui.focused(), nullptr);
    EXPECT_EQ(ui.focused()->gameObject().name(), "First");
    Input::Script().TapButton("DPadDown");
    Frame();
    EXPECT_EQ(ui.focused()->gameObject().name(), "Second");
    Input::Script().TapButton("A");
    Frame();
    EXPECT_EQ(pressed[1], 1);
    Input::Script().TapKey("Tab");  // wraps around
    Frame();
    Input::Script().TapKey("Return");
    Frame();
    EXPECT_EQ(pressed[0], 1);
    // A hidden button loses the focus.
    ui.focused()->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(ui.focused(), nullptr);
}

TEST_F(UiRender, AShownModalCanvasKeepsTheFocusToItself) {
    Element("Game", {10, 10}, {100, 40}).AddComponent<Button>();
    GameObject& menu = scene->CreateObject("Menu");
    menu.AddComponent<Canvas>().modal = true;
    for (const char* name : {"Resume", "Quit"}) {
        Element(name, {200, name[0] == 'R' ? 10.0f : 60.0f}, {100, 40}, &menu.transform())
            .AddComponent<Button>();
    }
    UiRenderer& ui = scene->System<RenderSystem>().ui();
    auto ring = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < 4; ++i) {
            Input::Script().TapKey("Tab");
            Frame();
            Frame();
            names.push_back(ui.focused() ? ui.focused()->gameObject().name() : "-");
        }
        return names;
    };
    Frame();
    EXPECT_EQ(ring(), (std::vector<std::string>{"Resume", "Quit", "Resume", "Quit"}));
    menu.SetActive(false);  // closed: the game's button again
    Frame();
    EXPECT_EQ(ring(), (std::vector<std::string>{"Game", "Game", "Game", "Game"}));
}

TEST_F(UiRender, DraggingASliderSetsItsValueFromThePointer) {
    GameObject& go = Element("Slider", {100, 100}, {200, 20});
    Slider& slider = go.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    Frame();
    Input::Script().SetMousePosition({150, 110});  // a quarter along
    Input::Script().SetKey("Mouse0", true);
    Frame();
    EXPECT_NEAR(slider.value(), 2.5f, 0.01f);
    Input::Script().SetMousePosition({400, 110});  // past the end
    Frame();
    EXPECT_NEAR(slider.value(), 10, 0.01f);
    Input::Script().SetKey("Mouse0", false);
    Frame();
    Input::Script().SetMousePosition({100, 110});
    Frame();
    EXPECT_NEAR(slider.value(), 10, 0.01f);  // released: no longer follows
}

TEST_F(UiRender, TextIsPlacedByItsAlignmentInsideItsRect) {
    Text& t = Label({0, 300}, {400, 100}, "घर Home", 30);
    auto inkLeftRight = [&](int& left, int& right) {
        auto px = Frame();
        left = RedInk(px, 0, 200, 300, 400);
        right = RedInk(px, 200, 400, 300, 400);
    };
    int left, right;
    t.alignment = TextAnchor::UpperLeft;
    inkLeftRight(left, right);
    EXPECT_GT(left, 50);
    EXPECT_EQ(right, 0);
    t.alignment = TextAnchor::MiddleRight;
    inkLeftRight(left, right);
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 50);
}

TEST_F(UiRender, WrappedTextStaysInsideItsRectAndOverflowRunsOn) {
    // A 150-unit-wide box at the top left: wrapped, the sentence takes several lines inside
    // the box; left to overflow, it is one line that runs past the box's right edge.
    Text& t = Label({0, 500}, {150, 200}, "अब घर वापस जाओ  Now Get Back To Home", 24);
    auto ink = [&](int x0, int x1, int y0, int y1) { return RedInk(Frame(), x0, x1, y0, y1); };
    EXPECT_GT(ink(0, 150, 500, 700), 200);
    EXPECT_EQ(ink(150, kWidth, 500, 700), 0);
    EXPECT_GT(ink(0, 150, 500, 640), 0);  // below the first line
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_GT(ink(150, kWidth, 660, 700), 50);
    EXPECT_EQ(ink(0, kWidth, 500, 640), 0);
}

// 2 × 2 picture: red and green on top, blue and half-transparent white below.
std::shared_ptr<Sprite> Quadrants() {
    return Sprite::FromPixels(2, 2,
                              {255, 0, 0, 255, 0, 255, 0, 255,  //
                               0, 0, 255, 255, 255, 255, 255, 128});
}

TEST_F(UiRender, SpriteImagesShowTheirPictureTintedAndCutByTheFill) {
    Image& img = Element("Icon", {0, 0}, {200, 200}).AddComponent<Image>();
    img.sprite = Quadrants();
    ASSERT_TRUE(img.sprite);
    auto rgb = [&](const std::vector<uint8_t>& px, int x, int y) {
        const uint8_t* p = &px[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto px = Frame();
    // Deep inside each quadrant the picture's own colours (bottom-left is blue).
    EXPECT_EQ(rgb(px, 20, 180), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(rgb(px, 180, 180), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(rgb(px, 20, 20), (std::array<int, 3>{0, 0, 255}));
    EXPECT_NEAR(rgb(px, 180, 20)[0], 128, 3);  // half-transparent white over black
    // Tinted by the image colour.
    img.color = {1, 0.5f, 1, 1};
    px = Frame();
    EXPECT_NEAR(rgb(px, 180, 180)[1], 128, 2);
    // A horizontal fill keeps the left half of the picture where it was, not squeezed.
    img.color = Color::White();
    img.type = Image::Type::Filled;
    img.fillAmount = 0.5f;
    px = Frame();
    EXPECT_EQ(rgb(px, 20, 180), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(rgb(px, 180, 180), (std::array<int, 3>{0, 0, 0}));
    // A radial quarter from the bottom, clockwise: the lower-left quadrant, in blue.
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillAmount = 0.25f;
    px = Frame();
    EXPECT_EQ(rgb(px, 20, 20), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(rgb(px, 20, 180), (std::array<int, 3>{0, 0, 0}));
    // A changed picture is shown the next frame.
    img.type = Image::Type::Simple;
    ASSERT_TRUE(img.sprite->SetPixels(1, 1, {255, 255, 0, 255}));
    px = Frame();
    EXPECT_EQ(rgb(px, 100, 100), (std::array<int, 3>{255, 255, 0}));
}

TEST(Sprite, LoadsAPngAndRejectsWhatIsNotAPicture) {
    test::TempDir folder;
    const std::string dir = folder.path().string();
    const std::string path = folder / "sprite.png";
    ASSERT_TRUE(WritePng(path, 2, 2, Quadrants()->pixels()));
    auto loaded = Sprite::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 2);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->pixels(), Quadrants()->pixels());
    EXPECT_FALSE(Sprite::Load(dir + "/no_such_sprite.png"));
    EXPECT_FALSE(Sprite::FromPixels(2, 2, {1, 2, 3}));
    EXPECT_FALSE(Sprite::FromPixels(0, 1, {}));
    const uint64_t version = loaded->version();
    EXPECT_FALSE(loaded->SetPixels(3, 1, {0, 0, 0, 0}));
    EXPECT_EQ(loaded->version(), version);
    EXPECT_EQ(loaded->width(), 2);
}

// A deferred picture is made once, when the renderer (here: the test) first reads its pixels.
TEST(Sprite, ADeferredPictureIsMadeOnceWhenFirstRead) {
    int made = 0;
    auto quadrants = Sprite::Deferred(2, 2, [&made] {
        ++made;
        return Quadrants()->pixels();
    });
    ASSERT_TRUE(quadrants);
    EXPECT_EQ(quadrants->width(), 2);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(quadrants->pixels(), Quadrants()->pixels());
    quadrants->pixels();
    EXPECT_EQ(made, 1);
    // Pixels of the wrong size come out magenta at the stated size.
    auto wrong = Sprite::Deferred(1, 2, [] { return std::vector<uint8_t>{1, 2, 3}; });
    EXPECT_EQ(wrong->pixels(), (std::vector<uint8_t>{255, 0, 255, 255, 255, 0, 255, 255}));
    // Pixels set before the first read replace the painting, which never runs.
    auto replaced = Sprite::Deferred(2, 2, [&made] {
        ++made;
        return Quadrants()->pixels();
    });
    ASSERT_TRUE(replaced->SetPixels(1, 1, {9, 9, 9, 9}));
    EXPECT_EQ(replaced->pixels(), (std::vector<uint8_t>{9, 9, 9, 9}));
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Sprite::Deferred(0, 2, [] { return std::vector<uint8_t>{}; }));
}

}  // namespace
}  // namespace sawari
