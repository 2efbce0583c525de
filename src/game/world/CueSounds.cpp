/*
 * Computes two mono clips sample by sample as sine waves under decaying envelopes, the second with
 * noise mixed in. Shared builds both on its first call and hands out the same pair from then on.
 */
#include "game/world/CueSounds.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sawari {

namespace {
constexpr int kRate = 22050;  // Hz
constexpr float kPi = 3.14159265f;

std::shared_ptr<const AudioClip> Chime() {
    // A fifth up, each note with a quick attack and a ringing tail.
    const float notes[2] = {660, 990};  // Hz
    const float noteSeconds = 0.3f;
    std::vector<float> s(static_cast<size_t>(kRate * noteSeconds * 2));
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Note 0 fills the first 0.3 s and note 1 the rest; local restarts at zero for each.
        int n = t < noteSeconds ? 0 : 1;
        float local = t - n * noteSeconds;
        // The 10 ms ramp from silence avoids a click at the note's start.
        float env = std::fmin(local / 0.01f, 1.0f) * std::exp(-local * 7);
        float f = notes[n];
        s[i] = 0.4f * env * (std::sin(2 * kPi * f * t) + 0.3f * std::sin(4 * kPi * f * t));
    }
    return AudioClip::Create("errand done", std::move(s), 1, kRate);
}

std::shared_ptr<const AudioClip> Thump() {
    std::vector<float> s(static_cast<size_t>(kRate * 0.35f));
    uint32_t noise = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        noise = noise * 1664525u + 1013904223u;  // a fixed sequence: the same sound every run
        // The top 24 bits, scaled to the range from -1 up to just below 1.
        float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        // The phase is quadratic in t, so the pitch is 70 - 120t: 70 Hz at the start, 28 Hz at
        // 0.35 s.
        float body = std::sin(2 * kPi * (70 - 60 * t) * t) * std::exp(-t * 14);
        float rattle = white * std::exp(-t * 30);
        s[i] = 0.8f * body + 0.35f * rattle;
    }
    return AudioClip::Create("hard hit", std::move(s), 1, kRate);
}
}  // namespace

const CueSounds& CueSounds::Shared() {
    static const CueSounds sounds{Chime(), Thump()};
    return sounds;
}

}  // namespace sawari
