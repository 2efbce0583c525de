#pragma once
// The sound card. Samples are mixed on the main thread once per frame and queued to SDL, so
// the mixer never runs on SDL's audio thread; the queue is kept about `latencySeconds` deep.
#include <memory>
#include <vector>

namespace sawari {

class AudioSystem;

class SdlAudioDevice {
public:
    // Queue depth kept ahead of the card, seconds. Longer than two frames so a slow frame does
    // not starve it.
    float latencySeconds = 0.08f;

    // Null, with one log line, when no device opens; the scene's mixer then stays silent and
    // keeps time by itself.
    static std::unique_ptr<SdlAudioDevice> Open(int sampleRate = 48000, int channels = 2);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Tops the queue up from the mixer; call once per frame.
    void Pump(AudioSystem& mixer);
    // Marks the mixer as device-driven (or not) so it stops advancing silently.
    void Attach(AudioSystem& mixer);
    void Detach(AudioSystem& mixer);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    SdlAudioDevice() = default;

    unsigned device_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<float> buffer_;
};

}  // namespace sawari
