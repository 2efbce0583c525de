#pragma once
#include "platform/animation/StateMachineBehaviour.h"

namespace sawari {

// Fires when its state is entered, left, or reaches a normalised time (once per visit of the
// state); what firing does is the subclass's.
class qvStateTriggerSMB : public StateMachineBehaviour {
public:
    enum class TriggerType { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

    TriggerType triggerType = TriggerType::EnterState;
    float normalizedTime = 0.5f;  // 0..1 through the state, for NormalizedTime
    // Set once the NormalizedTime trigger has fired in this visit; entering clears it.
    bool hasTriggered = false;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;

protected:
    virtual void Fire(Animator& animator) = 0;
};

}  // namespace sawari
