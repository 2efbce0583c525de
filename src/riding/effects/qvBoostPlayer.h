#pragma once
// The boost's effects: a flame while boost is held, a burst per press, and a chain of
// explosions when boost is pressed while moving forward.
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "riding/common/qvRidingBehaviour.h"
#include "riding/effects/qvParticlePlayer.h"

namespace sawari {

class GameObject;
class qvVehicleEffectsSource;

class qvBoostPlayer : public qvParticlePlayer {
public:
    Ref<qvVehicleEffectsSource> vcInput;
    bool isOnAction = false;

    void Start() override;
    void OnUpdate(float deltaTime);
    void OnDead(GameObject* player);
};

class qvBoostOneShotPlayer : public qvParticlePlayer {
public:
    Ref<qvVehicleEffectsSource> vcInput;
    bool trigger = false;  // this press has been played

    void Start() override;
    void onUpdate(float deltaTime);
};

class qvBoostExplostionPlayer : public qvRidingBehaviour {
public:
    std::vector<Ref<qvParticlePlayer>> boostExplosionPlayers;
    float interval = 0.5f;  // s after each of them
    Ref<qvVehicleEffectsSource> vcInput;
    bool trigger = false;  // this press has started a chain
    RoutineHandle runningRoutine;

    void Start() override;
    void OnUpdate(float deltaTime);
    void OnDead(GameObject* player);
    Routine Play();

private:
    WaitForSeconds waitInterval{0.5f};
};

}  // namespace sawari
