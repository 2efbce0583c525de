/*
 * Tests sound playback from the clip's samples up to the mixed output. Synthetic clips with known
 * frequency or level go through the mixer, and the output buffer is measured to confirm pitch,
 * volume, summing and limiting. Clip time can move in two ways: mixing drives it when a device is
 * attached, and world steps of 1/60 s drive it otherwise, so the expected times are worked out
 * from frame counts or step counts. Further tests cover source state, placement in space, and
 * clips whose samples are generated on demand or at creation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

constexpr float kPi = 3.14159265f;

// Builds a sine that starts at phase zero, with interleaved channels that all carry the same
// value. The loops are seamless only if hz * seconds is a whole number, as with 250 Hz over 1 s.
std::shared_ptr<const AudioClip> Tone(float hz, float seconds, int rate, int channels = 1) {
    const int n = int(seconds * rate);
    std::vector<float> s(size_t(n) * channels);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
            s[size_t(i) * channels + c] = std::sin(2 * kPi * hz * i / rate);
    return AudioClip::Create("tone", std::move(s), channels, rate);
}

// Frequency from the count of upward zero crossings over the buffer; amplitude from the peak.
struct Measured {
    float hz = 0, peak = 0;
};
// Reads one channel of an interleaved buffer. The frame before is needed to see a crossing, so the
// scan starts at frame 1.
Measured Measure(const std::vector<float>& out, int channels, int channel, int rate) {
    Measured m;
    int crossings = 0, first = -1, last = -1;
    const int frames = int(out.size()) / channels;
    for (int f = 1; f < frames; ++f) {
        const float a = out[size_t(f - 1) * channels + channel];
        const float b = out[size_t(f) * channels + channel];
        m.peak = std::max(m.peak, std::abs(b));
        if (a < 0 && b >= 0) {
            if (first < 0) first = f;
            last = f;
            ++crossings;
        }
    }
    // N crossings enclose N - 1 cycles. At 48000 frames per second, two crossings 192 frames apart
    // give 1 * 48000 / 192 = 250 Hz. With fewer than two there is no span to divide by, and hz
    // stays 0.
    if (crossings > 1) m.hz = float(crossings - 1) * rate / float(last - first);
    return m;
}

struct AudioWorld : test::TestWorld {
    AudioSystem& audio() { return scene().System<AudioSystem>(); }
    AudioSource& Source(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto& s = Spawn<AudioSource>("source");
        // Tests start the source themselves, so its clock begins at a known call. The clip may be
        // null for tests that need only one-shots or gains.
        s.playOnAwake = false;
        s.clip = std::move(clip);
        s.loop = loop;
        return s;
    }
};

TEST(AudioMixer, PitchResamplesAndVolumeScales) {
    struct Case {
        float pitch, volume, hz;  // expected hz = 250 × pitch
        int channels;
    } cases[] = {
        {1.0f, 1.0f, 250, 2},   // untouched
        {2.0f, 0.5f, 500, 2},   // an octave up at half volume
        {0.5f, 0.25f, 125, 2},  // an octave down, quieter
        {1.5f, 0.8f, 375, 1},   // mono output
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        AudioWorld world;
        // With a device attached, mixing moves the clip time, so the time checked at the end comes
        // from the single Mix call below.
        world.audio().AttachDevice(true);
        auto& s = world.Source(Tone(250, 1, 8000), true);
        s.pitch = c.pitch;
        s.volume = c.volume;
        s.Play();
        const int rate = 48000;
        std::vector<float> out(size_t(rate / 2) * c.channels);
        world.audio().Mix(out.data(), rate / 2, rate, c.channels);
        for (int ch = 0; ch < c.channels; ++ch) {
            const Measured m = Measure(out, c.channels, ch, rate);
            EXPECT_NEAR(m.hz, c.hz, c.hz * 0.01f);
            // Linear interpolation of 8 kHz samples keeps the peak within 2 %.
            EXPECT_NEAR(m.peak, c.volume, c.volume * 0.02f);
        }
        // Half a second of output uses 0.5 * pitch seconds of the clip, wrapped at its 1 s length:
        // pitch 1.5 ends at 0.75 and pitch 2 wraps to 0.
        EXPECT_NEAR(s.time(), std::fmod(0.5f * c.pitch, 1.0f), 1e-4f);
    }
}

TEST(AudioMixer, SumsSourcesAndClipsTheResult) {
    AudioWorld world;
    world.audio().AttachDevice(true);
    // A constant clip makes the sum readable sample by sample.
    auto dc = AudioClip::Create("dc", std::vector<float>(800, 0.6f), 1, 8000);
    auto& a = world.Source(dc, true);
    auto& b = world.Source(dc, true);
    a.Play();
    b.Play();
    b.volume = 0.5f;
    std::vector<float> out(200);
    world.audio().Mix(out.data(), 100, 8000, 2);
    // 0.6 at full volume plus 0.6 at half volume is 0.9. Index 10 is the left channel of frame 5,
    // though with constant clips any index would do.
    EXPECT_NEAR(out[10], 0.9f, 1e-5f);
    a.volume = 1.5f;  // 0.9 + 0.3 = 1.2, past full scale
    world.audio().Mix(out.data(), 100, 8000, 2);
    EXPECT_FLOAT_EQ(out[10], 1.0f);
}

TEST(AudioSource, SilentMixerKeepsClipTime) {
    AudioWorld world;
    auto& s = world.Source(Tone(100, 1, 8000));
    s.pitch = 1.5f;
    s.Play();
    world.Step(30);  // 0.5 s of frames play 0.75 s of the clip
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.75f, 1e-4f);
    // 40 steps at 1.5 times speed come to exactly 1 s of clip, so it is the last of these steps
    // that reaches the end. A source that runs out stops and goes back to time 0.
    world.Step(10);  // 0.667 s: the 1 s clip ran out at 1.5× speed
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST(AudioSource, LoopWrapsAndPauseHolds) {
    AudioWorld world;
    auto& s = world.Source(Tone(100, 0.5f, 8000), true);
    s.Play();
    world.Step(45);  // 0.75 s on a 0.5 s loop
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    // A paused source reports that it isn't playing but keeps its position, unlike Stop, which
    // returns it to 0. UnPause goes on from 0.25, and six steps add 0.1 s.
    s.Pause();
    world.Step(30);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    s.UnPause();
    world.Step(6);
    EXPECT_NEAR(s.time(), 0.35f, 1e-4f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST(AudioSource, OneShotPlaysOverTheClipUntilItsEnd) {
    AudioWorld world;
    auto& s = world.Source(nullptr);
    // The source has no clip of its own, so isPlaying here depends on the one-shot alone. The
    // eighth step reaches 0.133 s, past its 0.12 s.
    s.PlayOneShot(AudioClips::Shared().gearShift, 0.5f);  // 0.12 s
    EXPECT_TRUE(s.isPlaying());
    world.Step(7);  // 0.117 s
    EXPECT_TRUE(s.isPlaying());
    world.Step(1);
    EXPECT_FALSE(s.isPlaying());
    // Stop ends one-shots too.
    s.PlayOneShot(AudioClips::Shared().brake);
    s.PlayOneShot(AudioClips::Shared().gearShift);
    // Two one-shots are running at once here, and a single Stop has to end both.
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, SwitchedOffSourcesStayQuiet) {
    AudioWorld world;
    auto& s = world.Source(Tone(100, 1, 8000), true);
    s.Play();
    // Deactivating the object ends playback at once, with no step in between.
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.Play();  // refused while inactive
    EXPECT_FALSE(s.isPlaying());
    // The flag has to be set before the object is activated, because activation is when it is
    // read.
    s.playOnAwake = true;
    s.gameObject().SetActive(true);  // playOnAwake starts it again
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioMixer, DistanceAttenuatesAndDirectionPans) {
    struct Case {
        const char* what;
        Vector3 position;
        // Blend mixes the plain gain of 1 with the spatial one: at 10 m the spatial gain is 0.1,
        // so half blend gives 0.5 * 1 + 0.5 * 0.1 = 0.55. The distance stops counting at the
        // maximum of 50 set below, which gives 1 / 50 = 0.02.
        float blend, left, right;
    } cases[] = {
        {"plain stereo ignores distance", {0, 0, 10}, 0, 1, 1},
        {"inside min distance", {0, 0, 0.5f}, 1, 1, 1},
        {"10 m ahead: min / d", {0, 0, 10}, 1, 0.1f, 0.1f},
        {"past max distance holds at min / max", {0, 0, 80}, 1, 0.02f, 0.02f},
        {"half blend of 0.1", {0, 0, 10}, 0.5f, 0.55f, 0.55f},
        {"4 m to the right: left silent", {4, 0, 0}, 1, 0, 0.25f},
        {"4 m to the left", {-4, 0, 0}, 1, 0.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioWorld world;
        world.Spawn<AudioListener>("ears");
        auto& s = world.Source(nullptr);
        s.spatialBlend = c.blend;
        s.maxDistance = 50;
        s.transform().SetPosition(c.position);
        float g[2];
        // Gains works from the source's settings and position, so the source needs no clip and
        // doesn't have to be playing.
        world.audio().Gains(s, 2, g);
        EXPECT_NEAR(g[0], c.left, 1e-5f);
        EXPECT_NEAR(g[1], c.right, 1e-5f);
    }
}

TEST(AudioMixer, DeviceAndSilentPathsAgree) {
    AudioWorld withDevice, silent;
    withDevice.audio().AttachDevice(true);
    // The clip is longer than the 1.3 s that will be played, so neither source ends or wraps and
    // the two times can be compared directly.
    auto clip = Tone(100, 2, 8000);
    auto& a = withDevice.Source(clip);
    auto& b = silent.Source(clip);
    for (auto* s : {&a, &b}) {
        s->pitch = 1.3f;
        s->Play();
    }
    std::vector<float> out(800 * 2);
    for (int frame = 0; frame < 60; ++frame) {
        withDevice.audio().Mix(out.data(), 800, 48000, 2);  // 1/60 s
        // The step must not move the time again after the mix has done so. If both counted, the
        // source would pass 2 s and stop at time 0.
        withDevice.Step();
        silent.Step();
    }
    EXPECT_NEAR(a.time(), 1.3f, 1e-3f);
    EXPECT_NEAR(a.time(), b.time(), 1e-4f);
}

// A headless run never hears its sounds: a deferred clip plays by its length alone and works
// its samples out once, on the first read, to what it was promised.
TEST(AudioClip, DeferredSamplesAreMadeOnceOnFirstRead) {
    struct Case {
        const char* what;
        int made;  // samples the maker returns for a 4-frame clip
        std::vector<float> expected;
    } cases[] = {
        {"as promised", 4, {0, 1, 2, 3}},
        {"short: silence after", 2, {0, 1, 0, 0}},
        {"long: the rest dropped", 6, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        // The call counter is captured by reference so the test can see when the maker runs, while
        // the sample count is copied from the row.
        auto clip = AudioClip::Deferred("deferred", 4, 1, 8, [&, n = c.made] {
            ++calls;
            std::vector<float> s(static_cast<size_t>(n), 0.0f);
            for (int i = 0; i < n; ++i) s[size_t(i)] = float(i);
            return s;
        });
        // Length comes from the promised 4 frames at rate 8, which is 0.5 s, and asking for it
        // doesn't run the maker.
        EXPECT_EQ(clip->samples(), 4);
        EXPECT_FLOAT_EQ(clip->length(), 0.5f);
        test::TestWorld world;
        auto& source = world.Create("source").AddComponent<AudioSource>();
        source.clip = clip;
        source.Play();
        // A quarter second is half the clip, so the source is still playing on length alone.
        world.Simulate(0.25f);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(calls, 0) << "played unheard: nothing made";
        // This is the first read and makes the samples. The data call after it must reuse them,
        // which is why the count ends at 1.
        EXPECT_EQ(clip->Sample(1, 0), c.expected[1]);
        EXPECT_EQ(clip->data(), c.expected);
        EXPECT_EQ(calls, 1);
    }
}

TEST(AudioClips, ContentIsDeterministicAudibleAndInRange) {
    const AudioClips a = AudioClips::Make(), b = AudioClips::Make();
    const std::shared_ptr<const AudioClip> AudioClips::*clips[] = {
        &AudioClips::engineIdle, &AudioClips::engineLow,     &AudioClips::engineMid,
        &AudioClips::engineHigh, &AudioClips::engineReverse, &AudioClips::tyreSkid,
        &AudioClips::boatMotor,  &AudioClips::engineStart,   &AudioClips::engineStop,
        &AudioClips::brake,      &AudioClips::gearShift};
    for (auto member : clips) {
        const AudioClip& c = *(a.*member);
        SCOPED_TRACE(c.name());
        // The two sets are made separately, so equal samples mean that making them depends on no
        // outside state.
        EXPECT_EQ(c.data(), (b.*member)->data());
        EXPECT_GT(c.length(), 0.1f);
        EXPECT_LE(c.length(), 1.2f + 1e-4f);
        float peak = 0;
        for (float v : c.data()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f);
        // A peak of at most 1 means the clip alone at full volume doesn't reach the mixer's limit.
        EXPECT_LE(peak, 1.0f);
    }
    EXPECT_NEAR(a.engineStart->length(), 1.2f, 1e-4f);
}

}  // namespace
}  // namespace sawari
