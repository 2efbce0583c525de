#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace sawari {

// The scene's mixer. Without a sound device it still advances every playing source by each
// frame's unscaled time, so clip timing is the same with and without sound. With a device,
// the device pulls samples through Mix, which advances the sources instead. Mix runs on the
// main thread like everything else: the device side queues what it returns.
class AudioSystem : public SceneSystem {
public:
    explicit AudioSystem(Scene& scene) : scene_(scene) {}

    // The output device's side: while attached, time advances only through Mix.
    void AttachDevice(bool attached) { deviceAttached_ = attached; }
    bool deviceAttached() const { return deviceAttached_; }

    // Overwrites `out` with `frames` interleaved frames of `channels` (1 to 8) at `sampleRate`
    // Hz, and advances every source by frames / sampleRate seconds.
    void Mix(float* out, int frames, int sampleRate, int channels = 2);
    // The silent path: every playing source moves on by `seconds`.
    void Advance(float seconds);

    void EndFrame() override;

    void Add(AudioSource& source);
    // Per-channel gains (left, right) of a source as the current listener hears it.
    void Gains(const AudioSource& source, int channels, float* gains) const;
    // Multiplies the whole mix (0..1).
    float masterVolume = 1.0f;
    // Multiply the sources of their kind (0..1): the effects every source that is neither the
    // world's ambience nor an engine.
    float effectsVolume = 1.0f;
    float engineVolume = 1.0f;
    float ambienceVolume = 1.0f;
    // Silence, and every source holds where it is (a paused game).
    bool paused = false;

private:
    const AudioListener* Listener() const;
    void Gains(const AudioSource& source, const AudioListener* listener, int channels,
               float* gains) const;
    void Prune();

    Scene& scene_;
    std::vector<Ref<AudioSource>> sources_;
    mutable std::vector<AudioListener*> listeners_;  // kept: collecting allocates nothing
    bool deviceAttached_ = false;
};

}  // namespace sawari
