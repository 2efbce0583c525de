#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/packages/character/GenericActionTrigger.h"

namespace sawari {

class ThirdPersonControl;

// Lets the character take the actions of the trigger volumes it stands in: the nearest one
// becomes current, and its button (or entering it) plays its action.
class GenericAction : public Behaviour {
public:
    Event<GenericActionTrigger*> OnEnterTriggerAction;
    bool lockTriggerEvents = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Picks the current action and takes its input.
    virtual void CheckForTriggerAction();
    // Starts the current action when its button is pressed (or at once when automatic).
    virtual void TriggerActionInput();
    // The stored action nearest to the character, or none.
    GenericActionTrigger* NearestAction() const;
    bool doingAction() const { return doing_; }

    std::vector<Ref<GenericActionTrigger>> actions;  // the volumes the character stands in
    Ref<GenericActionTrigger> triggerAction;         // the current one

protected:
    ThirdPersonControl* controller() const;
    void DoAction(GenericActionTrigger& action);
    void EndAction();

private:
    Ref<Component> character_;
    bool doing_ = false;
    float actionTime_ = 0;  // s the running action has played
};

}  // namespace sawari
