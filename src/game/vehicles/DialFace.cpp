/*
 * Builds a speed dial out of scene objects. DialCanvas makes the canvas in its corner,
 * BuildDialFace fills it and hands back plain pointers to the parts that change while driving, and
 * AddDialScale can then ring the returned background with numbered ticks. The objects belong to
 * the scene, so the pointers last only as long as the dial does.
 */
#include "game/vehicles/DialFace.h"

#include <algorithm>
#include <cmath>
#include <string>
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
    // Made on the first call and handed to each later caller, so a change to this sprite would
    // show wherever it is used.
    static const std::shared_ptr<Sprite> disc = Sprite::SoftDisc(128);
    return disc;
}

GameObject& DialCanvas(Scene& scene, Transform& parent) {
    GameObject& dial = scene.CreateObject("Speedometer", &parent);
    dial.AddComponent<Canvas>();
    auto& rect = dial.AddComponent<RectTransform>();
    // Both anchors sit on the parent's bottom-right corner; with a centred pivot, a 240-unit
    // square placed 140 in from each edge leaves a margin of 20.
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
    // The pivot is the left end, so a rotation swings the needle about the dial's centre and not
    // about its own middle.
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

void AddDialScale(Scene& scene, GameObject& background, float atRest, float atTop, float top,
                  float step, float per, const char* unit) {
    // A zero or negative value adds nothing, not even the unit, and the divisions below rely on
    // that.
    if (top <= 0 || step <= 0 || per <= 0) return;
    Transform& bg = background.transform();
    // The small addition keeps the last mark when rounding leaves top / step just short of a whole
    // number: 7.9999 would floor to 7, and with it gives 8.
    const int marks = static_cast<int>(std::floor(top / step + 1e-3f));
    for (int i = 0; i <= marks; ++i) {
        const float value = static_cast<float>(i) * step;
        // With atRest 180, atTop 0 and top 8000, the mark for 2000 lands at 180 - 180 * 0.25 = 135
        // degrees, in the upper left.
        const float degrees = atRest + (atTop - atRest) * (value / top);
        const float a = glm::radians(degrees);
        const Vector2 dir(std::cos(a), std::sin(a));
        // A short tick at the rim, the figure just inside it.
        GameObject& tick = Element(scene, "Tick", bg, dir * 100.0f, {12, 3});
        // Turned by the angle of its own direction, so the 12-unit side points outward from the
        // centre.
        tick.GetComponent<RectTransform>()->transform().SetLocalRotation(
            Quat::Euler({0, 0, degrees}));
        Image& bar = tick.AddComponent<Image>();
        bar.color = {0.85f, 0.88f, 0.92f, 0.9f};
        bar.raycastTarget = false;
        // Figures are whole numbers, so step should be a multiple of per: with per 1000, 3000
        // reads 3, but 500 and 1000 would both read 1.
        const int figure = static_cast<int>(std::lround(value / per));
        const std::string name = "Mark " + std::to_string(figure);
        Text& label = Label(scene, name.c_str(), bg, dir * 84.0f, {24, 18}, 13);
        label.text = std::to_string(figure);
        label.color = {0.8f, 0.83f, 0.88f, 1};
    }
    Label(scene, "Scale unit", bg, {0, 18}, {170, 18}, 11).text = unit;
}

}  // namespace sawari
