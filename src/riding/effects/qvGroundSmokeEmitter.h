#pragma once
#include "platform/core/Object.h"
#include "riding/effects/qvParticleEmitter.h"

namespace sawari {

class GameObject;
class qvVehicleEffectsSource;

// Dust behind the machine while its engine runs above a speed.
class qvGroundSmokeEmitter : public qvParticleEmitter {
public:
    float speedThreshold = 5;  // km/h
    Ref<qvVehicleEffectsSource> vcInput;
    bool isOnAction = false;

    void Start() override;
    void OnUpdate(float deltaTime);
    void OnDead(GameObject* player);
};

}  // namespace sawari
