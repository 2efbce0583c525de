#pragma once
// The car's lamps: head lights while the engine runs, brake lights while the engine runs and the
// brake or the hand brake is on.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class ComponentRegistry;

class CarController;
class Light;

class CarLights : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    std::vector<Ref<Light>> headLights;
    std::vector<Ref<Light>> brakeLights;
    float headLightIntensity = 2.5f;
    float brakeLightIntensity = 1.5f;
    float brakeThreshold = 0.1f;  // brake input above which the brake lights show

    void Awake() override;
    void Update() override;

private:
    Ref<CarController> car_;
};

}  // namespace sawari
