#include "riding/effects/qvParticleEmitter.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

using Burst = ParticleSystem::Burst;

// An emitter with two systems: smoke by rate on the root, sparks by bursts on a child.
struct EmitterWorld : test::TestWorld {
    qvParticleEmitter* emitter = nullptr;
    ParticleSystem *smoke = nullptr, *sparks = nullptr;

    EmitterWorld() {
        GameObject& root = Create("Smoke");
        GameObject& child = Create("Sparks", &root.transform());
        Scene::BuildScope build(scene());
        smoke = &root.AddComponent<ParticleSystem>();
        smoke->emission.rateOverTimeMultiplier = 20;
        smoke->emission.rateOverDistanceMultiplier = 4;
        sparks = &child.AddComponent<ParticleSystem>();
        sparks->main.startLifetime = 100.0f;
        sparks->emission.rateOverTimeMultiplier = 0;
        sparks->emission.bursts = {
            Burst{0, MinMaxCurve(10.0f), 1, 0.01f, 1},
            Burst{0, MinMaxCurve(4.0f, 8.0f), 1, 0.01f, 1},
            Burst{0, MinMaxCurve(1.0f, AnimationCurve::Constant(0, 1, 50)), 1, 0.01f, 1},
        };
        sparks->main.playOnAwake = false;  // only the emitter's calls make sparks
        emitter = &root.AddComponent<qvParticleEmitter>();
    }
};

TEST(qvParticleEmitter, SetUpStoresAuthoredEmissionAndSwitchesItOff) {
    EmitterWorld w;
    ASSERT_EQ(w.emitter->particleSystems.size(), 2u);
    ASSERT_EQ(w.emitter->emissons.size(), 2u);
    const Emission& smoke = w.emitter->emissons[0];
    EXPECT_EQ(smoke.rateOverTimeMultiplier, 20);
    EXPECT_EQ(smoke.rateOverDistanceMultiplier, 4);
    EXPECT_TRUE(smoke.bursts.empty());
    const Emission& sparks = w.emitter->emissons[1];
    ASSERT_EQ(sparks.bursts.size(), 3u);
    EXPECT_EQ(sparks.bursts[0].burstConstant, 10);
    EXPECT_EQ(sparks.bursts[1].burstConstantMin, 4);
    EXPECT_EQ(sparks.bursts[1].burstConstantMax, 8);
    EXPECT_FALSE(w.smoke->emission.enabled);
    EXPECT_FALSE(w.sparks->emission.enabled);
    w.Simulate(0.5f);
    EXPECT_EQ(w.smoke->particleCount(), 0);

    // Without particle systems there is nothing to store or drive.
    auto& bare = w.Spawn<qvParticleEmitter>("Bare");
    EXPECT_TRUE(bare.particleSystems.empty());
    bare.EmitMultiply(1);
    bare.Emit(3);
}

TEST(qvParticleEmitter, EmitSetsRateOrBurstsAbsolutely) {
    struct Case {
        float value;
        bool on;
        float rate;  // smoke rate afterwards
        int sparks;  // particles emitted at once: int(value) per constant or two-constant burst
    } cases[] = {
        {0, false, 20, 0},  // off; the rate is left as it was
        {7.9f, true, 7.9f, 2 * 7},
        {35, true, 35, 2 * 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EmitterWorld w;
        w.emitter->Emit(c.value);
        EXPECT_EQ(w.smoke->emission.enabled, c.on);
        EXPECT_EQ(w.sparks->emission.enabled, c.on);
        EXPECT_EQ(w.smoke->emission.rateOverTimeMultiplier, c.rate);
        EXPECT_EQ(w.sparks->particleCount(), c.sparks);
    }
}

TEST(qvParticleEmitter, EmitMultiplyScalesTheAuthoredEmission) {
    struct Case {
        float multiplier;
        bool on;
        float rate, perMetre;
        int sparksLo, sparksHi;  // constant 10 × m, plus 4..8 × m, curve burst skipped
    } cases[] = {
        {0, false, 20, 4, 0, 0},
        {1, true, 20, 4, 10 + 4, 10 + 8},
        {1.5f, true, 30, 6, 15 + 6, 15 + 12},
        {0.05f, true, 1, 0.2f, 0, 0},  // fractions of a particle truncate to none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        EmitterWorld w;
        w.emitter->EmitMultiply(c.multiplier);
        EXPECT_EQ(w.smoke->emission.enabled, c.on);
        EXPECT_FLOAT_EQ(w.smoke->emission.rateOverTimeMultiplier, c.rate);
        EXPECT_FLOAT_EQ(w.smoke->emission.rateOverDistanceMultiplier, c.perMetre);
        EXPECT_GE(w.sparks->particleCount(), c.sparksLo);
        EXPECT_LE(w.sparks->particleCount(), c.sparksHi);
    }
    // Called every step it does not compound: rates stay at authored × multiplier.
    EmitterWorld w;
    for (int i = 0; i < 3; ++i) w.emitter->EmitMultiply(2);
    EXPECT_EQ(w.smoke->emission.rateOverTimeMultiplier, 40);
}

TEST(qvParticleEmitter, StartSpeedAndSizeBecomeConstants) {
    EmitterWorld w;
    w.sparks->main.startSpeed = MinMaxCurve(1.0f, 3.0f);
    w.emitter->SetStartSpeed(2.5f);
    w.emitter->SetStartSize(0.75f);
    for (ParticleSystem* ps : {w.smoke, w.sparks}) {
        EXPECT_EQ(ps->main.startSpeed.mode, MinMaxCurve::Mode::Constant);
        EXPECT_EQ(ps->main.startSpeed.constant, 2.5f);
        EXPECT_EQ(ps->main.startSize.constant, 0.75f);
    }
}

TEST(qvParticleEmitter, OneShotPicksAClipAndAPitchInRange) {
    EmitterWorld w;
    auto& source = w.Spawn<AudioSource>("Whoosh");
    source.playOnAwake = false;
    // Without a source or clips: silent, no failure.
    w.emitter->PlayOneShot();
    w.emitter->audioSource = &source;
    w.emitter->PlayOneShot();
    EXPECT_FALSE(source.isPlaying());

    const AudioClips& clips = AudioClips::Shared();
    w.emitter->audioClipList = {clips.brake, clips.gearShift};
    w.emitter->randomPitchRange = 0.2f;
    bool picked[2] = {false, false};
    for (int i = 0; i < 40; ++i) {
        w.emitter->Emit(0);  // Emit ends with the one-shot, even at 0
        EXPECT_TRUE(source.isPlaying());
        EXPECT_GE(source.pitch, 0.8f);
        EXPECT_LE(source.pitch, 1.2f);
        picked[source.clip == clips.gearShift] = true;
    }
    EXPECT_TRUE(picked[0] && picked[1]);
    // EmitMultiply never plays it.
    source.Stop();
    w.emitter->EmitMultiply(1);
    EXPECT_FALSE(source.isPlaying());
}

// Start speed and size become that one constant whatever they were: a plain constant, two
// constants to pick between, or a curve over the cycle.
TEST(qvParticleEmitter, StartSpeedAndSizeBecomeOneConstant) {
    const MinMaxCurve before[] = {
        MinMaxCurve(7.0f),
        MinMaxCurve(1.0f, 9.0f),
        MinMaxCurve(2.0f, AnimationCurve::Linear(0, 1, 1, 5)),
    };
    for (const MinMaxCurve& was : before) {
        SCOPED_TRACE(static_cast<int>(was.mode));
        EmitterWorld w;
        w.sparks->main.startSpeed = was;
        w.sparks->main.startSize = was;
        w.emitter->SetStartSpeed(3);
        w.emitter->SetStartSize(0.5f);
        for (float cycle : {0.0f, 0.5f, 1.0f}) {
            for (float random : {0.0f, 1.0f}) {
                EXPECT_EQ(w.sparks->main.startSpeed.Evaluate(cycle, random), 3);
                EXPECT_EQ(w.sparks->main.startSize.Evaluate(cycle, random), 0.5f);
            }
        }
        w.emitter->SetStartSpeed(4);  // and again, now from a constant
        EXPECT_EQ(w.sparks->main.startSpeed.Evaluate(0.5f, 1), 4);
    }
}

}  // namespace
}  // namespace sawari
