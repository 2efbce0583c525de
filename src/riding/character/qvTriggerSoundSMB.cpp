/*
 * Firing leads to PlayClip, which first makes sure the sound object exists, then draws a clip and
 * a pitch afresh for each play.
 */
#include "riding/character/qvTriggerSoundSMB.h"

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
        // The index must stay below the clip count, so this relies on the integer Range leaving
        // out its upper end.
        int index = Random::Range(0, static_cast<int>(clipList.size()));
        source->pitch = Random::Range(1 - randomPitchRange, 1 + randomPitchRange);
        // An empty list entry plays nothing.
        if (const auto& clip = clipList[index]) source->PlayOneShot(clip);
    }
    hasTriggered = false;
}

}  // namespace sawari
