/*
 * Moves an animator between two looping states and checks what the behaviours on one of them do to
 * the time scale and to a sound object. Both kinds can act on entry, on exit or at a normalized
 * time, at most once per visit. A test adds and configures its behaviours on StateScene::act,
 * calls Build once, and then uses Enter, Run and Leave. The time scale is global, and the cases
 * count on a fresh StateScene starting at 1.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "riding/character/qvTimeScaleSMB.h"
#include "riding/character/qvTriggerSoundSMB.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

using Trigger = qvTimeScaleSMB::TriggerType;

// An animator with a looping "Idle" and a looping one-second "Act" that carries the
// behaviours under test; states are switched with Play.
struct StateScene {
    test::TestWorld world;
    Animator* animator = nullptr;
    AnimatorController controller;
    // Available from construction on, so that a test can hang behaviours on the state before Build
    // gives the controller to the animator.
    AnimatorState* act = nullptr;

    StateScene() {
        AnimatorLayer& layer = controller.AddLayer("Base Layer");
        // Idle is added first and is where the animator rests during Build's frame, so Act is
        // entered only when a test calls Enter.
        layer.AddState("Idle", 1, true);
        act = &layer.AddState("Act", 1, true);
    }
    // Must come before Enter, Leave or Run, since animator is null until then.
    void Build() {
        animator = &world.Create("Figure").AddComponent<Animator>();
        animator->SetController(controller);
        world.Step();
    }
    // Restarts Act at normalized time 0. The step lets the animator process the change and run the
    // entry callbacks, and it already uses up one frame of the visit.
    void Enter() {
        animator->Play("Act", 0, 0);
        world.Step();
    }
    void Leave() {
        animator->Play("Idle", 0, 0);
        world.Step();
    }
    // Advances the state in unscaled terms: `seconds` at a time scale of 1.
    void Run(float seconds) { world.Simulate(seconds); }
};

TEST(TimeScaleSMB, EntryAndExitTriggersSetTheScaleWhenTheStateStartsAndEnds) {
    struct Row {
        Trigger type;
        float afterEnter, afterLeave;
    } rows[] = {
        {Trigger::EnterState, 0.25f, 0.25f},  // set on entry, left changed after the state
        {Trigger::ExitState, 1, 0.25f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        // A new scene for each row: the first row ends at 0.25, yet the second expects to find 1
        // after entry.
        StateScene s;
        auto& b = s.act->AddBehaviour<qvTimeScaleSMB>();
        b.triggerType = r.type;
        b.targetTimeScale = 0.25f;
        s.Build();
        s.Enter();
        EXPECT_FLOAT_EQ(Time::timeScale(), r.afterEnter);
        s.Leave();
        EXPECT_FLOAT_EQ(Time::timeScale(), r.afterLeave);
    }
}

TEST(TimeScaleSMB, ASlowMotionStateRestoresTheScaleOnItsWayOut) {
    StateScene s;
    auto& slow = s.act->AddBehaviour<qvTimeScaleSMB>();
    // triggerType keeps its default, which acts on entry, as the 0.3 right after Enter shows.
    slow.targetTimeScale = 0.3f;
    auto& back = s.act->AddBehaviour<qvTimeScaleSMB>();
    back.triggerType = Trigger::ExitState;
    back.targetTimeScale = 1;
    s.Build();
    s.Enter();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    s.Run(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    s.Leave();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST(TimeScaleSMB, TheNormalizedTimeTriggerFiresOncePerVisit) {
    StateScene s;
    auto& b = s.act->AddBehaviour<qvTimeScaleSMB>();
    b.triggerType = Trigger::NormalizedTime;
    // Act lasts one second, so the trigger is due half a second into the visit.
    b.normalizedTime = 0.5f;
    b.targetTimeScale = 2;
    s.Build();
    s.Enter();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    s.Run(0.4f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);  // not there yet
    // The visit is now about 0.6 s old, past the mark at 0.5; after the first run it was only
    // about 0.4 s old.
    s.Run(0.2f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2);
    EXPECT_TRUE(b.hasTriggered);
    // Set back by hand: the second loop of the same visit leaves it alone.
    Time::SetTimeScale(1);
    s.Run(1.0f);
    // Makes sure the second loop has passed its own half-way mark at 1.5. Without this the
    // unchanged scale below would prove nothing.
    EXPECT_GT(s.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // A new visit arms it again; leaving before the time never fires it.
    s.Leave();
    s.Enter();
    // Stops short of 0.5, so the following Leave shows that an unfired trigger is dropped on exit
    // and not made up for.
    s.Run(0.3f);
    s.Leave();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    s.Enter();
    s.Run(0.6f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2);
}

// Counts the plays the triggers ask for.
class CountingSound : public qvTriggerSoundSMB {
public:
    int plays = 0;
    // Counts the request and then passes it to the base, which makes the sound object that the
    // tests look at.
    void PlayClip(Animator& animator) override {
        ++plays;
        qvTriggerSoundSMB::PlayClip(animator);
    }
};

// Serves as the template: the behaviour gets the function itself, and an object exists only once
// it is called. playOnAwake is off, so a playing source must have been started by the behaviour.
GameObject& Voice(Scene& scene) {
    GameObject& g = scene.CreateObject("Voice");
    g.AddComponent<AudioSource>().playOnAwake = false;
    return g;
}

std::shared_ptr<const AudioClip> Beep() {
    // 40000 samples on one channel at 8000 per second. Even at the highest accepted pitch of 1.2
    // the clip lasts about 4.2 s, so a sound begun on entry is still playing after the 1.8 s run.
    return AudioClip::Create("beep", std::vector<float>(40000, 0.1f), 1, 8000);  // 5 s
}

TEST(TriggerSoundSMB, PlaysOncePerVisitAtItsTrigger) {
    struct Row {
        qvTriggerSoundSMB::TriggerType type;
        int afterEnter, afterRun, afterLeave;
    } rows[] = {
        {qvTriggerSoundSMB::TriggerType::EnterState, 1, 1, 1},
        {qvTriggerSoundSMB::TriggerType::NormalizedTime, 0, 1, 1},  // two loops, one play
        {qvTriggerSoundSMB::TriggerType::ExitState, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        StateScene s;
        auto& b = s.act->AddBehaviour<CountingSound>();
        b.triggerType = r.type;
        b.audioSourcePrefab = Voice;
        b.clipList = {Beep()};
        s.Build();
        s.Enter();
        EXPECT_EQ(b.plays, r.afterEnter);
        s.Run(1.8f);
        EXPECT_EQ(b.plays, r.afterRun);
        s.Leave();
        EXPECT_EQ(b.plays, r.afterLeave);
        // The sound object is made once, where the animator stood, and sounds.
        ASSERT_TRUE(b.audioSourceObject);
        AudioSource* source = b.audioSourceObject->GetComponent<AudioSource>();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_GE(source->pitch, 0.8f);
        EXPECT_LE(source->pitch, 1.2f);
        // Kept only to compare addresses: the second visit must reuse the object, while the play
        // count rises by one.
        GameObject* made = b.audioSourceObject.get();
        s.Enter();
        s.Run(1.0f);
        s.Leave();
        EXPECT_EQ(b.plays, r.afterLeave + 1);
        EXPECT_EQ(b.audioSourceObject.get(), made);
    }
}

TEST(TriggerSoundSMB, WithoutATemplateOrClipsNothingIsMade) {
    struct Row {
        bool withTemplate;
        std::vector<std::shared_ptr<const AudioClip>> clips;
    } rows[] = {
        {false, {Beep()}},
        {true, {}},
    };
    for (const Row& r : rows) {
        StateScene s;
        auto& b = s.act->AddBehaviour<qvTriggerSoundSMB>();
        if (r.withTemplate) b.audioSourcePrefab = Voice;
        b.clipList = r.clips;
        s.Build();
        s.Enter();
        EXPECT_FALSE(b.audioSourceObject);
        // Searches the whole scene, so an object that was made but not stored in the behaviour
        // would be caught too.
        EXPECT_EQ(s.world.scene().FindObjectOfType<AudioSource>(), nullptr);
    }
}

TEST(TriggerSoundSMB, ADestroyedSoundObjectIsMadeAgain) {
    StateScene s;
    auto& b = s.act->AddBehaviour<qvTriggerSoundSMB>();
    b.audioSourcePrefab = Voice;
    b.clipList = {Beep()};
    s.Build();
    s.Enter();
    ASSERT_TRUE(b.audioSourceObject);
    // The behaviour's own field is not touched; it must read as empty by itself once the object is
    // gone.
    s.world.scene().Destroy(*b.audioSourceObject);
    // Leaving plays nothing with the default entry trigger, but it is needed so that the next
    // Enter counts as a new visit.
    s.Leave();
    EXPECT_FALSE(b.audioSourceObject);
    s.Enter();
    EXPECT_TRUE(b.audioSourceObject);
}

}  // namespace
}  // namespace sawari
