/*
 * Follows the nearest trigger, announces a new one to its listeners, then hands over to the action
 * input.
 */
#include "riding/character/qvGenericAction.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace sawari {

void qvGenericAction::CheckForTriggerAction() {
    if ((actions.empty() && !triggerAction) || lockTriggerEvents) return;
    GenericActionTrigger* nearest = NearestAction();
    // During an action the current trigger is kept. Otherwise a null nearest clears it without
    // raising events.
    if (!doingAction() && nearest != triggerAction.get()) {
        triggerAction = nearest;
        if (nearest) {
            nearest->OnValidate.Invoke(&gameObject());
            OnEnterTriggerAction.Invoke(nearest);
        }
    }
    TriggerActionInput();
}

void qvGenericAction::RegisterFields(ComponentRegistry& r) {
    r.Register<qvGenericAction>("qvGenericAction");
}

}  // namespace sawari
