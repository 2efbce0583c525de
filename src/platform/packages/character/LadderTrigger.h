#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace sawari {

// A trigger volume at the foot of a ladder: where the character is put to start climbing
// (the match target, facing the rungs) and how high the ladder reaches.
class LadderTrigger : public Behaviour {
public:
    Ref<Transform> matchTarget;  // the entry pose; the trigger's own transform when unset
    float height = 3;            // m from the entry pose to the top
    bool autoAction = false;     // climbs on entering, without the button

    Transform& EntryPose() { return matchTarget ? *matchTarget : transform(); }
};

}  // namespace sawari
