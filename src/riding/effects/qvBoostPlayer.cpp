/*
 * Drives three boost effects from the vehicle's per-frame event. Start finds the effects source in
 * the parents and subscribes an update handler, or disables the component when there is none. The
 * flame player calls Play or Stop on each update with the engine on, while the one-shot and the
 * explosion chain use trigger to act once per press. On the vehicle's death the flame and the
 * chain unsubscribe and destroy their objects; the one-shot has no death handler.
 */
#include "riding/effects/qvBoostPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/packages/character/HealthController.h"
#include "riding/common/qvVehicleEffectsSource.h"

namespace sawari {

namespace {
// The input in the parents, or none (the caller then disables itself).
template <class T>
qvVehicleEffectsSource* FindInput(T& self, void (T::*onUpdate)(float)) {
    self.vcInput = self.template GetComponentInParent<qvVehicleEffectsSource>();
    qvVehicleEffectsSource* input = self.vcInput.get();
    if (!input) {
        self.SetEnabled(false);
        return nullptr;
    }
    // Removing first keeps a repeated Start from subscribing the handler twice, which would run it
    // twice a frame.
    input->EffectsUpdate().RemoveListener(&self, onUpdate);
    input->EffectsUpdate().AddListener(&self, onUpdate);
    return input;
}

template <class T>
void ListenForDeath(T& self, qvVehicleEffectsSource& input) {
    if (HealthController* health = input.EffectsHealth()) {
        health->onDead.RemoveListener(&self, &T::OnDead);
        health->onDead.AddListener(&self, &T::OnDead);
    }
}
}  // namespace

// ---- continuous ----

void qvBoostPlayer::Start() {
    if (qvVehicleEffectsSource* input = FindInput(*this, &qvBoostPlayer::OnUpdate)) {
        ListenForDeath(*this, *input);
    }
}

void qvBoostPlayer::OnUpdate(float /*deltaTime*/) {
    qvVehicleEffectsSource* input = vcInput.get();
    if (!input) return;
    if (input->EffectsEngineOn()) {
        isOnAction = true;
        if (input->EffectsBoost()) {
            Play();
        } else {
            Stop();
        }
    } else if (isOnAction) {
        // isOnAction limits this to the first update after the engine goes off.
        Stop();
        isOnAction = false;
    }
}

void qvBoostPlayer::OnDead(GameObject* /*player*/) {
    if (qvVehicleEffectsSource* input = vcInput.get()) {
        input->EffectsUpdate().RemoveListener(this, &qvBoostPlayer::OnUpdate);
    }
    scene().Destroy(gameObject());
}

// ---- one shot ----

void qvBoostOneShotPlayer::Start() {
    if (!FindInput(*this, &qvBoostOneShotPlayer::onUpdate)) return;
    // Overrides whatever these inherited settings held before Start, but only once a source has
    // been found.
    useAutoDestroy = false;
    onlyDeactivate = true;
    waitForAudio = true;
}

void qvBoostOneShotPlayer::onUpdate(float /*deltaTime*/) {
    qvVehicleEffectsSource* input = vcInput.get();
    // trigger is left alone while the engine is off, so boost held through a stop and restart does
    // not play a second burst.
    if (!input || !input->EffectsEngineOn()) return;
    if (!input->EffectsBoost()) {
        trigger = false;
    } else if (!trigger) {
        trigger = true;
        Play();
    }
}

// ---- explosions ----

void qvBoostExplostionPlayer::Start() {
    // interval is read only here; changing it later does not alter the waits.
    waitInterval = WaitForSeconds{interval};
    if (qvVehicleEffectsSource* input = FindInput(*this, &qvBoostExplostionPlayer::OnUpdate)) {
        ListenForDeath(*this, *input);
    }
}

void qvBoostExplostionPlayer::OnUpdate(float /*deltaTime*/) {
    qvVehicleEffectsSource* input = vcInput.get();
    if (!input || !input->EffectsEngineOn()) return;
    // trigger is set only when a chain really starts. Boost held at a standstill therefore fires
    // once the vehicle moves forward, and a new press during a chain takes effect when that chain
    // ends, if still held.
    if (!input->EffectsBoost()) {
        trigger = false;
    } else if (input->EffectsLocalVelocityZ() > 0 && !trigger && !runningRoutine) {
        trigger = true;
        runningRoutine = StartCoroutine(Play());
    }
}

Routine qvBoostExplostionPlayer::Play() {
    // Empty slots wait as well. Three entries at 0.5 s play at about 0, 0.5 and 1 s, and the
    // handle clears at about 1.5 s, which lets OnUpdate start another chain.
    for (const Ref<qvParticlePlayer>& player : boostExplosionPlayers) {
        if (qvParticlePlayer* p = player.get()) p->Play();
        co_await waitInterval;
    }
    runningRoutine = {};
}

void qvBoostExplostionPlayer::OnDead(GameObject* /*player*/) {
    if (qvVehicleEffectsSource* input = vcInput.get()) {
        input->EffectsUpdate().RemoveListener(this, &qvBoostExplostionPlayer::OnUpdate);
    }
    // Ends a chain in progress before the object goes.
    StopAllCoroutines();
    scene().Destroy(gameObject());
}

}  // namespace sawari
