#pragma once
#include "platform/packages/character/LadderAction.h"

namespace sawari {

class ComponentRegistry;

// A ladder whose entry point may follow the character's height.
class qvTriggerLadderAction : public LadderTrigger {
public:
    bool isStaticEnterMatchTarget = true;
    float enterMatchTargetYOffset = 0.1f;  // m above the character's feet
};

// Ladders with an optional grounded-only rule, and entry points that follow the character.
class qvLadderAction : public LadderAction {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    bool useOnlyOnGrounded = false;

    void EnterLadderInput() override;
    void TriggerEnterLadder() override;
};

}  // namespace sawari
