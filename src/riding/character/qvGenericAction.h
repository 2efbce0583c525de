#pragma once
#include "platform/packages/character/GenericAction.h"

namespace sawari {

class ComponentRegistry;

// The generic action whose check also validates the new action with the character.
class qvGenericAction : public GenericAction {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    void CheckForTriggerAction() override;
};

}  // namespace sawari
