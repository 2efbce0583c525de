/*
 * Switches a set of particle systems between their authored emission and none, following the
 * vehicle found through the parents. Start subscribes to that vehicle's events; from then on its
 * update event drives OnUpdate and its health's death event drives OnDead.
 */
#include "riding/effects/qvGroundSmokeEmitter.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/packages/character/HealthController.h"
#include "riding/common/qvVehicleEffectsSource.h"

namespace sawari {

void qvGroundSmokeEmitter::Start() {
    vcInput = GetComponentInParent<qvVehicleEffectsSource>();
    qvVehicleEffectsSource* input = vcInput.get();
    if (!input) {
        SetEnabled(false);
        return;
    }
    // Removing before adding keeps a single subscription if Start runs again.
    input->EffectsUpdate().RemoveListener(this, &qvGroundSmokeEmitter::OnUpdate);
    input->EffectsUpdate().AddListener(this, &qvGroundSmokeEmitter::OnUpdate);
    if (HealthController* health = input->EffectsHealth()) {
        health->onDead.RemoveListener(this, &qvGroundSmokeEmitter::OnDead);
        health->onDead.AddListener(this, &qvGroundSmokeEmitter::OnDead);
    }
}

void qvGroundSmokeEmitter::OnUpdate(float /*deltaTime*/) {
    qvVehicleEffectsSource* input = vcInput.get();
    if (!input) return;
    if (input->EffectsEngineOn()) {
        isOnAction = true;
        // The threshold itself counts as fast enough: with 5, a speed of 5 emits and 4.9 does not.
        EmitMultiply(input->EffectsSpeed() >= speedThreshold ? 1.0f : 0.0f);
    } else if (isOnAction) {
        // Sent once when the engine goes off; the cleared flag then leaves the systems alone until
        // it runs again.
        EmitMultiply(0);
        isOnAction = false;
    }
}

void qvGroundSmokeEmitter::OnDead(GameObject* /*player*/) {
    if (qvVehicleEffectsSource* input = vcInput.get()) {
        // Unsubscribed first, so later updates do not reach an emitter that is being destroyed.
        input->EffectsUpdate().RemoveListener(this, &qvGroundSmokeEmitter::OnUpdate);
    }
    scene().Destroy(gameObject());
}

void qvGroundSmokeEmitter::RegisterFields(ComponentRegistry& r) {
    auto b = r.Register<qvGroundSmokeEmitter>("qvGroundSmokeEmitter");
    AddFields(b.As<qvParticleEmitter>());
    b.Field("speedThreshold", &qvGroundSmokeEmitter::speedThreshold, "km/h").Range(0, 1000);
}

}  // namespace sawari
