#pragma once
// Gives the Animator on the same object a one-layer controller of the named states (comma
// separated, the first is the entry state), so a scene file can say which states an icon, a
// tree or the player has. Clips are not drawn here: a state is a name and a length.
#include <string>

#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

class AnimatorStates : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    std::string states = "Idle";
    float length = 1;  // s of each state

    void Awake() override;
};

}  // namespace sawari
