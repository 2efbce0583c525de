#pragma once
#include <memory>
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
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
    int frames_;
};

}  // namespace sawari
