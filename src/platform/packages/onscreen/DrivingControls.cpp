/*
 * Builds the driving controls as ordinary scene objects: a canvas root, a ring with a knob for
 * steering, and two pedals. Element makes each positioned object, Pedal adds the image, label and
 * button, and CreateDrivingControls wires them to the axis and button names it is given. The
 * steering stick and the pedals write to separate axes.
 */
#include "platform/packages/onscreen/DrivingControls.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/packages/onscreen/OnScreenButton.h"
#include "platform/packages/onscreen/OnScreenJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {
// A white disc with a soft rim, tinted by the images that show it.
std::shared_ptr<Sprite> Disc() {
    // Made on the first call and then shared by the ring and knob of every set of controls.
    static const std::shared_ptr<Sprite> disc = Sprite::SoftDisc(64);
    return disc;
}

// One point serves as both anchors, so the position is an offset from that point of the parent and
// the size does not follow the parent's.
GameObject& Element(Scene& scene, const char* name, Transform& parent, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    GameObject& g = scene.CreateObject(name, &parent);
    RectTransform& rt = g.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return g;
}

OnScreenButton& Pedal(Scene& scene, const char* name, const char* label, Transform& parent,
                      Vector2 position, Color color, const std::string& button,
                      const std::string& axis, float value) {
    // Anchored to the parent's bottom right corner, so a negative x in the position moves the
    // pedal inward.
    GameObject& g = Element(scene, name, parent, {1, 0}, position, {110, 170});
    g.AddComponent<Image>().color = color;
    GameObject& text = Element(scene, "Label", g.transform(), {0.5f, 0.5f}, {0, 0}, {110, 40});
    Text& t = text.AddComponent<Text>();
    t.text = label;
    t.fontSize = 17;
    t.alignment = TextAnchor::MiddleCenter;
    // Leaves the pedal's own image as the raycast target, not the text lying over it.
    t.raycastTarget = false;
    // On the same object as the image, so the touch area is the coloured 110 by 170 rectangle.
    OnScreenButton& b = g.AddComponent<OnScreenButton>();
    b.buttonName = button;
    b.axisName = axis;
    b.axisValue = value;
    return b;
}
}  // namespace

// The returned pointers refer to objects living in the scene, so they must not be used after those
// are destroyed.
DrivingControls CreateDrivingControls(Scene& scene, const std::string& name,
                                      const DrivingControlNames& names, Transform* parent) {
    DrivingControls out;
    GameObject& root = scene.CreateObject(name, parent);
    // OnScreenControl::Rect gives no rectangle to a control without a Canvas on it or above it.
    root.AddComponent<Canvas>().sortingOrder = 10;
    out.root = &root;

    // Clear of the corners: the keyboard hint sits under the stick's corner, the vehicle dial
    // right of the pedals.
    GameObject& base = Element(scene, "Stick", root.transform(), {0, 0}, {150, 210}, {220, 220});
    Image& ring = base.AddComponent<Image>();
    ring.sprite = Disc();
    ring.color = {1, 1, 1, 0.25f};
    GameObject& knob = Element(scene, "Knob", base.transform(), {0.5f, 0.5f}, {0, 0}, {90, 90});
    Image& dot = knob.AddComponent<Image>();
    dot.sprite = Disc();
    dot.color = {1, 1, 1, 0.7f};
    dot.raycastTarget = false;
    out.stick = &base.AddComponent<OnScreenJoystick>();
    out.stick->horizontalAxis = names.steerAxis;
    out.stick->verticalAxis.clear();  // the pedals own the pedal axis
    out.stick->movementRange = 80;
    // Element has already given the knob its RectTransform, so this lookup finds one.
    out.stick->handle = knob.GetComponent<RectTransform>();

    // The pedals' x positions differ by 130 and each is 110 wide, which leaves a gap of 20 between
    // them.
    out.throttle = &Pedal(scene, "Throttle", "गैस  Gas", root.transform(), {-345, 105},
                          {0.2f, 0.7f, 0.3f, 0.55f}, names.throttleButton, names.pedalAxis, 1);
    out.brake = &Pedal(scene, "Brake", "ब्रेक  Brake", root.transform(), {-475, 105},
                       {0.8f, 0.25f, 0.2f, 0.55f}, names.brakeButton, names.pedalAxis, -1);
    return out;
}

}  // namespace sawari
