/*
 * Holds the scene's sources and moves them by one of two clocks: EndFrame advances them silently
 * while no device is attached, and Mix advances them as it renders. For each buffer Mix finds the
 * listener once, turns every source's volume, distance and direction into channel gains, sums the
 * sources and clamps the result.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace sawari {

void AudioSystem::Add(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioSystem::Prune() {
    // Advance and Mix dereference the entries without a check, so empty references must be gone
    // before either loop.
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [](const Ref<AudioSource>& s) { return !s; }),
                   sources_.end());
}

void AudioSystem::EndFrame() {
    if (!deviceAttached_) Advance(scene_.clock().unscaledDeltaTime);
}

void AudioSystem::Advance(float seconds) {
    Prune();
    if (seconds <= 0 || paused) return;
    for (const Ref<AudioSource>& s : sources_) s->Advance(seconds);
}

const AudioListener* AudioSystem::Listener() const {
    scene_.CollectEnabled(listeners_);
    return listeners_.empty() ? nullptr : listeners_.front();
}

void AudioSystem::Gains(const AudioSource& source, int channels, float* gains) const {
    Gains(source, Listener(), channels, gains);
}

// Logarithmic roll-off: full volume inside minDistance, then minDistance / distance, held
// constant past maxDistance. Direction pans by balance (centre keeps unit gain on both
// sides); spatialBlend fades both in.
void AudioSystem::Gains(const AudioSource& source, const AudioListener* listener, int channels,
                        float* gains) const {
    // A source marked both ambient and engine follows the ambience volume.
    const float bus = std::clamp(source.ambient  ? ambienceVolume
                                 : source.engine ? engineVolume
                                                 : effectsVolume,
                                 0.0f, 1.0f);
    const float base = std::max(source.volume, 0.0f) * masterVolume * bus;
    float attenuation = 1.0f, pan = 0.0f;
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (listener && blend > 0) {
        const Vector3 offset = source.transform().position() - listener->transform().position();
        // The floor keeps a zero or negative minDistance from zeroing or inverting the gain. With
        // 2 m and 50 m as limits, a source at 10 m gets 2 / 10 = 0.2, and one at 100 m stays at 2
        // / 50 = 0.04.
        const float minD = std::max(source.minDistance, 1e-4f);
        const float d = std::min(Vec3::Magnitude(offset), std::max(source.maxDistance, minD));
        attenuation = d > minD ? minD / d : 1.0f;
        const Vector3 right = listener->transform().rotation() * Vec3::right;
        // 1 is fully right, -1 fully left, and 0 straight ahead or behind. At the listener's own
        // spot there is no direction, so the sound stays centred.
        pan = Vec3::Magnitude(offset) > 1e-4f ? Vec3::Dot(Vec3::Normalize(offset), right) : 0.0f;
    }
    const float g = base * Mathf::Lerp(1.0f, attenuation, blend);
    if (channels == 1) {
        gains[0] = g;
        return;
    }
    const float p = std::clamp(pan * blend, -1.0f, 1.0f);
    // Panning only lowers the far side: p = 0.5 gives left 0.5 g and right g. Channels past the
    // second are not panned.
    gains[0] = g * std::min(1.0f, 1.0f - p);
    gains[1] = g * std::min(1.0f, 1.0f + p);
    for (int c = 2; c < channels; ++c) gains[c] = g;
}

void AudioSystem::Mix(float* out, int frames, int sampleRate, int channels) {
    Prune();
    if (!out || frames <= 0 || channels <= 0) return;
    // Cleared before the pause check, so a paused mixer hands back silence rather than the
    // buffer's old samples.
    std::fill(out, out + size_t(frames) * size_t(channels), 0.0f);
    float gains[8];
    if (channels > 8 || paused) return;
    const AudioListener* listener = Listener();
    for (const Ref<AudioSource>& s : sources_) {
        Gains(*s, listener, channels, gains);
        s->Render(out, frames, sampleRate, channels, gains);
    }
    for (size_t i = 0; i < size_t(frames) * size_t(channels); ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace sawari
