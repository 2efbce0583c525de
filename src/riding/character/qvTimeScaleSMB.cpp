#include "riding/character/qvTimeScaleSMB.h"

#include <cmath>

#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/Time.h"

namespace sawari {

void qvTimeScaleSMB::SetTimeScale() {
    Time::SetTimeScale(targetTimeScale);
    hasTriggered = false;
}

void qvTimeScaleSMB::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    hasTriggered = false;  // a new visit arms the NormalizedTime trigger again
    if (triggerType == TriggerType::EnterState) SetTimeScale();
}

void qvTimeScaleSMB::OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) {
    if (triggerType != TriggerType::NormalizedTime || hasTriggered) return;
    float t = info.normalizedTime;
    if (t - std::floor(t) < normalizedTime) return;
    SetTimeScale();
    hasTriggered = true;
}

void qvTimeScaleSMB::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    if (triggerType == TriggerType::ExitState) SetTimeScale();
}

}  // namespace sawari
