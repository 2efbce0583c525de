#pragma once
// One row of the errand guide's table (a child of the guide): at `stage`, while `whenShown` is
// shown and `whenHidden` is not, and once the player has stood in `passed` during the stage,
// the errand needs the player (or its car) at `target`, a trigger volume. A row without a
// target means the player is where the errand is done: nothing is marked.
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

    // Whether the row's shown, hidden and passed conditions hold now.
    bool Holds() const;
    // Marks `passed` as stood in when `point` lies inside its box; forgotten by Forget().
    void Notice(const Vector3& point);
    void Forget() { passedOnce_ = false; }

private:
    bool passedOnce_ = false;
};

}  // namespace sawari
