#pragma once
// Shows where the current errand is done: the first row of its table (the ErrandDestination
// children, in order) that holds at the mission stage gives a trigger volume, and its point on
// the ground is marked three ways: `mapMarker` moves there (its children draw it on the corner
// map and the big map), and `screenMarker`, a HUD element, stands over it on screen with the
// distance in `distanceText`; being drawn over the picture, it shows through buildings. Off
// screen, the screen marker waits at the edge nearest its direction, and behind the camera at
// the side it lies on, inside the margins kept clear for the rest of the HUD; there `turnText`
// beside it points the way to turn ("«" or "»"), since a marker held at an edge alone does not
// say whether the place is a little to that side or behind. `stepText` shows the row's step
// (what to do there) on `stepBar`, which is hidden when the row has none.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class ErrandDestination;
class GameObject;
class RectTransform;
class Text;
class Transform;

class ErrandGuide : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    Ref<Transform> player;
    Ref<GameObject> mapMarker;
    Ref<RectTransform> screenMarker;  // anchored at the screen's lower left, px
    Ref<Text> distanceText;
    Ref<Text> turnText;  // a child of the screen marker, centred on it
    Ref<Text> stepText;
    Ref<GameObject> stepBar;    // behind the step line, readable over a bright sky
    float turnOffset = 32;      // px from the marker's middle to the turn sign's
    float markerHeight = 2.5f;  // m over the point where the screen marker stands
    // px of the screen's edges the screen marker keeps out of (the HUD's bars and panels).
    float marginLeft = 215, marginRight = 290, marginBottom = 130, marginTop = 160;

    void Start() override;
    void LateUpdate() override;

    // The row in force now; none when nothing is to be marked.
    const ErrandDestination* Current() const { return current_.get(); }
    // Where the marker goes for a volume: the middle of its box on the ground under it.
    static Vector3 PointOf(const Transform& volume);
    // The screen marker's place for a point of the screen (px from the lower left; behind the
    // camera when z < 0) on a width × height screen, kept inside the margins.
    Vector2 ScreenPlace(const Vector3& screen, float width, float height) const;
    // Which way to turn for a point of the screen: -1 left, 1 right, 0 when it is in view or
    // only above or below it.
    int TurnSide(const Vector3& screen, float width, float height) const;

private:
    void Choose(float stage);
    void Show(bool on);
    void ShowStep(const ErrandDestination* row);
    std::vector<Ref<ErrandDestination>> rows_;
    Ref<ErrandDestination> current_;
    float stage_ = -1;
    int shownMetres_ = -1;
    int shownSide_ = 2;  // none shown yet
    const ErrandDestination* stepRow_ = nullptr;
    int stepTally_ = -1;
};

}  // namespace sawari
