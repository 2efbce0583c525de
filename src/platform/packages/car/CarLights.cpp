/*
 * Sets lamp intensities each frame from the CarController on the same object. Awake looks the
 * controller up once, and Update pushes its engine and brake state into the lights that are set.
 * Without a controller Update changes nothing, so the lamps keep the intensity they had.
 */
#include "platform/packages/car/CarLights.h"

#include "platform/core/ComponentRegistry.h"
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
    // Either brake alone is enough, but it must exceed the threshold: at the default 0.1, an input
    // of exactly 0.1 stays dark.
    const bool braking =
        powered && (car->brakeInput > brakeThreshold || car->handbrakeInput > brakeThreshold);
    for (const Ref<Light>& l : headLights)
        if (l) l->intensity = powered ? headLightIntensity : 0;
    for (const Ref<Light>& l : brakeLights)
        if (l) l->intensity = braking ? brakeLightIntensity : 0;
}

void CarLights::RegisterFields(ComponentRegistry& r) {
    using L = CarLights;
    auto b = r.Register<L>("CarLights");
    // Only indices 0 and 1 of each list get a field, named like headLights.0, while Update walks
    // lists of any length.
    for (size_t i = 0; i < 2; ++i) {
        b.ReferenceAt("headLights." + std::to_string(i), &L::headLights, i, "Light");
        b.ReferenceAt("brakeLights." + std::to_string(i), &L::brakeLights, i, "Light");
    }
    b.Field("headLightIntensity", &L::headLightIntensity)
        .Range(0, 100)
        .Field("brakeLightIntensity", &L::brakeLightIntensity)
        .Range(0, 100)
        .Field("brakeThreshold", &L::brakeThreshold)
        .Range(0, 1);
}

}  // namespace sawari
