/*
 * Compares the car's crash count and speed with those kept from the previous physics step, and
 * turns a rise in the count into one thump and, for a car under control, one camera kick, both
 * scaled by the speed lost.
 */
#include "game/vehicles/CrashFeedback.h"

#include <algorithm>
#include <cmath>

#include "game/world/CameraShake.h"
#include "game/world/CueSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/packages/car/CarController.h"

namespace sawari {

void CrashFeedback::Awake() {
    if (!car) car = gameObject().GetComponentInParent<CarController>();
    AudioSource& s = gameObject().AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.spatialBlend = 1;
    source_ = &s;
}

void CrashFeedback::FixedUpdate() {
    CarController* c = car.get();
    if (!c) return;
    float speed = std::fabs(c->speed());
    if (c->crashes() > crashes_) {
        crashes_ = c->crashes();
        float lost = std::max(lastSpeed_ - speed, 0.0f);
        // Losing 15 km/h with hardHitKmh at 30 gives 0.5. A crash that cost no speed still gets
        // 0.3; the volume stops at 1 while the shake grows to 1.5.
        float hardness = std::clamp(lost / hardHitKmh, 0.3f, 1.5f);
        if (AudioSource* s = source_.get()) {
            s->PlayOneShot(CueSounds::Shared().hardHit, std::min(hardness, 1.0f));
        }
        // Only the driver's picture shakes.
        if (c->canControl) SceneCameraShake(scene()).Kick(shakeAtHardHit * hardness);
    }
    lastSpeed_ = speed;
}

}  // namespace sawari
