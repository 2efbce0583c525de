#pragma once
#include "platform/core/Object.h"
#include "riding/effects/qvParticleEmitter.h"

namespace sawari {

class ComponentRegistry;

class GameObject;
class qvVehicleEffectsSource;

// Dust behind the machine while its engine runs above a speed.
class qvGroundSmokeEmitter : public qvParticleEmitter {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    float speedThreshold = 5;  // km/h
    Ref<qvVehicleEffectsSource> vcInput;
    bool isOnAction = false;

    void Start() override;
    void OnUpdate(float deltaTime);
    void OnDead(GameObject* player);
};

}  // namespace sawari
