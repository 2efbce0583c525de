#pragma once
#include "platform/animation/StateMachineBehaviour.h"

namespace sawari {

// Sets the game's time scale when its state is entered, left, or reaches a normalised time
// (once per visit of the state). The scale stays changed after the state.
class qvTimeScaleSMB : public StateMachineBehaviour {
public:
    enum class TriggerType { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

    TriggerType triggerType = TriggerType::EnterState;
    float normalizedTime = 0.5f;  // 0..1 through the state, for NormalizedTime
    float targetTimeScale = 1;
    // Set once the NormalizedTime trigger has fired in this visit; entering clears it.
    bool hasTriggered = false;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    virtual void SetTimeScale();
};

}  // namespace sawari
