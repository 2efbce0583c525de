/*
 * Builds the menus' panels, text lines and buttons as child objects of a given parent. Each widget
 * gets its place through the same helper, then its image or text; a button also gets a text line
 * as its own child. The scene creates the objects, and callers receive references to them.
 */
#include "game/app/MenuWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sawari::menu {

namespace {
const Color kPanelColor{0.07f, 0.09f, 0.13f, 0.92f};
const Color kButtonColor{0.18f, 0.22f, 0.30f, 0.95f};

void Place(GameObject& g, float x, float y, float width, float height) {
    RectTransform& rt = g.AddComponent<RectTransform>();
    // Both anchors sit at the parent's middle, so x and y count from there and 0, 0 is centred.
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {width, height};
}
}  // namespace

GameObject& Panel(Scene& scene, Transform& parent, const char* name, float width, float height) {
    GameObject& g = scene.CreateObject(name, &parent);
    Place(g, 0, 0, width, height);
    g.AddComponent<Image>().color = kPanelColor;
    return g;
}

Text& Line(Scene& scene, Transform& parent, const std::string& text, float x, float y, float width,
           int fontSize) {
    GameObject& g = scene.CreateObject("Label", &parent);
    // The height follows the font: size 21 gives 21 * 1.6 + 8 = 41.6.
    Place(g, x, y, width, static_cast<float>(fontSize) * 1.6f + 8);
    Text& t = g.AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = TextAnchor::MiddleCenter;
    // Keeps a label from taking the pointer away from the button it lies on.
    t.raycastTarget = false;
    return t;
}

Button& PushButton(Scene& scene, Transform& parent, const std::string& name,
                   const std::string& label, float x, float y, float width) {
    GameObject& g = scene.CreateObject(name, &parent);
    Place(g, x, y, width, kButtonHeight);
    g.AddComponent<Image>().color = kButtonColor;
    Button& b = g.AddComponent<Button>();
    // The label is 8 narrower than the button and centred, which leaves 4 free on each side.
    Line(scene, g.transform(), label, 0, 0, width - 8, 21);
    return b;
}

}  // namespace sawari::menu
