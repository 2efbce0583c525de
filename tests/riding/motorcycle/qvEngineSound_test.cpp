/*
 * Checks how the engine sound turns engine load into volumes and a pitch for four loops, starts
 * and stops those loops, plays one-shots on a separate source and copes with a source that is not
 * assigned. A test builds an EngineSoundWorld, calls the component directly and reads the result
 * from the audio sources. Time has to be stepped through the world before clip positions or clip
 * ends can be checked.
 */
#include "riding/motorcycle/qvEngineSound.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// A motorcycle root with the six sources the scene gives the engine sound.
struct EngineSoundWorld : test::TestWorld {
    qvEngineSound* sound = nullptr;
    AudioSource *idle, *low, *mid, *high, *reverse, *oneShots;

    // The sources are built first as children of the bike, because their addresses are then handed
    // to the component; its fields are filled in after AddComponent returns.
    EngineSoundWorld() {
        GameObject& bike = Create("Motorcycle");
        const AudioClips& clips = AudioClips::Shared();
        auto source = [&](const char* name, std::shared_ptr<const AudioClip> clip) {
            GameObject& g = Create(name, &bike.transform());
            Scene::BuildScope build(scene());
            auto& s = g.AddComponent<AudioSource>();
            s.playOnAwake = false;
            s.loop = true;
            s.clip = std::move(clip);
            return &s;
        };
        idle = source("idle", clips.engineIdle);
        low = source("low", clips.engineLow);
        mid = source("mid", clips.engineMid);
        high = source("high", clips.engineHigh);
        reverse = source("reverse", clips.engineReverse);
        oneShots = source("oneShots", nullptr);
        oneShots->loop = false;
        sound = &bike.AddComponent<qvEngineSound>();
        sound->idleAudioSource = idle;
        sound->lowAudioSource = low;
        sound->midAudioSource = mid;
        sound->highAudioSource = high;
        sound->reverseAudioSource = reverse;
        sound->nonSpatialSource = oneShots;
        sound->acEngineStart = clips.engineStart;
        sound->acGearShift = clips.gearShift;
    }
};

// The expected numbers fit pitch = 0.8 + 0.7 × load and a loop gain of 0.5 + 0.7 × load, with load
// clamped to 0..1. At load 0.5 that is pitch 1.15 and gain 0.85, so low is 0.625 × 0.85 = 0.53125.
// Idle takes no gain and is 1 − load.
TEST(qvEngineSound, MixFollowsEngineLoad) {
    struct Case {
        const char* what;
        float rpm;
        bool inside;
        float idle, low, mid, high, pitch;  // source volumes and the common pitch
    } cases[] = {
        {"idle", 0, false, 1, 0, 0, 0, 0.8f},
        {"quarter: faint low loop", 0.25f, false, 0.75f, 0.125f * 0.675f, 0, 0, 0.975f},
        {"half: low and mid jump in", 0.5f, false, 0.5f, 0.625f * 0.85f, 0.75f * 0.85f, 0, 1.15f},
        {"full", 1, false, 0, 0.25f * 1.2f, 0.5f * 1.2f, 1.2f, 1.5f},
        {"below zero reads as idle", -0.5f, false, 1, 0, 0, 0, 0.8f},
        {"above one reads as full", 1.5f, false, 0, 0.25f * 1.2f, 0.5f * 1.2f, 1.2f, 1.5f},
        {"inside halves the loops", 1, true, 0, 0.125f * 1.2f, 0.25f * 1.2f, 0.6f, 1.5f},
        {"inside at idle", 0, true, 0.5f, 0, 0, 0, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per row keeps volumes left by the previous row from hiding a source that was
        // not written.
        EngineSoundWorld w;
        w.sound->UpdateSound(c.rpm, c.inside);
        EXPECT_NEAR(w.idle->volume, c.idle, 1e-6f);
        EXPECT_NEAR(w.low->volume, c.low, 1e-6f);
        EXPECT_NEAR(w.mid->volume, c.mid, 1e-6f);
        EXPECT_NEAR(w.high->volume, c.high, 1e-6f);
        for (AudioSource* s : {w.idle, w.low, w.mid, w.high}) EXPECT_NEAR(s->pitch, c.pitch, 1e-6f);
        EXPECT_EQ(w.reverse->pitch, 1.0f);  // the reverse loop keeps its own pitch
    }
}

TEST(qvEngineSound, LoopsRunWithTheEngineAndReverseOnTop) {
    EngineSoundWorld w;
    w.sound->StartEngineSound();
    for (AudioSource* s : {w.idle, w.low, w.mid, w.high}) EXPECT_TRUE(s->isPlaying());
    // Six steps move the clip 0.1 s, so one step is 1/60 s; if the second start restarted the
    // loop, its time would be back at 0.
    w.Step(6);
    w.sound->StartEngineSound();  // already playing: not restarted
    EXPECT_NEAR(w.idle->time(), 0.1f, 1e-4f);

    w.sound->PlaySound(AudioSourceType::ReverseSound, true);
    w.Step(6);
    w.sound->PlaySound(AudioSourceType::ReverseSound, true);  // the second start is ignored
    EXPECT_NEAR(w.reverse->time(), 0.1f, 1e-4f);
    w.sound->PlaySound(AudioSourceType::IdleSound, false);  // only the reverse slot is handled
    EXPECT_TRUE(w.idle->isPlaying());

    // Stopping the engine leaves the reverse loop running, so a caller has to end that one itself
    // through PlaySound with false.
    w.sound->StopEngineSound();
    for (AudioSource* s : {w.idle, w.low, w.mid, w.high}) EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(w.reverse->isPlaying());
    w.sound->PlaySound(AudioSourceType::ReverseSound, false);
    EXPECT_FALSE(w.reverse->isPlaying());
}

TEST(qvEngineSound, OneShotsPlayTheirClipOnly) {
    struct Case {
        AudioSourceType type;
        float length;  // s of sound on the one-shot source; 0 for none
    } cases[] = {
        {AudioSourceType::EngineStart, 1.2f}, {AudioSourceType::GearShifting, 0.12f},
        {AudioSourceType::Brake, 0},       // no clip set: silent
        {AudioSourceType::EngineStop, 0},  // no clip set: silent
        {AudioSourceType::IdleSound, 0},   // not a one-shot
        {AudioSourceType::ReverseSound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        EngineSoundWorld w;
        w.sound->PlayOneShot(c.type);
        EXPECT_EQ(w.oneShots->isPlaying(), c.length > 0);
        if (c.length > 0) {
            // The two checks sit 0.02 s either side of the clip's end, wider than a 1/60 s step:
            // the 0.12 s gear shift must still sound at 0.10 s and be silent at 0.14 s.
            w.Simulate(c.length - 0.02f);
            EXPECT_TRUE(w.oneShots->isPlaying());
            w.Simulate(0.04f);
            EXPECT_FALSE(w.oneShots->isPlaying());
        }
        EXPECT_FALSE(w.reverse->isPlaying());
    }
}

TEST(qvEngineSound, MissingSourceIsReportedOnceAndSkipped) {
    EngineSoundWorld w;
    w.sound->midAudioSource = nullptr;
    w.sound->UpdateSound(1, false);
    w.sound->UpdateSound(1, false);
    w.sound->StartEngineSound();
    EXPECT_NEAR(w.high->volume, 1.2f, 1e-6f);  // the rest still follows
    EXPECT_TRUE(w.high->isPlaying());
    int reports = 0;
    // The comparison adds 1 for a log line that names the field. Two updates and one start meet
    // the missing source, so a total of 1 shows that the report is not repeated.
    for (const auto& line : w.log()) reports += line.find("midAudioSource") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace sawari
