#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sawari {

// Sound data: interleaved float samples in -1..1 at a sample rate. Immutable once made, so one
// clip can play on many sources.
class AudioClip {
public:
    // `samples` holds frames × channels values; a trailing partial frame is dropped.
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency);
    // A clip of `frames` whose samples `make` works out on their first read (a headless run
    // never reads them); missing samples read as silence, extra ones are dropped.
    AudioClip(std::string name, int frames, int channels, int frequency,
              std::function<std::vector<float>()> make);
    static std::shared_ptr<AudioClip> Deferred(std::string name, int frames, int channels,
                                               int frequency,
                                               std::function<std::vector<float>()> make);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames per second (Hz).
    int frequency() const { return frequency_; }
    // Sample frames.
    int samples() const { return frames_; }
    // Seconds.
    float length() const { return frequency_ > 0 ? float(frames_) / float(frequency_) : 0.0f; }
    // 0 outside the clip.
    float Sample(int frame, int channel) const;
    const std::vector<float>& data() const {
        Make();
        return data_;
    }
    // Works the samples out now if they are still owed (from any thread).
    void Make() const;

private:
    std::string name_;
    mutable std::once_flag made_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::vector<float> data_;
    int channels_;
    int frequency_;
    int frames_;
};

}  // namespace sawari
