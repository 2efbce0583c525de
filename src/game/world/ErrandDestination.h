#pragma once
// One row of the errand guide's table (a child of the guide): at `stage`, while `whenShown` is
// shown and `whenHidden` is not, and once the player has stood in `passed` during the stage,
// the errand needs the player (or its car) at `target`, a trigger volume. A row without a
// target means the player is where the errand is done: nothing is marked. `step` says what to do
// there, Hindi then English; "{n}" and "{m}" in it stand for how many of `tally`'s children are
// shown and how many it has (the bags in the cart so far, of all of them).
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class Collider;
class GameObject;
class Transform;

class ErrandDestination : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    float stage = 0;  // the mission stage, compared exactly
    Ref<GameObject> whenShown;
    Ref<GameObject> whenHidden;
    Ref<Collider> passed;
    Ref<Transform> target;
    std::string step;
    Ref<GameObject> tally;

    // How many of `tally`'s children are shown (0 without one).
    int TallyShown() const;
    // `step` with the tally's counts in place of "{n}" and "{m}".
    std::string StepLine() const;

    // Whether the row's shown, hidden and passed conditions hold now.
    bool Holds() const;
    // Marks `passed` as stood in when `point` lies inside its box; forgotten by Forget().
    void Notice(const Vector3& point);
    void Forget() { passedOnce_ = false; }

private:
    bool passedOnce_ = false;
};

}  // namespace sawari
