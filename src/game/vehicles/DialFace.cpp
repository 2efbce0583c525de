#include "game/vehicles/DialFace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {
GameObject& Element(Scene& scene, const char* name, Transform& parent, Vector2 at, Vector2 size) {
    GameObject& g = scene.CreateObject(name, &parent);
    RectTransform& rt = g.AddComponent<RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return g;
}

Text& Label(Scene& scene, const char* name, Transform& parent, Vector2 at, Vector2 size,
            int fontSize) {
    Text& t = Element(scene, name, parent, at, size).AddComponent<Text>();
    t.fontSize = fontSize;
    t.alignment = TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}
}  // namespace

std::shared_ptr<Sprite> DiscSprite() {
    static const std::shared_ptr<Sprite> disc = [] {
        constexpr int n = 128;
        std::vector<uint8_t> px(n * n * 4);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp((1.0f - r) * n * 0.5f, 0.0f, 1.0f);
                uint8_t* p = &px[static_cast<size_t>(y * n + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(a * 255);
            }
        }
        return Sprite::FromPixels(n, n, std::move(px));
    }();
    return disc;
}

GameObject& DialCanvas(Scene& scene, Transform& parent) {
    GameObject& dial = scene.CreateObject("Speedometer", &parent);
    dial.AddComponent<Canvas>();
    auto& rect = dial.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {1, 0};
    rect.anchoredPosition = {-140, 140};
    rect.sizeDelta = {240, 240};
    return dial;
}

DialFace BuildDialFace(Scene& scene, Transform& canvas) {
    DialFace face;
    GameObject& bg = Element(scene, "Background", canvas, {0, 0}, {220, 220});
    Image& disc = bg.AddComponent<Image>();
    disc.sprite = DiscSprite();
    disc.color = {0.05f, 0.06f, 0.09f, 0.78f};
    disc.raycastTarget = false;
    face.background = &bg;
    // The needle sweeps from the left round the top; under the figures.
    GameObject& needle = Element(scene, "Needle", bg.transform(), {0, 0}, {96, 5});
    RectTransform& nr = *needle.GetComponent<RectTransform>();
    nr.pivot = {0, 0.5f};
    Image& line = needle.AddComponent<Image>();
    line.color = {1, 0.45f, 0.15f, 0.95f};
    line.raycastTarget = false;
    face.needle = &nr;
    face.speed = &Label(scene, "Speed", bg.transform(), {0, -22}, {170, 60}, 44);
    Label(scene, "Unit", bg.transform(), {0, -62}, {170, 26}, 14).text = kSpeedUnit;
    face.gear = &Label(scene, "Gear", bg.transform(), {0, 46}, {60, 40}, 26);
    return face;
}

}  // namespace sawari
