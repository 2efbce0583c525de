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
    // A parked car holds its brakes on, but with the engine off nothing powers the lamps.
    const bool powered = car->engineRunning();
    const bool braking =
        powered && (car->brakeInput > brakeThreshold || car->handbrakeInput > brakeThreshold);
    for (const Ref<Light>& l : headLights)
        if (l) l->intensity = powered ? headLightIntensity : 0;
    for (const Ref<Light>& l : brakeLights)
        if (l) l->intensity = braking ? brakeLightIntensity : 0;
}

}  // namespace sawari
