/*
 * Detects hits from the Rigidbody's speed alone: a drop of at least hitKmhPerStep between two
 * physics steps counts as one, plays a thump and, if the machine is ridden, kicks the camera.
 */
#include "game/vehicles/MotorcycleHitFeedback.h"

#include <algorithm>

#include "game/world/CameraShake.h"
#include "game/world/CueSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "riding/common/qvMotorcycleRiderLink.h"
#include "riding/motorcycle/qvMotorcycleBase.h"

namespace sawari {

void MotorcycleHitFeedback::Awake() {
    if (!body) body = gameObject().GetComponentInParent<Rigidbody>();
    AudioSource& s = gameObject().AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.spatialBlend = 1;
    source_ = &s;
}

bool MotorcycleHitFeedback::Ridden() const {
    const qvMotorcycleRiderLink* r = rider.get();
    if (!r) {
        // Looked up at each call and not stored, so a change of the machine's rider is noticed.
        if (const auto* bike = gameObject().GetComponentInParent<qvMotorcycleBase>()) {
            r = bike->rider.get();
        }
    }
    return r && r->RiderState() == MotorcycleRiderState::Riding;
}

void MotorcycleHitFeedback::FixedUpdate() {
    Rigidbody* b = body.get();
    if (!b) return;
    const float speed = Vec3::Magnitude(b->velocity()) * 3.6f;
    const float lost = lastSpeed_ - speed;
    // Stored before the early return, so a loss spans one step only; braking gently from 60 to 0
    // never adds up to a hit.
    lastSpeed_ = speed;
    if (lost < hitKmhPerStep) return;
    ++hits_;
    // With the defaults, losing 8 km/h gives 0.27, raised to 0.3, and losing 60 gives 2, cut to
    // 1.5.
    const float hardness = std::clamp(lost / hardHitKmh, 0.3f, 1.5f);
    if (AudioSource* s = source_.get()) {
        s->PlayOneShot(CueSounds::Shared().hardHit, std::min(hardness, 1.0f));
    }
    if (Ridden()) SceneCameraShake(scene()).Kick(shakeAtHardHit * hardness);
}

}  // namespace sawari
