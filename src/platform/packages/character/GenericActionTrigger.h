#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/packages/character/GenericInput.h"

namespace sawari {

class GameObject;

// A trigger volume that offers the character an action: an animator state to play while the
// character is held, started by a button or at once on entering.
class GenericActionTrigger : public Behaviour {
public:
    std::string playAnimation;  // animator state; empty plays nothing
    float actionLength = 1;     // s the action holds the character when no state plays
    bool autoAction = false;    // starts on entering, without the button
    GenericInput actionInput{"E", "A", "A"};

    Event<GameObject*> OnValidate;  // the character that may take the action
    Event<> OnDoAction;
    Event<> OnFinishAction;
};

}  // namespace sawari
