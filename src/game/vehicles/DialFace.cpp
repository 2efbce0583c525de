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
    static const std::shared_ptr<Sprite> disc = Sprite::SoftDisc(128);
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
