#pragma once
// A hard hit of the motorcycle is heard and felt like the car's (see CrashFeedback): a thump,
// and a short shake of the picture while someone rides it. A hit is a loss of speed in one step
// no brake can give.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class AudioSource;
class Rigidbody;
class qvMotorcycleRiderLink;

class MotorcycleHitFeedback : public Behaviour {
public:
    float hitKmhPerStep = 8;       // km/h lost in one physics step that counts as a hit
    float hardHitKmh = 30;         // km/h lost at the strongest shake
    float shakeAtHardHit = 0.12f;  // m

    Ref<Rigidbody> body;               // the machine's (found in the parents when unset)
    Ref<qvMotorcycleRiderLink> rider;  // when unset, the machine's own rider

    void Awake() override;
    void FixedUpdate() override;
    int hits() const { return hits_; }

private:
    bool Ridden() const;
    Ref<AudioSource> source_;
    float lastSpeed_ = 0;  // km/h, a step before
    int hits_ = 0;
};

}  // namespace sawari
