// Exhaust, ground smoke and the boost players on a stand-in machine: its per-frame event and
// the values the effects read are set by the test.
#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/character/HealthController.h"
#include "platform/render/ParticleSystem.h"
#include "riding/common/qvVehicleEffectsSource.h"
#include "riding/effects/qvBoostPlayer.h"
#include "riding/effects/qvExhaustManager.h"
#include "riding/effects/qvGroundSmokeEmitter.h"
#include "riding/effects/qvParticleEmitter.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The fields are plain inputs and the getters return them unchanged, so a test sets them first and
// then steps the world; effects react when Update raises the event.
class StandInMachine final : public qvVehicleEffectsSource {
public:
    bool engineOn = true, boost = false;
    float velocityZ = 0, proportion = 0, throttle = 0, speed = 0;
    Ref<HealthController> health;

    Event<float>& EffectsUpdate() override { return update; }
    bool EffectsEngineOn() const override { return engineOn; }
    bool EffectsBoost() const override { return boost; }
    float EffectsLocalVelocityZ() const override { return velocityZ; }
    float EffectsSpeedProportion() const override { return proportion; }
    float EffectsThrottle() const override { return throttle; }
    float EffectsSpeed() const override { return speed; }
    HealthController* EffectsHealth() const override { return health.get(); }
    // What the motorcycle's input component does every frame.
    void Update() override { update.Invoke(0.0167f); }

    Event<float> update;
};

class VehicleEffects : public ::testing::Test {
protected:
    // The members below are already constructed when this body runs, so the health component can
    // be added to the machine's own object.
    VehicleEffects() { machine.health = &machineObject.AddComponent<HealthController>(); }
    // An effect object under the machine with one particle system (rate 10/s, or a burst).
    template <class T>
    T& Effect(const std::string& name, bool burst = false) {
        // The scope stays open until the function returns, so the particle settings and the effect
        // component are all in place before it closes.
        Scene::BuildScope build(world.scene());
        GameObject& g = world.Create(name, &machineObject.transform());
        auto& ps = g.AddComponent<ParticleSystem>();
        ps.main.playOnAwake = false;
        ps.main.startLifetime = 0.3f;
        if (burst) {
            ps.main.looping = false;
            ps.main.duration = 0.05f;
            ps.emission.rateOverTimeMultiplier = 0;
            // With the rate at zero and looping off, this burst of 12 is the only source of
            // particles, so a non-empty system means that it was played.
            ps.emission.bursts.push_back({0, MinMaxCurve(12.0f), 1, 0.01f, 1});
        }
        return g.AddComponent<T>();
    }
    ParticleSystem& SystemOf(Component& c) { return *c.GetComponent<ParticleSystem>(); }

    // Declaration order matters: the world must exist before it can create the object, and the
    // object before the machine component is added to it.
    test::TestWorld world;
    GameObject& machineObject = world.Create("Machine");
    StandInMachine& machine = machineObject.AddComponent<StandInMachine>();
};

// One proportion p from 0 to 1 drives rate, start size and start speed together. The cases sit on
// both sides of the 0.35 throttle threshold.
TEST_F(VehicleEffects, ExhaustFollowsTheThrottleBelowItsThresholdAndTheSpeedAbove) {
    GameObject& exhaust = world.Create("Exhaust", &machineObject.transform());
    {
        Scene::BuildScope build(world.scene());
        GameObject& pipe = world.Create("Pipe", &exhaust.transform());
        pipe.AddComponent<ParticleSystem>().main.playOnAwake = false;
        pipe.AddComponent<qvParticleEmitter>();
        exhaust.AddComponent<qvExhaustManager>();
    }
    ParticleSystem& smoke = *exhaust.GetComponentInChildren<ParticleSystem>();
    struct Case {
        float throttle, proportion, expectedP;
        const char* why;
    } cases[] = {
        {0.34f, 0.9f, 0.34f, "below the threshold: by throttle"},
        {0.35f, 0.9f, 0.9f, "at the threshold: by speed"},
        {-0.2f, 0.9f, 0.2f, "braking reads the throttle's size"},
        {1.0f, 1.5f, 1.0f, "clamped to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        machine.throttle = c.throttle;
        machine.proportion = c.proportion;
        world.Step();
        EXPECT_TRUE(smoke.emission.enabled);
        // The rate runs from 5 to 50, the size from 2.5 to 5 and the speed from 0.5 to 4. For a
        // throttle of -0.2, p is 0.2, which gives 14, 3 and 1.2.
        EXPECT_NEAR(smoke.emission.rateOverTimeMultiplier, 5 + 45 * c.expectedP, 1e-4f);
        EXPECT_NEAR(smoke.main.startSize.constant, 2.5f + 2.5f * c.expectedP, 1e-4f);
        EXPECT_NEAR(smoke.main.startSpeed.constant, 0.5f + 3.5f * c.expectedP, 1e-4f);
    }
    // The throttle is still 1 from the last case, so only the engine can have switched the
    // emission off.
    machine.engineOn = false;
    world.Step();
    EXPECT_FALSE(smoke.emission.enabled);
}

TEST_F(VehicleEffects, GroundSmokeStartsAtTheThresholdSpeedAndGoesWithTheMachine) {
    auto& dust = Effect<qvGroundSmokeEmitter>("Dust");
    // 4.99 and 5.0 bracket the threshold and show that 5 itself counts as fast enough.
    machine.speed = 4.99f;
    world.Step();
    EXPECT_FALSE(SystemOf(dust).emission.enabled);
    machine.speed = 5.0f;
    world.Step();
    EXPECT_TRUE(SystemOf(dust).emission.enabled);
    EXPECT_NEAR(SystemOf(dust).emission.rateOverTimeMultiplier, 10, 1e-5f);  // as authored
    // The speed stays at 5, so the engine state alone stops the dust.
    machine.engineOn = false;
    world.Step();
    EXPECT_FALSE(SystemOf(dust).emission.enabled);
    EXPECT_FALSE(dust.isOnAction);

    // The Ref turns false once its target is destroyed, which makes it usable for the check after
    // the death; the plain reference dust must not be touched from then on.
    Ref<qvGroundSmokeEmitter> ref = &dust;
    machine.health->SetIsDead(true);
    world.Step();
    EXPECT_FALSE(ref);
}

TEST_F(VehicleEffects, TheBoostFlameNeedsTheEngineAndFollowsTheButton) {
    auto& flame = Effect<qvBoostPlayer>("Flame");
    machine.engineOn = false;
    machine.boost = true;
    // Several steps with the button held show that a stopped engine keeps the flame off, not
    // merely delays it.
    world.Step(3);
    EXPECT_FALSE(SystemOf(flame).isEmitting());
    machine.engineOn = true;  // boost still held: on at the next update
    world.Step();
    EXPECT_TRUE(SystemOf(flame).isEmitting());
    machine.boost = false;
    world.Step();
    EXPECT_FALSE(SystemOf(flame).isEmitting());
}

TEST_F(VehicleEffects, OneShotPlaysOncePerPressAndItsOnlyClip) {
    auto& shot = Effect<qvBoostOneShotPlayer>("Shot", true);
    auto& source = shot.gameObject().AddComponent<AudioSource>();
    source.playOnAwake = false;
    // With a single clip in the list the pick is certain, so the test can name the expected clip.
    shot.audioClipList = {AudioClips::Shared().gearShift};
    world.Step();
    shot.OnEnable();  // pick up the source added after the player
    machine.boost = true;
    world.Step();
    // Kept so that the second press can be compared with the first.
    const size_t burst = SystemOf(shot).particles().size();
    EXPECT_GE(burst, 12u);  // the burst, played
    EXPECT_EQ(source.clip, AudioClips::Shared().gearShift);
    EXPECT_TRUE(source.isPlaying());
    // Clearing the first burst means that any particle found later must come from a new one.
    SystemOf(shot).StopAndClear();
    world.Step(5);  // still held: no second burst
    EXPECT_TRUE(SystemOf(shot).particles().empty());
    // The release needs a step of its own, or the player would see the button as held throughout
    // and find no new press.
    machine.boost = false;
    world.Step();
    machine.boost = true;
    world.Step();
    EXPECT_EQ(SystemOf(shot).particles().size(), burst);  // a new press plays again
}

// Three blasts follow each other at half-second intervals, starting with the first at once.
// Pressing again while the chain runs must not start another.
TEST_F(VehicleEffects, ExplosionsChainOnAForwardPressAndNeverTwiceAtOnce) {
    auto& chain = Effect<qvBoostExplostionPlayer>("Explosions");
    std::vector<qvParticlePlayer*> blasts;
    for (int i = 0; i < 3; ++i) blasts.push_back(&Effect<qvParticlePlayer>("Blast", true));
    for (qvParticlePlayer* b : blasts) chain.boostExplosionPlayers.emplace_back(b);
    world.Step();
    // Looks at particles alive now, not at history. They live 0.3 s, so each blast has to be
    // checked soon after it is due.
    auto played = [&](int i) { return !SystemOf(*blasts[size_t(i)]).particles().empty(); };

    machine.boost = true;
    machine.velocityZ = 0;  // standing: nothing
    // Boost is held but the machine stands still, so the chain must wait for forward speed.
    world.Step(3);
    EXPECT_FALSE(chain.runningRoutine);
    machine.velocityZ = 2;  // held as it starts moving: the chain starts now
    world.Step();
    ASSERT_TRUE(chain.runningRoutine);
    EXPECT_TRUE(played(0));
    EXPECT_FALSE(played(1));
    machine.boost = false;
    world.Step();
    machine.boost = true;  // a second press during the chain
    world.Simulate(0.4f);
    machine.boost = false;  // (held through the chain's end it would start the next one)
    // Only a little over 0.4 s has passed since the start, so the second blast is not due, and the
    // extra press has not brought it forward.
    EXPECT_FALSE(played(1));
    world.Simulate(0.15f);  // past 0.5 s
    EXPECT_TRUE(played(1));
    world.Simulate(0.5f);
    EXPECT_TRUE(played(2));
    // The third blast is also followed by its half-second wait, so the routine outlasts it: 3 x
    // 0.5 s = 1.5 s in total.
    EXPECT_TRUE(chain.runningRoutine);
    world.Simulate(0.5f);  // 1.5 s: the chain ends
    EXPECT_FALSE(chain.runningRoutine);
}

// Despite the option's name the object is deactivated, not destroyed, so it can still be queried
// afterwards.
TEST_F(VehicleEffects, AnAutoDestroyingPlayerHidesItselfOnceItsParticlesDie) {
    auto& blast = Effect<qvParticlePlayer>("Blast", true);
    blast.useAutoDestroy = true;
    int finished = 0;
    blast.OnFinishAction.AddListener([&] { ++finished; });
    world.Step();
    blast.Play();
    // 0.2 s is shorter than the 0.3 s particle lifetime, so the object must still be active.
    world.Simulate(0.2f);
    EXPECT_TRUE(blast.gameObject().activeSelf());
    world.Simulate(0.6f);  // the 0.3 s particles are gone, seen within 0.1 s
    EXPECT_FALSE(blast.gameObject().activeSelf());
    // Exactly one call: the finish event must not repeat during the remaining simulated time.
    EXPECT_EQ(finished, 1);
}

TEST_F(VehicleEffects, AnEmptyExplosionListShowsNothing) {
    auto& chain = Effect<qvBoostExplostionPlayer>("Explosions");
    world.Step();
    machine.boost = true;
    machine.velocityZ = 3;
    // Boost and forward speed would start a chain if there were blasts; with an empty list no
    // routine may be left running.
    world.Simulate(1.0f);
    EXPECT_FALSE(chain.runningRoutine);
}

}  // namespace
}  // namespace sawari
