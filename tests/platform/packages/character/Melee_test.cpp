/*
 * Checks that a moving blade hurts the right targets, once per swing, and only while the attack
 * window is open. The fixture gives an attacker a melee manager and a sword, and the tests move
 * the sword by hand and step the world so that the manager sees the motion. A swing lasts from
 * OnEnableAttack to OnDisableAttack, called directly in most tests and left to an animator state
 * in the last one. Results are read from the post's health, the collected recoil events and the
 * swing count.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/MeleeAttackWindow.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// An attacker at the origin and a sword held out in front, its blade along +Z from z = 0.6 to
// 1.4; a thin post with health stands in the blade's path at x = 0.
struct Swing : ::testing::Test {
    test::TestWorld world;
    GameObject* attacker = nullptr;
    MeleeManager* manager = nullptr;
    MeleeWeapon* sword = nullptr;
    GameObject* post = nullptr;
    std::vector<MeleeHit> recoils;

    void SetUp() override {
        attacker = &world.Create("Attacker");
        auto& capsule = attacker->AddComponent<CapsuleCollider>();
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetHeight(1.8f);
        capsule.SetRadius(0.3f);
        manager = &attacker->AddComponent<MeleeManager>();
        GameObject& s = world.Create("Sword", &attacker->transform());
        sword = &s.AddComponent<MeleeWeapon>();
        // Against the post's starting health of 100, each hit shows as one step of 10, so the
        // health tells how many hits landed.
        sword->damage.damageValue = 10;
        manager->SetWeapon(*sword);
        post = &world.Create("Post");
        post->transform().SetPosition({0, 1, 1});
        post->AddComponent<BoxCollider>().SetSize({0.1f, 2, 0.1f});
        post->AddComponent<HealthController>();
        manager->onRecoilHit.AddListener([this](const MeleeHit& h) { recoils.push_back(h); });
        // Parks the blade well to the side of the post, which reaches only 0.05 m either way from
        // x = 0, before the first frame runs.
        SwordAt(-1.5f);
        world.Step();
    }
    void SwordAt(float x) { sword->transform().SetPosition({x, 1, 0.6f}); }
    // Moves the blade from x = a to x = b over `frames` frames.
    void Sweep(float a, float b, int frames) {
        // Counting from 1 makes the first frame already move and the last one land exactly on b.
        // From -1.5 to 1.5 in 12 frames the blade goes 0.25 m a frame.
        for (int i = 1; i <= frames; ++i) {
            SwordAt(a + (b - a) * static_cast<float>(i) / frames);
            world.Step();
        }
    }
    float PostHealth() { return post->GetComponent<HealthController>()->currentHealth(); }
};

TEST_F(Swing, EachSwingHitsATargetOnce) {
    manager->OnEnableAttack();
    Sweep(-1.5f, 1.5f, 12);
    Sweep(1.5f, -1.5f, 12);  // back through it within the same swing
    EXPECT_FLOAT_EQ(PostHealth(), 90);
    manager->OnDisableAttack();
    // Opening a new window forgets who was hit in the last one, so the same post can be hurt
    // again: 100, 90, still 90 on the way back, then 80.
    manager->OnEnableAttack();
    Sweep(-1.5f, 1.5f, 12);
    EXPECT_FLOAT_EQ(PostHealth(), 80);
    EXPECT_EQ(manager->swingCount(), 2);
}

TEST_F(Swing, AFastBladeThatJumpsPastTheTargetInOneFrameStillHits) {
    manager->OnEnableAttack();
    // The blade stands at -1.5 in one frame and 1.5 in the next, touching the post in neither. A
    // hit can only come from testing the path between the two positions.
    Sweep(-1.5f, 1.5f, 1);
    EXPECT_FLOAT_EQ(PostHealth(), 90);
}

TEST_F(Swing, NothingIsHitOutsideTheWindowOrWithTheWeaponPutAway) {
    Sweep(-1.5f, 1.5f, 6);
    EXPECT_FLOAT_EQ(PostHealth(), 100);
    sword->gameObject().SetActive(false);
    // The window is open this time, so the inactive sword is the only thing that keeps the post
    // unhurt. The sweep runs backwards because the first one left the blade at 1.5.
    manager->OnEnableAttack();
    Sweep(1.5f, -1.5f, 6);
    EXPECT_FLOAT_EQ(PostHealth(), 100);
}

TEST_F(Swing, TheAttackersOwnBodyIsNeitherHurtNorAWall) {
    auto& own = attacker->AddComponent<HealthController>();
    // Lets the new controller fill its health before the window opens, so that the 100 checked
    // below is a full bar that could have dropped.
    world.Step();
    // The blade starts inside the attacker's capsule.
    sword->transform().SetPosition({0, 1, -0.2f});
    manager->OnEnableAttack();
    world.Step(3);
    EXPECT_FLOAT_EQ(own.currentHealth(), 100);
    EXPECT_TRUE(recoils.empty());
}

TEST_F(Swing, DamageTagsChooseWhatAHitHurts) {
    post->SetTag("Enemy");
    struct Row {
        std::vector<std::string> tags;
        float expect;
    } rows[] = {
        {{}, 90},          // no list: anything with health
        {{"Enemy"}, 80},   // listed
        {{"Animal"}, 80},  // not listed: left alone
    };
    // Health carries over from row to row, so the expected values build on each other: 100 to 90,
    // 90 to 80, and 80 again where the tag does not match.
    for (const Row& r : rows) {
        manager->hitProperties.hitDamageTags = r.tags;
        manager->OnEnableAttack();
        Sweep(-1.5f, 1.5f, 6);
        manager->OnDisableAttack();
        // The blade returns and a frame passes with the window shut, so the way back is over
        // before the next swing opens.
        SwordAt(-1.5f);
        world.Step();
        EXPECT_FLOAT_EQ(PostHealth(), r.expect);
    }
}

TEST_F(Swing, AWallOnTheRecoilLayersThrowsTheBladeBackOncePerSwing) {
    // The post stands where the wall is about to go and would be in the blade's way as well.
    world.scene().Destroy(*post);
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({0, 1, 1});
    wall.AddComponent<BoxCollider>().SetSize({0.2f, 2, 2});
    struct Row {
        int32_t recoilLayers;
        size_t recoils;
    } rows[] = {
        {1, 1},  // the wall's layer (Default) recoils
        {0, 0},  // what a rider sets: nothing recoils
    };
    for (const Row& r : rows) {
        recoils.clear();
        manager->hitProperties.hitRecoilLayer = r.recoilLayers;
        manager->OnEnableAttack();
        // At 0.25 m a frame, the moves from x = -0.25 to 0 and from 0 to 0.25 both cross the 0.2 m
        // thick wall, yet only one recoil may be reported.
        Sweep(-1.5f, 1.5f, 12);
        manager->OnDisableAttack();
        SwordAt(-1.5f);
        world.Step();
        EXPECT_EQ(recoils.size(), r.recoils) << "mask " << r.recoilLayers;
    }
}

TEST_F(Swing, AttackStatesOpenTheWindowForEachPlay) {
    auto& animator = attacker->AddComponent<Animator>();
    AnimatorController c;
    AnimatorLayer& layer = c.AddLayer("Base Layer");
    layer.AddState("Idle", 1, true);
    AnimatorState& slash = layer.AddState("Slash", 1, false);
    slash.tag = "Attack";
    auto& window = slash.AddBehaviour<MeleeAttackWindow>();
    // The checks below fall at 0.15, 0.45 and 0.75 s into the slash: before, inside and after this
    // window.
    window.startDamage = 0.3f;
    window.endDamage = 0.6f;
    animator.SetController(c);
    world.Step();
    animator.Play("Slash", 0, 0);
    world.Simulate(0.15f);
    EXPECT_FALSE(manager->attackActive());
    world.Simulate(0.3f);
    EXPECT_TRUE(manager->attackActive());
    world.Simulate(0.3f);
    EXPECT_FALSE(manager->attackActive());
    EXPECT_EQ(manager->swingCount(), 1);
    // Cut short by another state: the window shuts with it.
    animator.Play("Slash", 0, 0);
    world.Simulate(0.45f);
    EXPECT_TRUE(manager->attackActive());
    animator.Play("Idle", 0, 0);
    world.Step(2);
    EXPECT_FALSE(manager->attackActive());
    // The play that was cut short still counts as a swing, because its window had opened.
    EXPECT_EQ(manager->swingCount(), 2);
}

}  // namespace
}  // namespace sawari
