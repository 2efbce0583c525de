/*
 * Tests the looping background sounds and the volume rules that apply to them. The generated loops
 * are checked sample by sample for repeatability and a smooth join, while the mixer tests ask for
 * channel gains directly and need no audio device. A gain is the product of the source's own
 * volume, its distance falloff, the master volume and the volume of its kind, so the tests change
 * one factor at a time or give each a different value. Pausing is checked both through world steps
 * and through a direct mix.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AmbienceZone.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

struct Loop {
    const char* name;
    // A pointer to member lets one row pick the same clip out of two separately made sets.
    std::shared_ptr<const AudioClip> AudioClips::*clip;
};
const Loop kLoops[] = {{"jungle", &AudioClips::jungleAmbience},
                       {"coast", &AudioClips::coastWaves},
                       {"town", &AudioClips::townTraffic}};

TEST(AmbienceClips, AreTheSameEveryTimeAndLoopWithoutAClick) {
    AudioClips once = AudioClips::Make(), again = AudioClips::Make();
    for (const Loop& l : kLoops) {
        SCOPED_TRACE(l.name);
        const AudioClip& clip = *(once.*l.clip);
        ASSERT_EQ(clip.samples(), AudioClips::kAmbienceSeconds * AudioClips::kRate);
        // This compares the sample values themselves, so any unseeded randomness in making the
        // clips would fail here.
        EXPECT_EQ(clip.data(), (again.*l.clip)->data());
        // The jump from the last sample to the first is no bigger than the clip's usual steps:
        // within three times the mean step and under its largest.
        const std::vector<float>& s = clip.data();
        double sum = 0, peak = 0, largest = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            double step = std::fabs(s[i] - s[i - 1]);
            sum += step;
            largest = std::max(largest, step);
            peak = std::max(peak, double(std::fabs(s[i])));
        }
        double mean = sum / double(s.size() - 1);
        // When the clip loops, its last sample is followed by its first, so this is the one step
        // the loop above doesn't see.
        double wrap = std::fabs(s.front() - s.back());
        EXPECT_LE(wrap, 3 * mean);
        EXPECT_LT(wrap, largest);
        EXPECT_GT(peak, 0.05);  // not silence
        EXPECT_LE(peak, 1.0);   // not clipped
    }
}

TEST(AmbienceZone, FadesWithDistanceAndFollowsTheMasterVolumeOnly) {
    test::TestWorld world;
    AudioSystem& mixer = world.scene().System<AudioSystem>();
    GameObject& ears = world.Create("Ears");
    ears.AddComponent<AudioListener>();
    auto& zone = world.Spawn<AmbienceZone>("Coast");
    zone.clip = AudioClips::Shared().coastWaves;
    zone.volume = 0.5f;
    zone.radius = 20;
    zone.maxDistance = 200;
    // The fields were set after the zone was spawned, so it has to be switched off and on before
    // its source is looked at.
    zone.SetEnabled(false);
    zone.SetEnabled(true);  // picks up the settings
    ASSERT_NE(zone.source(), nullptr);
    EXPECT_TRUE(zone.source()->isPlaying());
    EXPECT_TRUE(zone.source()->loop);
    EXPECT_EQ(zone.source()->clip, AudioClips::Shared().coastWaves);
    // Expected gain: volume × min(1, radius / distance), held past maxDistance.
    struct Case {
        // At 40 the gain is 0.5 * 20 / 40 = 0.25. At 400 the distance counts as 200, which gives
        // 0.5 * 20 / 200 = 0.05.
        float distance, gain;
    } cases[] = {{0, 0.5f},   {10, 0.5f},   {20, 0.5f},  {40, 0.25f},
                 {100, 0.1f}, {200, 0.05f}, {400, 0.05f}};
    // Starts above any gain so that the first row passes. After that, a gain may stay level but
    // never rise with distance.
    float previous = 1e9f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ears.transform().SetPosition({0, 0, c.distance});
        float g[2];
        mixer.Gains(*zone.source(), 2, g);
        EXPECT_NEAR(g[0], c.gain, 1e-5f);
        EXPECT_NEAR(g[1], c.gain, 1e-5f);
        EXPECT_LE(g[0], previous);
        previous = g[0];
    }
    ears.transform().SetPosition({0, 0, 40});
    float g[1];
    mixer.effectsVolume = 0;  // effects off: the place still sounds
    mixer.Gains(*zone.source(), 1, g);
    EXPECT_NEAR(g[0], 0.25f, 1e-5f);
    mixer.masterVolume = 0.5f;
    mixer.Gains(*zone.source(), 1, g);
    EXPECT_NEAR(g[0], 0.125f, 1e-5f);
}

TEST(AudioMixer, PausedIsSilentAndHoldsEverySource) {
    test::TestWorld world;
    AudioSystem& mixer = world.scene().System<AudioSystem>();
    auto& s = world.Spawn<AudioSource>("Engine");
    s.clip = AudioClips::Shared().engineIdle;
    s.loop = true;
    s.Play();
    world.Step(6);
    const float before = s.time();
    mixer.paused = true;
    world.Step(30);
    EXPECT_FLOAT_EQ(s.time(), before);
    // The buffer starts full of ones, so the zeros expected below prove that a paused mix writes
    // silence and doesn't just leave the buffer as it was. 128 frames of two channels make 256
    // values.
    std::vector<float> out(256, 1.0f);
    mixer.Mix(out.data(), 128, 22050, 2);
    EXPECT_EQ(out, std::vector<float>(256, 0.0f));
    EXPECT_FLOAT_EQ(s.time(), before);
    mixer.paused = false;
    world.Step(6);
    EXPECT_GT(s.time(), before);
}

TEST(AudioMixer, EffectsVolumeScalesEverythingButAmbience) {
    test::TestWorld world;
    AudioSystem& mixer = world.scene().System<AudioSystem>();
    auto& s = world.Spawn<AudioSource>("Horn");
    mixer.effectsVolume = 0.25f;
    mixer.masterVolume = 0.5f;
    float g[1];
    // A plain source takes both volumes: 0.25 * 0.5 = 0.125. Once marked ambient it drops the
    // effects factor and keeps the master's 0.5.
    mixer.Gains(s, 1, g);
    EXPECT_NEAR(g[0], 0.125f, 1e-6f);
    s.ambient = true;
    mixer.Gains(s, 1, g);
    EXPECT_NEAR(g[0], 0.5f, 1e-6f);
}

TEST(AudioMixer, EachKindOfSoundHasItsOwnVolume) {
    test::TestWorld world;
    AudioSystem& mixer = world.scene().System<AudioSystem>();
    auto& s = world.Spawn<AudioSource>("Sound");
    mixer.masterVolume = 0.5f;
    mixer.effectsVolume = 0.2f;
    mixer.engineVolume = 0.4f;
    mixer.ambienceVolume = 0.8f;
    struct Case {
        bool ambient, engine;
        float gain;  // master × its kind's volume
    } cases[] = {
        {false, false, 0.1f},  // an effect
        {false, true, 0.2f},   // an engine
        {true, false, 0.4f},   // the world's ambience
    };
    for (const Case& c : cases) {
        s.ambient = c.ambient;
        s.engine = c.engine;
        float g[1];
        mixer.Gains(s, 1, g);
        EXPECT_NEAR(g[0], c.gain, 1e-6f) << "ambient " << c.ambient << ", engine " << c.engine;
    }
}

}  // namespace
}  // namespace sawari
