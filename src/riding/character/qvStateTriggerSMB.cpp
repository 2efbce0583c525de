/*
 * Each callback serves one trigger type, so the chosen type decides which of them calls Fire.
 */
#include "riding/character/qvStateTriggerSMB.h"

#include <cmath>

namespace sawari {

void qvStateTriggerSMB::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    hasTriggered = false;  // a new visit arms the NormalizedTime trigger again
    if (triggerType == TriggerType::EnterState) Fire(animator);
}

void qvStateTriggerSMB::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
    if (triggerType != TriggerType::NormalizedTime || hasTriggered) return;
    float t = info.normalizedTime;
    // Only the fraction counts, so loops are ignored: 2.6 gives 0.6, which passes a threshold of
    // 0.5.
    if (t - std::floor(t) < normalizedTime) return;
    Fire(animator);
    // Must follow Fire: a subclass may clear the flag there, and the trigger would then fire on
    // later updates too.
    hasTriggered = true;
}

void qvStateTriggerSMB::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (triggerType == TriggerType::ExitState) Fire(animator);
}

}  // namespace sawari
