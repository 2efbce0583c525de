#pragma once
#include "platform/packages/character/GenericAction.h"

namespace sawari {

// The generic action whose check also validates the new action with the character.
class qvGenericAction : public GenericAction {
public:
    void CheckForTriggerAction() override;
};

}  // namespace sawari
