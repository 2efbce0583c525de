#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "riding/common/qvFloatMinMax.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class ComponentRegistry;

class qvParticleEmitter;
class qvVehicleEffectsSource;

// The exhaust: amount, size and speed of its smoke follow the throttle, or the speed once the
// throttle is open past a threshold.
class qvExhaustManager : public qvRidingBehaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    float throttleInputThreshold = 0.35f;
    float startExhaustDuration = 0.5f;  // s, not read
    qvFloatMinMax emissionMinMax{5, 50, 0};
    qvFloatMinMax sizeMinMax{2.5f, 5, 0};
    qvFloatMinMax speedMinMax{0.5f, 4, 0};
    bool isExhaustOn = false;  // not read
    std::vector<Ref<qvParticleEmitter>> exhaustEmitters;
    Ref<qvVehicleEffectsSource> vcInput;

    void Awake() override;
    void Start() override;
    void OnUpdate(float deltaTime);
};

}  // namespace sawari
