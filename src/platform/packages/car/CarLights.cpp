#include "platform/packages/car/CarLights.h"

#include "platform/core/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/render/Light.h"

namespace sawari {

void CarLights::Awake() {
    car_ = GetComponent<CarController>();
}

void CarLights::Update() {
    const CarController* car = car_.get();
    if (!car) return;
    const bool braking = car->brakeInput > brakeThreshold || car->handbrakeInput > brakeThreshold;
    for (const Ref<Light>& l : headLights)
        if (l) l->intensity = car->engineRunning() ? headLightIntensity : 0;
    for (const Ref<Light>& l : brakeLights)
        if (l) l->intensity = braking ? brakeLightIntensity : 0;
}

}  // namespace sawari
