/*
 * Drives an Animator through a small two-layer controller built in code and checks state times,
 * cross-fades, transitions, behaviour callbacks, the IK pass and the root pose. The fixture gives
 * each test a fresh world with the controller installed; a test then plays, fades or sets
 * parameters, steps whole frames and reads the state back. Expected normalised times are frames /
 * 60 divided by the state's length, so changing a length or duration in SetUp shifts the numbers
 * in the tests. State behaviours report their calls through a global pointer to the fixture's
 * list.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

// Recorders are created inside the controller, out of a test's reach, so they find the list
// through this pointer. It is null between tests, and then calls are not recorded.
std::vector<std::string>* g_heard = nullptr;

class Recorder : public StateMachineBehaviour {
public:
    explicit Recorder(std::string n) : id(std::move(n)) {}
    std::string id;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { Add("enter"); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Add("update"); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { Add("exit"); }
    std::string last;
    // Repeats of the same call are folded: the order of different calls is what matters.
    void Add(const char* what) {
        if (g_heard && last != what) g_heard->push_back(id + "." + what);
        // Folding is per recorder and survives heard.clear(): a state that simply goes on updating
        // after a clear adds nothing, and the tests of uninterrupted play rely on that.
        last = what;
    }
};

// Notes which layers get an IK call and sets a hand goal from inside the callback. The weight of
// 1.5 is out of range on purpose, to show the clamp to 1.
class LimbPoser : public Behaviour {
public:
    std::vector<int> layers;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        auto* a = GetComponent<Animator>();
        a->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
        a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.5f);
    }
};

// Frames of 1/60 s; the states' lengths make the expected normalised times easy to compute.
struct AnimatorFixture : ::testing::Test {
    test::TestWorld world;
    Animator* animator = nullptr;
    std::vector<std::string> heard;
    void SetUp() override {
        // Set before the controller is installed, so that no early enter call is missed.
        g_heard = &heard;
        AnimatorController c;
        c.AddFloat("Speed", 1);
        c.AddBool("Walk");
        c.AddTrigger("Jump");
        c.AddInt("MoveSet_ID");
        AnimatorLayer& base = c.AddLayer("Base Layer");
        AnimatorState& idle = base.AddState("Idle", 2, true);
        idle.tag = "Ground";
        idle.AddBehaviour<Recorder>("idle");
        auto& toWalk = idle.AddTransition("Walk");
        toWalk.conditions.push_back({AnimatorConditionMode::If, "Walk", 0});
        toWalk.duration = 0.5f;  // s
        // Walk has no transition of its own, so clearing the Walk bool does not lead back to Idle.
        // Its rate is multiplied by Speed, which starts at 1.
        AnimatorState& walk = base.AddState("Walk", 1, true);
        walk.speedParameter = "Speed";
        walk.AddBehaviour<Recorder>("walk");
        AnimatorState& jump = base.AddState("Jump", 0.5f, false);
        jump.tag = "Air";
        // Jump leaves by time alone: exit time 1 of a 0.5 s state is 30 frames, and the zero
        // duration makes it a cut.
        auto& back = jump.AddTransition("Idle");
        back.hasExitTime = true;
        back.exitTime = 1;
        back.duration = 0;
        auto& any = base.anyStateTransitions.emplace_back();
        any.destination = "Jump";
        any.conditions.push_back({AnimatorConditionMode::If, "Jump", 0});
        any.duration = 0;
        AnimatorLayer& upper = c.AddLayer("Upper");
        upper.AddState("Empty", 1, true);
        upper.AddState("Wave", 1, false);
        // Only this layer opts out of the IK pass; the base layer keeps the default, which the IK
        // test expects to be on.
        upper.ikPass = false;
        GameObject& g = world.Create("Hero");
        animator = &g.AddComponent<Animator>();
        animator->SetController(c);
    }
    void TearDown() override { g_heard = nullptr; }
    AnimatorStateInfo Current(int layer = 0) {
        return animator->GetCurrentAnimatorStateInfo(layer);
    }
};

TEST(AnimatorHash, IsStableFnv1a) {
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    // Both pinned values are above the largest signed int, so as ints they are negative. Code that
    // handles hashes must not take a negative one for an error.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
}

TEST_F(AnimatorFixture, DefaultStateTimesAndNames) {
    world.Step(60);  // 1 s into a 2 s looping state
    AnimatorStateInfo info = Current();
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_TRUE(info.IsTag("Ground"));
    EXPECT_FALSE(info.IsTag("Air"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_TRUE(Current(1).IsName("Empty"));
    EXPECT_FALSE(animator->IsInTransition(0));
    // Outside a transition the next state reads as an empty info with hash 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(AnimatorFixture, PlayKeepsOrRestartsAndTimeGrowsPastOneWithoutLoop) {
    struct Row {
        const char* state;
        float time;      // normalised time passed to Play
        float seconds;   // then simulated
        float expected;  // normalised time read back
    } rows[] = {
        {"Wave", 0, 1.5f, 1.5f},                        // non-looping: grows past 1
        {"Wave", Animator::kDefaultTime, 0.5f, 2.0f},   // already playing: kept
        {"Wave", 0.25f, 0.25f, 0.5f},                   // explicit time restarts
        {"Empty", Animator::kDefaultTime, 0.5f, 0.5f},  // a new state starts at 0
    };
    // The rows build on each other, as one animator runs through them. The second keeps the 1.5
    // reached by the first and adds 0.5 s of a 1 s state, giving 2.0; the third restarts at 0.25
    // and reaches 0.5.
    for (const Row& r : rows) {
        animator->Play(r.state, 1, r.time);
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one.
        world.Step(static_cast<int>(r.seconds * 60 + 0.5f));
        EXPECT_TRUE(Current(1).IsName(r.state));
        EXPECT_NEAR(Current(1).normalizedTime, r.expected, 1e-3f) << r.state;
    }
}

TEST_F(AnimatorFixture, SpeedParameterAndAnimatorSpeedScaleTime) {
    animator->Play("Walk");
    animator->SetFloat("Speed", 2);
    animator->speed = 0.5f;
    world.Step(60);
    EXPECT_NEAR(Current().normalizedTime, 1.0f, 1e-3f);  // 1 s × 2 × 0.5 over a 1 s state
    // The multiplier reports the state's parameter alone, without the animator's own speed of 0.5.
    EXPECT_FLOAT_EQ(Current().speedMultiplier, 2);
}

TEST_F(AnimatorFixture, CrossFadeKeepsSourceCurrentUntilDone) {
    world.Step(60);
    // Normalised duration is relative to the source: 0.25 of Idle's 2 s = 0.5 s.
    animator->CrossFade("Walk", 0.25f, 0);
    // 15 frames are 0.25 s, half of the 0.5 s fade. The 16 further on make 31, one more than the
    // fade needs, so rounding cannot leave it unfinished.
    world.Step(15);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(animator->GetTransitionProgress(0), 0.5f, 1e-3f);
    world.Step(16);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Current().IsName("Walk"));

    // Fixed time: 0.2 s regardless of the source, with a 0.5 s offset into a 0.5 s state.
    animator->CrossFadeInFixedTime("Jump", 0.2f, 0, 0.25f);
    // A fade of 0.2 s is 12 frames: after 11 it is still running and the next one ends it.
    world.Step(11);
    EXPECT_TRUE(animator->IsInTransition(0));
    world.Step(1);
    EXPECT_TRUE(Current().IsName("Jump"));
    // The offset of 0.25 s is half of Jump's length, and the target keeps playing during the fade,
    // adding 0.4. At 0.9 it is still short of its exit time, so it has not yet gone back to Idle.
    EXPECT_NEAR(Current().normalizedTime, 0.5f + 0.2f / 0.5f, 1e-3f);
}

TEST_F(AnimatorFixture, StateNamesFollowTheCrossFadeAndHashesMapBack) {
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_EQ(animator->GetNextStateName(0), "");
    animator->CrossFadeInFixedTime("Walk", 0.5f, 0);
    world.Step();
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_EQ(animator->GetNextStateName(0), "Walk");
    world.Step(40);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Walk");
    EXPECT_EQ(animator->GetNextStateName(0), "");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Empty");
    EXPECT_EQ(animator->GetCurrentStateName(7), "");  // no such layer
    // Short and layer-qualified hashes both lead to the short name, and an unknown hash gives an
    // empty one.
    EXPECT_EQ(animator->GetStateName(Animator::StringToHash("Wave")), "Wave");
    EXPECT_EQ(animator->GetStateName(Animator::StringToHash("Base Layer.Jump")), "Jump");
    EXPECT_EQ(animator->GetStateName(Animator::StringToHash("Nothing")), "");
}

TEST_F(AnimatorFixture, TransitionsFollowParametersExitTimeAndTriggers) {
    animator->SetBool("Walk", true);
    world.Step();
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    world.Step(31);
    EXPECT_TRUE(Current().IsName("Walk"));

    // Walk is cleared first, or Idle would start fading to Walk again as soon as Jump returned to
    // it.
    animator->SetBool("Walk", false);
    animator->SetTrigger("Jump");
    world.Step();
    EXPECT_TRUE(Current().IsName("Jump"));    // zero-length fade from any state
    EXPECT_FALSE(animator->GetBool("Jump"));  // consumed
    world.Step(29);
    EXPECT_TRUE(Current().IsName("Jump"));  // 29/30 through
    world.Step(2);
    EXPECT_TRUE(Current().IsName("Idle"));  // left at exit time 1
}

TEST_F(AnimatorFixture, BehavioursHearEnterUpdateExitInOrder) {
    world.Step(2);
    animator->CrossFadeInFixedTime("Walk", 0.1f, 0);
    world.Step(10);
    animator->Play("Idle", 0, 0);  // restart counts as a new entry
    world.Step(2);
    // The source exits only when the 6-frame fade is over, hence idle.exit after walk.update. Idle
    // also updates during the fade, but its own last call was an update too, so that is folded
    // away.
    std::vector<std::string> expected = {"idle.enter", "idle.update", "walk.enter", "walk.update",
                                         "idle.exit",  "walk.exit",   "idle.enter", "idle.update"};
    EXPECT_EQ(heard, expected);
}

// A cross-fade to the current state is the same play going on: no restart, no Exit/Enter pair,
// its time kept unless an offset is given, and a fade under way elsewhere is dropped.
TEST_F(AnimatorFixture, CrossFadeToTheCurrentStateKeepsThePlay) {
    // Captureless lambdas convert to this plain function pointer, so each row can carry its own
    // call.
    struct Case {
        const char* name;
        void (*fade)(Animator&);
        float time;  // Idle's normalised time right after, from 30 frames of a 2 s state
    };
    const Case cases[] = {
        {"normalised, default offset", [](Animator& a) { a.CrossFade("Idle", 0.25f, 0); }, 0.25f},
        {"fixed, default offset", [](Animator& a) { a.CrossFadeInFixedTime("Idle", 0.2f, 0); },
         0.25f},
        {"normalised, explicit offset", [](Animator& a) { a.CrossFade("Idle", 0.25f, 0, 0.75f); },
         0.75f},
        {"fixed, explicit offset",
         [](Animator& a) { a.CrossFadeInFixedTime("Idle", 0.2f, 0, 1.0f); }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The explicit time 0 restarts Idle for every row; 30 frames of its 2 s then give 0.25. A
        // fixed offset is in seconds, so 1.0 becomes 0.5, while the normalised 0.75 is taken as it
        // is.
        animator->Play("Idle", 0, 0);
        world.Step(30);
        heard.clear();
        c.fade(*animator);
        // Checked before any step: the call itself settles the state and time.
        EXPECT_FALSE(animator->IsInTransition(0));
        EXPECT_TRUE(Current().IsName("Idle"));
        EXPECT_NEAR(Current().normalizedTime, c.time, 1e-3f);
        world.Step(3);
        EXPECT_NEAR(Current().normalizedTime, c.time + 3.0f / 60 / 2, 1e-3f);
        // The message is evaluated only on failure, when the list has an entry, so front() is not
        // reached on an empty one.
        EXPECT_TRUE(heard.empty()) << heard.front();  // updates fold into the last one
    }
}

TEST_F(AnimatorFixture, CrossFadeBackToTheCurrentStateDropsTheFadeUnderWay) {
    world.Step(30);
    animator->CrossFadeInFixedTime("Walk", 0.5f, 0);
    world.Step(6);
    heard.clear();
    animator->CrossFade("Idle", 0.25f, 0);
    world.Step(1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Current().IsName("Idle"));
    // Idle stayed current during the dropped fade and went on counting: 30 + 6 + 1 frames.
    EXPECT_NEAR(Current().normalizedTime, 37.0f / 60 / 2, 1e-3f);  // never restarted
    EXPECT_EQ(heard, std::vector<std::string>{"walk.exit"});
}

// The default offset starts a state that is not playing at 0, whatever time the source is at.
TEST_F(AnimatorFixture, CrossFadeDefaultOffsetStartsAnotherStateAtZero) {
    // 45 frames put Idle at 0.375, so a fade that copied the source's time would not read 0.
    world.Step(45);
    animator->CrossFade("Walk", 0.25f, 0);
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0, 1e-6f);
    // Play ends the first fade and restarts Idle, so the fixed-time form meets the same situation.
    animator->Play("Idle", 0, 0);
    world.Step(45);
    animator->CrossFadeInFixedTime("Walk", 0.5f, 0);
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0, 1e-6f);
}

TEST_F(AnimatorFixture, IkPassRunsPerIkLayerAndStoresGoals) {
    auto& poser = animator->gameObject().AddComponent<LimbPoser>();
    world.Step();
    EXPECT_EQ(poser.layers, std::vector<int>{0});  // the upper layer has no IK pass
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);  // clamped
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), 0);
}

TEST_F(AnimatorFixture, RootPoseIsTheObjectsUnlessTheStateMoves) {
    // The object is moved and the states are given no motion, so after a step the root pose must
    // match the transform.
    animator->transform().SetPosition({1, 0, 0});
    world.Step();
    EXPECT_EQ(animator->rootPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(animator->rootRotation(), animator->transform().rotation());
}

TEST_F(AnimatorFixture, UnknownNamesAreIgnored) {
    animator->SetFloat("Nope", 3);
    animator->Play("Nowhere");
    world.Step();
    // Reading back 0 and not 3 shows that writing to an unknown name does not create a parameter.
    EXPECT_FLOAT_EQ(animator->GetFloat("Nope"), 0);
    EXPECT_TRUE(Current().IsName("Idle"));
}

}  // namespace
}  // namespace sawari
