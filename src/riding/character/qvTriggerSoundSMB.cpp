#include "riding/character/qvTriggerSoundSMB.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/services/Random.h"

namespace sawari {

void qvTriggerSoundSMB::PlayClip(Animator& animator) {
    if (!audioSourcePrefab || clipList.empty()) return;
    if (!audioSourceObject) {
        audioSourceObject = &animator.scene().Instantiate(
            audioSourcePrefab, animator.transform().position(), Quat::identity);
    }
    if (AudioSource* source = audioSourceObject->GetComponent<AudioSource>()) {
        int index = Random::Range(0, static_cast<int>(clipList.size()));
        source->pitch = Random::Range(1 - randomPitchRange, 1 + randomPitchRange);
        if (const auto& clip = clipList[index]) source->PlayOneShot(clip);
    }
    hasTriggered = false;
}

void qvTriggerSoundSMB::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    hasTriggered = false;  // a new visit arms the NormalizedTime trigger again
    if (triggerType == TriggerType::EnterState) PlayClip(animator);
}

void qvTriggerSoundSMB::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
    if (triggerType != TriggerType::NormalizedTime || hasTriggered) return;
    float t = info.normalizedTime;
    if (t - std::floor(t) < normalizedTime) return;
    PlayClip(animator);
    hasTriggered = true;
}

void qvTriggerSoundSMB::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (triggerType == TriggerType::ExitState) PlayClip(animator);
}

}  // namespace sawari
