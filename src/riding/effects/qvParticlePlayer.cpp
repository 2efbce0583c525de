/*
 * Plays a group of particle systems and a sound as one effect, and can remove the object when it
 * is over. OnEnable must have collected the systems before Play, which switches them on, emits
 * once at the authored strength and starts the sound. With useAutoDestroy set, Play also starts a
 * coroutine that polls until everything has ended, then raises OnFinishAction and removes the
 * object.
 */
#include "riding/effects/qvParticlePlayer.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace sawari {

namespace {
const WaitForSeconds delay100MS{0.1f};
}  // namespace

void qvParticlePlayer::OnEnable() {
    CaptureEmissions(*this, particleSystems, emissons);
    particleCount = static_cast<int>(particleSystems.size());
    audioSource = GetComponent<AudioSource>();
}

// The list holds every system below the player, so each is played and stopped on its own:
// effects do both every frame, and a walk of each system's children costs more than the rest.
void qvParticlePlayer::Play() {
    for (const Ref<ParticleSystem>& ref : particleSystems) {
        if (ParticleSystem* ps = ref.get()) {
            ps->emission.enabled = true;
            ps->Play(false);
        }
    }
    Emit(1);
    if (AudioSource* source = audioSource.get()) {
        // With no clips listed, the source plays whatever clip it already holds.
        if (!audioClipList.empty()) {
            int pick = std::min(static_cast<int>(random_.Range(0, float(audioClipList.size()))),
                                static_cast<int>(audioClipList.size()) - 1);
            source->clip = audioClipList[static_cast<size_t>(pick)];
        }
        source->Play();
    }
    if (useAutoDestroy) {
        // A repeated Play replaces the earlier watcher, so two of them do not both finish and
        // remove the object.
        if (runningRoutine) StopCoroutine(runningRoutine);
        runningRoutine = StartCoroutine(CheckIfAlive());
    }
}

// A running watcher is not cancelled here, so the object is still removed once the remaining
// particles die.
void qvParticlePlayer::Stop() {
    for (const Ref<ParticleSystem>& ref : particleSystems) {
        if (ParticleSystem* ps = ref.get()) {
            ps->emission.enabled = false;
            ps->Stop(false);
        }
    }
    if (AudioSource* source = audioSource.get()) source->Stop();
}

void qvParticlePlayer::Emit(float multiplier) {
    for (size_t i = 0; i < particleSystems.size() && i < emissons.size(); ++i) {
        if (ParticleSystem* ps = particleSystems[i].get()) {
            EmitScaled(*ps, emissons[i], multiplier, random_);
        }
    }
}

Routine qvParticlePlayer::CheckIfAlive() {
    // Waiting in turn lasts as long as the longest-lived system: with lives of 3 s and 1 s, the
    // second is passed at once. The reference is tested again after each delay because a system
    // may vanish meanwhile.
    for (const Ref<ParticleSystem>& ref : particleSystems) {
        while (ref && ref->IsAlive(true)) co_await delay100MS;
    }
    if (waitForAudio) {
        while (audioSource && audioSource->isPlaying()) co_await delay100MS;
    }
    // Cleared before the event, so a listener that calls Play does not stop this routine while it
    // is still running.
    runningRoutine = {};
    OnFinishAction.Invoke();
    if (onlyDeactivate) {
        gameObject().SetActive(false);
    } else {
        scene().Destroy(gameObject());
    }
}

}  // namespace sawari
