/*
 * Holds interleaved samples, either given at construction or produced by a function on first read.
 * Frame count, channels and frequency are fixed by the constructor in both cases, so the length is
 * known before any samples exist.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace sawari {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(std::max(channels, 1)),
      frequency_(std::max(frequency, 0)) {
    // Seven samples in two channels make 3 frames, and the data is cut to 6 values.
    frames_ = static_cast<int>(data_.size()) / channels_;
    data_.resize(size_t(frames_) * size_t(channels_));
}

AudioClip::AudioClip(std::string name, int frames, int channels, int frequency,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)),
      make_(std::move(make)),
      channels_(std::max(channels, 1)),
      frequency_(std::max(frequency, 0)),
      frames_(std::max(frames, 0)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int frames, int channels,
                                               int frequency,
                                               std::function<std::vector<float>()> make) {
    return std::make_shared<AudioClip>(std::move(name), frames, channels, frequency,
                                       std::move(make));
}

void AudioClip::Make() const {
    // Threads arriving together wait for one run. If make_ throws, the flag stays unset and the
    // next call tries again.
    std::call_once(made_, [this] {
        if (!make_) return;
        data_ = make_();
        // Lets go of whatever the function captured, as it will not run again.
        make_ = nullptr;
        data_.resize(size_t(frames_) * size_t(channels_), 0.0f);
    });
}

float AudioClip::Sample(int frame, int channel) const {
    // Checked before Make, so a read outside the clip does not trigger the work.
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
    Make();
    return data_[size_t(frame) * size_t(channels_) + size_t(channel)];
}

}  // namespace sawari
