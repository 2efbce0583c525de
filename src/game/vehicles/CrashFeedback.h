#pragma once
// A hard hit of the car is heard and felt: a thump from the car and a short shake of the
// picture, stronger for a harder hit.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class AudioSource;
class CarController;

class CrashFeedback : public Behaviour {
public:
    float shakeAtHardHit = 0.12f;  // m of shake for a hit at hardHitKmh
    float hardHitKmh = 30;         // km/h lost in the hit

    Ref<CarController> car;

    void Awake() override;
    void FixedUpdate() override;

private:
    Ref<AudioSource> source_;
    int crashes_ = 0;
    float lastSpeed_ = 0;  // km/h, a step before
};

}  // namespace sawari
