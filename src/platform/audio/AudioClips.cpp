#include "platform/audio/AudioClips.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Math.h"

namespace sawari {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;

// A fixed-seed generator: the same noise on every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 23) - 1.0f;
    }
    // One-pole low-pass of the white noise; `a` near 1 keeps only the rumble.
    float Low(float a) {
        low_ = a * low_ + (1 - a) * Next();
        return low_;
    }

private:
    uint32_t state_;
    float low_ = 0;
};

// An engine note: firing frequency with its first harmonics, a throb and some rumble. Whole
// numbers of cycles per second keep a one-second loop seamless.
std::vector<float> EngineLoop(float firing, float throb, float rumble, uint32_t seed) {
    const int n = AudioClips::kRate;
    std::vector<float> s(n);
    Noise noise(seed);
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / AudioClips::kRate;
        const float ph = kTwoPi * firing * t;
        float v = 0.5f * std::sin(ph) + 0.25f * std::sin(2 * ph) + 0.12f * std::sin(3 * ph) +
                  0.06f * std::sin(5 * ph);
        v *= 0.8f + 0.2f * std::sin(kTwoPi * throb * t);
        v += rumble * noise.Low(0.9f);
        s[i] = 0.6f * v;
    }
    return s;
}

// A note whose frequency and loudness follow functions of time (0..1 of the clip).
std::vector<float> Sweep(float seconds, const std::function<float(float)>& frequency,
                         const std::function<float(float)>& envelope, float rumble, uint32_t seed) {
    const int n = int(seconds * AudioClips::kRate);
    std::vector<float> s(n);
    Noise noise(seed);
    float phase = 0;
    for (int i = 0; i < n; ++i) {
        const float u = float(i) / float(n);
        phase += kTwoPi * frequency(u) / AudioClips::kRate;
        const float v = 0.5f * std::sin(phase) + 0.25f * std::sin(2 * phase) +
                        0.12f * std::sin(3 * phase) + rumble * noise.Low(0.9f);
        s[i] = 0.6f * envelope(u) * v;
    }
    return s;
}

// Makes a loop of `n` samples from a generator run for n + fade samples: the head is cross-faded
// with the run past the end, so the last sample flows into the first as if the sound went on.
std::vector<float> Seamless(int n, int fade, const std::function<float(int)>& sample) {
    std::vector<float> run(size_t(n + fade));
    for (int i = 0; i < n + fade; ++i) run[size_t(i)] = sample(i);
    std::vector<float> s(run.begin(), run.begin() + n);
    for (int i = 0; i < fade; ++i) {
        const float w = float(i) / float(fade);  // 0: all continuation, 1: all head
        s[size_t(i)] = w * run[size_t(i)] + (1 - w) * run[size_t(n + i)];
    }
    return s;
}

// A cycle of `cycles` per loop at sample i of a loop of n samples.
float Cycle(int i, int n, float cycles) {
    return std::sin(kTwoPi * cycles * float(i) / float(n));
}

// Leaves in gusts of wind, and birds: short falling chirps at fixed places in the loop.
std::vector<float> JungleLoop(int n) {
    Noise wind(31), rustle(32);
    struct Chirp {
        float at, pitch, length;  // seconds, Hz, seconds
    };
    const Chirp chirps[] = {{0.4f, 3200, 0.08f}, {0.55f, 3000, 0.08f}, {1.9f, 2500, 0.15f},
                            {3.1f, 4100, 0.05f}, {3.2f, 4000, 0.05f},  {3.3f, 3900, 0.05f},
                            {5.0f, 2800, 0.2f},  {6.6f, 3500, 0.1f},   {6.8f, 3300, 0.1f}};
    return Seamless(n, AudioClips::kRate / 4, [&](int i) {
        const float t = float(i) / AudioClips::kRate;
        const float gust = 0.55f + 0.3f * Cycle(i, n, 2) + 0.15f * Cycle(i, n, 5);
        float v = 0.5f * gust * wind.Low(0.97f) * 4.0f + 0.08f * gust * rustle.Low(0.3f);
        for (const Chirp& c : chirps) {
            const float u = (t - c.at) / c.length;
            if (u < 0 || u > 1) continue;
            const float f = c.pitch * (1.0f - 0.25f * u);
            v += 0.18f * std::sin(kTwoPi * f * (t - c.at)) * std::sin(Mathf::PI * u);
        }
        return 0.7f * v;
    });
}

// Surf: a swell of noise every two seconds, its foam brighter at the crest.
std::vector<float> CoastLoop(int n) {
    Noise deep(41), foam(42);
    return Seamless(n, AudioClips::kRate / 4, [&](int i) {
        const float swell = 0.5f + 0.5f * Cycle(i, n, float(AudioClips::kAmbienceSeconds) / 2);
        const float crest = swell * swell * swell;
        const float v =
            2.5f * (0.3f + 0.7f * swell) * deep.Low(0.98f) + 0.25f * crest * foam.Low(0.5f);
        return 0.6f * v;
    });
}

// Traffic far off: a low drone of engines that rises and falls, and tyre hiss.
std::vector<float> TownLoop(int n) {
    Noise hiss(51), rumble(52);
    return Seamless(n, AudioClips::kRate / 4, [&](int i) {
        const float t = float(i) / AudioClips::kRate;
        const float busy = 0.7f + 0.2f * Cycle(i, n, 1) + 0.1f * Cycle(i, n, 3);
        const float drone = 0.12f * std::sin(kTwoPi * 48 * t) + 0.08f * std::sin(kTwoPi * 71 * t) +
                            0.05f * std::sin(kTwoPi * 97 * t);
        const float v = busy * (drone + 3.0f * rumble.Low(0.985f)) + 0.1f * busy * hiss.Low(0.6f);
        return 0.6f * v;
    });
}

// Made when first heard: a headless run never pays for its sounds.
std::shared_ptr<const AudioClip> Clip(const char* name, int frames,
                                      std::function<std::vector<float>()> make) {
    return AudioClip::Deferred(name, frames, 1, AudioClips::kRate, std::move(make));
}

}  // namespace

AudioClips AudioClips::Make() {
    AudioClips c;
    c.engineIdle = Clip("EngineIdle", kRate, [] { return EngineLoop(30, 5, 0.15f, 11); });
    c.engineLow = Clip("EngineLow", kRate, [] { return EngineLoop(55, 7, 0.12f, 12); });
    c.engineMid = Clip("EngineMid", kRate, [] { return EngineLoop(85, 9, 0.1f, 13); });
    c.engineHigh = Clip("EngineHigh", kRate, [] { return EngineLoop(120, 12, 0.1f, 14); });
    // A higher whine over a low note: the sound of a gear train run backwards.
    c.engineReverse = Clip("EngineReverse", kRate, [] {
        std::vector<float> s = EngineLoop(40, 4, 0.1f, 15);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] += 0.15f * std::sin(kTwoPi * 600.0f * float(i) / kRate);
        return s;
    });
    // Rubber on the road: band-limited noise with a wavering squeal.
    c.tyreSkid = Clip("TyreSkid", kRate, [] {
        std::vector<float> s(kRate);
        Noise noise(16);
        for (int i = 0; i < kRate; ++i) {
            const float t = float(i) / kRate;
            const float squeal = std::sin(kTwoPi * 900.0f * t + 3.0f * std::sin(kTwoPi * 6 * t));
            s[i] = 0.35f * noise.Low(0.5f) + 0.25f * squeal;
        }
        return s;
    });
    c.boatMotor = Clip("BoatMotor", kRate, [] { return EngineLoop(25, 3, 0.3f, 17); });
    constexpr int ambience = kAmbienceSeconds * kRate;
    c.jungleAmbience = Clip("JungleAmbience", ambience, [] { return JungleLoop(ambience); });
    c.coastWaves = Clip("CoastWaves", ambience, [] { return CoastLoop(ambience); });
    c.townTraffic = Clip("TownTraffic", ambience, [] { return TownLoop(ambience); });
    // Starter whirr that catches and settles to idle.
    c.engineStart = Clip("EngineStart", int(1.2f * kRate), [] {
        return Sweep(
            1.2f, [](float u) { return u < 0.4f ? 12 + 20 * u : 60 - 30 * (u - 0.4f) / 0.6f; },
            [](float u) { return u < 0.4f ? 0.5f : 1.0f - 0.3f * (u - 0.4f); }, 0.2f, 18);
    });
    c.engineStop = Clip("EngineStop", int(0.8f * kRate), [] {
        return Sweep(
            0.8f, [](float u) { return 30 - 22 * u; }, [](float u) { return (1 - u) * (1 - u); },
            0.15f, 19);
    });
    c.brake = Clip("Brake", int(0.4f * kRate), [] {
        return Sweep(
            0.4f, [](float u) { return 2200 + 150 * std::sin(40 * u); },
            [](float u) { return 0.4f * (1 - u); }, 0.0f, 20);
    });
    // A click and a short thunk.
    const int shift = int(0.12f * kRate);
    c.gearShift = Clip("GearShift", shift, [n = shift] {
        std::vector<float> s(n);
        Noise noise(21);
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / kRate;
            const float click = i < kRate / 200 ? noise.Next() : 0.0f;
            s[i] = 0.5f * click + 0.5f * std::exp(-t * 40) * std::sin(kTwoPi * 140 * t);
        }
        return s;
    });
    // Rushing air that swells and dies away.
    const int whoosh = int(0.6f * kRate);
    c.boostWhoosh = Clip("BoostWhoosh", whoosh, [n = whoosh] {
        std::vector<float> s(n);
        Noise noise(22);
        for (int i = 0; i < n; ++i) {
            const float u = float(i) / float(n);
            const float envelope = u < 0.15f ? u / 0.15f : (1 - u) / 0.85f;
            s[i] = 0.7f * envelope * noise.Low(0.3f + 0.5f * u);
        }
        return s;
    });
    // A crack, then a falling boom.
    const int bang = int(0.5f * kRate);
    c.boostBang = Clip("BoostBang", bang, [n = bang] {
        std::vector<float> s(n);
        Noise noise(23);
        float phase = 0;
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / kRate;
            phase += kTwoPi * (90 - 100 * t) / kRate;
            const float crack = std::exp(-t * 60) * noise.Next();
            const float boom = std::exp(-t * 9) * std::sin(phase);
            s[i] = 0.6f * crack + 0.6f * boom + 0.2f * std::exp(-t * 6) * noise.Low(0.8f);
        }
        return s;
    });
    return c;
}

void AudioClips::MakeAll() const {
    for (const auto* clip :
         {&engineIdle, &engineLow, &engineMid, &engineHigh, &engineReverse, &tyreSkid, &boatMotor,
          &jungleAmbience, &coastWaves, &townTraffic, &engineStart, &engineStop, &brake, &gearShift,
          &boostWhoosh, &boostBang})
        if (*clip) (*clip)->Make();
}

const AudioClips& AudioClips::Shared() {
    static const AudioClips clips = Make();
    return clips;
}

}  // namespace sawari
