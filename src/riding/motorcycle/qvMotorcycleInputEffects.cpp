/*
 * Answers what the effects ask about the motorcycle by reading its live fields on each call, with
 * nothing cached. While no motorcycle is linked the answers are false, 0 or null, so the effects
 * see an idle machine.
 */
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"

namespace sawari {

bool qvMotorcycleInput::EffectsEngineOn() const {
    return vc && vc->isEngineOn;
}
bool qvMotorcycleInput::EffectsBoost() const {
    return vc && vc->boostInput;
}
float qvMotorcycleInput::EffectsLocalVelocityZ() const {
    return vc ? vc->localVelocityZ : 0;
}
float qvMotorcycleInput::EffectsSpeedProportion() const {
    return vc ? vc->speedProportion : 0;
}
float qvMotorcycleInput::EffectsThrottle() const {
    return vc ? vc->input.z : 0;
}
float qvMotorcycleInput::EffectsSpeed() const {
    return vc ? vc->maxSpeed.current : 0;
}
HealthController* qvMotorcycleInput::EffectsHealth() const {
    return vc.get();
}

}  // namespace sawari
