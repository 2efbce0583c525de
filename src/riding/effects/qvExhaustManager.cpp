#include "riding/effects/qvExhaustManager.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"
#include "riding/common/qvVehicleEffectsSource.h"
#include "riding/effects/qvParticleEmitter.h"

namespace sawari {

void qvExhaustManager::Awake() {
    exhaustEmitters.clear();
    for (qvParticleEmitter* e : GetComponentsInChildren<qvParticleEmitter>()) {
        exhaustEmitters.emplace_back(e);
    }
}

void qvExhaustManager::Start() {
    vcInput = GetComponentInParent<qvVehicleEffectsSource>();
    if (qvVehicleEffectsSource* input = vcInput.get()) {
        input->EffectsUpdate().RemoveListener(this, &qvExhaustManager::OnUpdate);
        input->EffectsUpdate().AddListener(this, &qvExhaustManager::OnUpdate);
    }
}

void qvExhaustManager::OnUpdate(float /*deltaTime*/) {
    qvVehicleEffectsSource* input = vcInput.get();
    if (!input || !input->EffectsEngineOn()) {
        for (const Ref<qvParticleEmitter>& e : exhaustEmitters)
            if (e) e->Emit(0);
        return;
    }
    float throttle = input->EffectsThrottle();
    float p =
        throttle >= throttleInputThreshold ? input->EffectsSpeedProportion() : std::fabs(throttle);
    p = std::clamp(p, 0.0f, 1.0f);
    for (const Ref<qvParticleEmitter>& ref : exhaustEmitters) {
        qvParticleEmitter* e = ref.get();
        if (!e) continue;
        e->SetStartSpeed(Mathf::Lerp(speedMinMax.min, speedMinMax.max, p));
        e->SetStartSize(Mathf::Lerp(sizeMinMax.min, sizeMinMax.max, p));
        e->Emit(Mathf::Lerp(emissionMinMax.min, emissionMinMax.max, p));
    }
}

}  // namespace sawari
