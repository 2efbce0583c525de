/*
 * Drives a looping positional AudioSource from the zone's settings. Awake finds or adds the
 * source, OnEnable copies the settings again and starts it, and OnDisable stops it, so changed
 * fields take effect at the next enable.
 */
#include "platform/audio/AmbienceZone.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace sawari {

void AmbienceZone::Awake() {
    AudioSource* s = gameObject().GetComponent<AudioSource>();
    if (!s) {
        s = &gameObject().AddComponent<AudioSource>();
        s->playOnAwake = false;
    }
    source_ = s;
    Apply();
}

void AmbienceZone::Apply() {
    AudioSource* s = source_.get();
    if (!s) return;
    s->clip = SoundClip();
    s->loop = true;
    s->ambient = true;
    s->volume = volume;
    s->spatialBlend = 1;
    s->minDistance = radius;
    // Never below the minimum: a radius of 300 with maxDistance 250 gives 300.
    s->maxDistance = std::max(maxDistance, radius);
}

void AmbienceZone::OnEnable() {
    AudioSource* s = source_.get();
    if (!s) return;
    Apply();
    if (!s->isPlaying()) {
        s->Play();
        // Where in the loop follows from where the zone stands: the same world, the same sound.
        const Vector3 p = transform().position();
        const float length = s->clip ? s->clip->length() : 0.0f;
        if (length > 0) {
            // At x = 100, z = 50 the sum is 67.5, so a 20 s loop starts at 7.5 s.
            float at = std::fmod(std::fabs(p.x * 0.37f + p.z * 0.61f), length);
            s->SetTime(at);
        }
    }
}

void AmbienceZone::OnDisable() {
    if (AudioSource* s = source_.get()) s->Stop();
}

}  // namespace sawari
