/*
 * Plays one clip as a main voice plus any number of one-shot voices, each with its own position
 * counted in clip frames. The control calls only set voice state; playback time moves in Advance,
 * which makes no sound, or in Render, which adds samples to the caller's buffer. Both finish
 * through Step, so looping and ending work alike on either path. A given stretch of time must go
 * through just one of them, or the voices would move twice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"

namespace sawari {
namespace {
bool Playable(const AudioClip* c) {
    return c && c->samples() > 0 && c->frequency() > 0;
}
}  // namespace

void AudioSource::Awake() {
    RegisterWithMixer();
}

void AudioSource::OnEnable() {
    RegisterWithMixer();
    if (playOnAwake && clip) Play();
}

// A disabled source falls silent, as does one on an object being switched off.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::RegisterWithMixer() {
    // Awake and OnEnable both come here, and a second entry in the mixer would have this source
    // mixed and advanced twice over.
    if (registered_) return;
    registered_ = true;
    scene().System<AudioSystem>().Add(*this);
}

void AudioSource::Play() {
    // Sources that cannot be heard do not start, so nothing resumes unexpectedly later.
    if (!isActiveAndEnabled() || !Playable(clip.get())) return;
    // The voice holds its own reference, so assigning another clip to the source changes nothing
    // audible until the next Play.
    main_.clip = clip;
    main_.position = 0;
    main_.volumeScale = 1;
    main_.active = true;
    paused_ = false;
}

void AudioSource::Stop() {
    main_.active = false;
    main_.position = 0;
    paused_ = false;
    for (Voice& v : oneShots_) v.active = false;
}

void AudioSource::Pause() {
    // Holds the main voice alone; one-shots carry on through a pause.
    if (main_.active) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!isActiveAndEnabled() || !Playable(c.get())) return;
    // Reuse a finished slot: steady use allocates nothing.
    auto slot =
        std::find_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.active; });
    // One-shots never loop, and a negative scale becomes 0 rather than inverting the wave.
    Voice v{std::move(c), 0.0, std::max(volumeScale, 0.0f), false, true};
    if (slot != oneShots_.end())
        *slot = std::move(v);
    else
        oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const {
    if (main_.active && !paused_) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.active; });
}

float AudioSource::time() const {
    if (!main_.active || !main_.clip || main_.clip->frequency() <= 0) return 0.0f;
    return float(main_.position / main_.clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!main_.active || !main_.clip) return;
    const double frames = main_.clip->samples();
    // Seeking to the very end is allowed: the next step then ends the voice, or wraps it to the
    // start if it loops.
    main_.position = std::clamp(double(seconds) * main_.clip->frequency(), 0.0, frames);
}

float AudioSource::Rate() const {
    // A negative pitch becomes 0, which holds voices in place while they still count as playing.
    return std::clamp(pitch, 0.0f, 3.0f);
}

bool AudioSource::Step(Voice& v, double frames) {
    const double length = v.clip->samples();
    v.position += frames;
    if (v.position < length) return true;
    if (v.loops && length > 0) {
        // The remainder keeps the overshoot, so loops don't drift: in a clip of 22050 frames,
        // 22040 + 30 wraps to 20. It also covers a step longer than the whole clip.
        v.position = std::fmod(v.position, length);
        return true;
    }
    v.active = false;
    v.position = 0;
    return false;
}

// Linear interpolation between neighbouring frames; a loop reads its start after its end.
float AudioSource::Read(const Voice& v, int channel) {
    const AudioClip& c = *v.clip;
    const int i = static_cast<int>(v.position);
    const float frac = float(v.position - i);
    int next = i + 1;
    if (next >= c.samples() && v.loops) next = 0;
    return c.Sample(i, channel) * (1.0f - frac) + c.Sample(next, channel) * frac;
}

void AudioSource::Advance(float seconds) {
    const double rate = Rate();
    if (main_.active && !paused_) {
        // Copied on each call, so clearing loop during playback lets the current pass run to its
        // end and then stops.
        main_.loops = loop;
        Step(main_, rate * seconds * main_.clip->frequency());
    }
    for (Voice& v : oneShots_) {
        if (v.active) Step(v, rate * seconds * v.clip->frequency());
    }
}

void AudioSource::Render(float* out, int frames, int sampleRate, int channels, const float* gains) {
    if (sampleRate <= 0 || frames <= 0) return;
    const double rate = Rate();
    // Positions come from the buffer's start rather than a running sum, so a long buffer
    // ends exactly where Advance over the same time would.
    auto play = [&](Voice& v) {
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 into a 48000 Hz buffer moves
        // about 0.46 frames at a time, hence the interpolation in Read.
        const double step = rate * v.clip->frequency() / sampleRate;
        const double length = v.clip->samples();
        const double start = v.position;
        const int clipChannels = v.clip->channels();
        for (int f = 0; f < frames; ++f) {
            double pos = start + f * step;
            if (pos >= length) {
                if (!v.loops) break;
                pos = std::fmod(pos, length);
            }
            // Read takes its place from the voice, so each position is lent to it here; the start
            // is put back below before Step moves the whole block at once.
            v.position = pos;
            float* frame = out + size_t(f) * size_t(channels);
            // Mono output averages the clip's channels. Otherwise channels pair up by index, and
            // the clip's last one fills the rest, so a mono clip reaches both sides.
            if (channels == 1 && clipChannels > 1) {
                float sum = 0;
                for (int c = 0; c < clipChannels; ++c) sum += Read(v, c);
                frame[0] += sum / float(clipChannels) * gains[0] * v.volumeScale;
            } else {
                for (int c = 0; c < channels; ++c)
                    frame[c] += Read(v, std::min(c, clipChannels - 1)) * gains[c] * v.volumeScale;
            }
        }
        v.position = start;
        Step(v, frames * step);
    };
    if (main_.active && !paused_) {
        main_.loops = loop;
        if (!mute) {
            play(main_);
        } else {
            // A muted source still keeps time, so unmuting picks up where the sound would have
            // been.
            Step(main_, rate * frames * main_.clip->frequency() / sampleRate);
        }
    }
    for (Voice& v : oneShots_) {
        if (!v.active) continue;
        if (!mute)
            play(v);
        else
            Step(v, rate * frames * v.clip->frequency() / sampleRate);
    }
}

}  // namespace sawari
