/*
 * Makes exhaust smoke follow how hard the machine is working. Awake gathers the emitters beneath
 * the object, Start subscribes to the effects source in the parents, and each update maps one
 * factor from 0 to 1 onto the start speed, start size and emission of the emitters. Without a
 * source nothing is subscribed.
 */
#include "riding/effects/qvExhaustManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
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
        // With the engine off only the emission is set to zero; start speed and size are not
        // touched.
        for (const Ref<qvParticleEmitter>& e : exhaustEmitters)
            if (e) e->Emit(0);
        return;
    }
    float throttle = input->EffectsThrottle();
    // With the threshold at 0.35, throttle 0.2 gives p = 0.2 and an emission of 14 from the 5 to
    // 50 range, while throttle 0.5 at 0.6 of the speed cap gives 0.6 and 32. Negative throttle is
    // below the threshold, so -0.5 counts as 0.5. Full throttle at a standstill gives the minimum.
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

void qvExhaustManager::RegisterFields(ComponentRegistry& r) {
    using X = qvExhaustManager;
    auto b = r.Register<X>("qvExhaustManager");
    b.Field("throttleInputThreshold", &X::throttleInputThreshold).Range(0, 1);
    // The limits are all written as doubles because a braced list needs elements of one type.
    for (auto [name, member, unit, hi] :
         {std::tuple{"emissionMinMax", &X::emissionMinMax, "1/s", 1e4},
          std::tuple{"sizeMinMax", &X::sizeMinMax, "m", 100.0},
          std::tuple{"speedMinMax", &X::speedMinMax, "m/s", 1000.0}}) {
        // Each range becomes two fields, such as "sizeMinMax.min" and "sizeMinMax.max"; its
        // current value is not registered.
        b.Field(std::string(name) + ".min", member, &qvFloatMinMax::min, unit)
            .Range(0, hi)
            .Field(std::string(name) + ".max", member, &qvFloatMinMax::max, unit)
            .Range(0, hi);
    }
}

}  // namespace sawari
