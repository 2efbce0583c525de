#pragma once
// What the vehicle effects (exhaust, ground smoke, boost) read of the machine under them: its
// per-frame event and a few live values. The motorcycle's input component provides it, so the
// effects need not know the motorcycle.
#include "platform/core/Event.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class HealthController;

class qvVehicleEffectsSource : public qvRidingBehaviour {
public:
    // Raised every frame with the frame time, s.
    virtual Event<float>& EffectsUpdate() = 0;
    virtual bool EffectsEngineOn() const = 0;
    virtual bool EffectsBoost() const = 0;
    virtual float EffectsLocalVelocityZ() const = 0;   // m/s, forward positive
    virtual float EffectsSpeedProportion() const = 0;  // 0..1 of the speed cap
    virtual float EffectsThrottle() const = 0;         // the throttle input, -1..1
    virtual float EffectsSpeed() const = 0;            // measured speed, km/h
    // Whose death ends the effects; none when the machine is gone.
    virtual HealthController* EffectsHealth() const = 0;
};

}  // namespace sawari
