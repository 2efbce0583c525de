#include "platform/packages/character/Firearm.h"

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class DeathLog : public Behaviour {
public:
    int deaths = 0;
    void OnDead(GameObject*) { ++deaths; }
};

// A shooter at the origin facing +Z with a gun at chest height; boxes placed along +Z.
struct Range : ::testing::Test {
    test::TestWorld world;
    GameObject* shooter = nullptr;
    Firearm* gun = nullptr;

    void SetUp() override {
        shooter = &world.Create("Shooter");
        auto& capsule = shooter->AddComponent<CapsuleCollider>();
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetHeight(1.8f);
        capsule.SetRadius(0.3f);
        GameObject& g = world.Create("Gun", &shooter->transform());
        g.transform().SetPosition({0.2f, 1.4f, 0.4f});
        gun = &g.AddComponent<Firearm>();
        gun->impactMarkCount = 2;
    }
    // A box `size` m deep centred at z, 2 m wide and tall; with health when `health` > 0.
    GameObject& Box(const std::string& name, float z, int health, float depth = 0.2f) {
        GameObject& b = world.Create(name);
        b.transform().SetPosition({0, 1.4f, z});
        b.AddComponent<BoxCollider>().SetSize({2, 2, depth});
        if (health > 0) b.AddComponent<HealthController>().maxHealth = health;
        return b;
    }
    bool Fire() {
        return gun->Shoot(shooter->transform().TransformPoint({0, 1.4f, -2}), Vec3::forward,
                          shooter);
    }
    static float Health(GameObject& g) {
        return g.GetComponent<HealthController>()->currentHealth();
    }
};

TEST_F(Range, TheRoundStopsAtTheFirstThingAlongTheAim) {
    struct Row {
        const char* what;
        float wallZ;  // 0: no wall
        float expectTarget;
    } rows[] = {
        {"open range", 0, 75},
        {"wall before the target", 5, 100},
        {"wall behind the target", 15, 75},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        GameObject& target = Box("Target", 10, 100);
        GameObject* wall = r.wallZ > 0 ? &Box("Wall", r.wallZ, 0) : nullptr;
        world.Step();
        gun->ammo = gun->clipSize;
        world.Simulate(0.5f);  // past the rate of fire
        ASSERT_TRUE(Fire());
        EXPECT_FLOAT_EQ(Health(target), r.expectTarget);
        EXPECT_TRUE(gun->lastShot().hit);
        float hitZ = wall && r.wallZ < 10 ? r.wallZ - 0.1f : 9.9f;
        EXPECT_NEAR(gun->lastShot().point.z, hitZ, 1e-3f);
        world.scene().Destroy(target);
        if (wall) world.scene().Destroy(*wall);
        world.Step();
    }
}

TEST_F(Range, ThingsBehindTheGunAndTheShootersOwnBodyAreNotHit) {
    // The aim starts behind the shooter (where the camera is): a box there is behind the gun.
    GameObject& behind = Box("Behind", -1, 100);
    GameObject& target = Box("Target", 10, 100);
    world.Step();
    ASSERT_TRUE(Fire());
    EXPECT_FLOAT_EQ(Health(behind), 100);
    EXPECT_FLOAT_EQ(Health(target), 75);
}

TEST_F(Range, APillarBetweenTheMuzzleAndTheAimedPointTakesTheRound) {
    // The camera sees the target past the pillar's edge; the gun, to the right, does not.
    GameObject& target = Box("Target", 10, 100);
    GameObject& pillar = world.Create("Pillar");
    pillar.transform().SetPosition({0.2f, 1.4f, 1.5f});
    pillar.AddComponent<BoxCollider>().SetSize({0.2f, 2, 0.2f});
    pillar.AddComponent<HealthController>().maxHealth = 100;
    world.Step();
    ASSERT_TRUE(Fire());
    EXPECT_FLOAT_EQ(Health(target), 100);
    EXPECT_FLOAT_EQ(Health(pillar), 75);
}

TEST_F(Range, DamageKillsOnceAndTheDeadTakeNoMore) {
    GameObject& target = Box("Target", 10, 50);
    auto& log = target.AddComponent<DeathLog>();
    target.GetComponent<HealthController>()->onDead.AddListener(&log, &DeathLog::OnDead);
    std::vector<int> damages;
    gun->onShot.AddListener([&](const ShotHit& s) { damages.push_back(s.damage); });
    world.Step();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Fire());
        world.Simulate(0.5f);
    }
    EXPECT_TRUE(target.GetComponent<HealthController>()->isDead());
    EXPECT_EQ(log.deaths, 1);
    EXPECT_EQ(damages, (std::vector<int>{25, 25, 0}));  // the third round meets a body
}

TEST_F(Range, RateOfFireSpacesTheRounds) {
    world.Step();
    gun->fireRate = 4;
    EXPECT_TRUE(Fire());
    EXPECT_FALSE(Fire());  // the same frame
    world.Simulate(0.2f);
    EXPECT_FALSE(Fire());  // 0.2 s < 0.25 s
    world.Simulate(0.1f);
    EXPECT_TRUE(Fire());
    EXPECT_EQ(gun->ammo, gun->clipSize - 2);
}

TEST_F(Range, AReloadRefusesToFireUntilItIsDone) {
    gun->clipSize = 3;
    gun->ammo = 1;
    gun->reserveAmmo = 2;
    gun->reloadTime = 1;
    int empties = 0, reloads = 0;
    gun->onEmptyClip.AddListener([&] { ++empties; });
    gun->onReloaded.AddListener([&] { ++reloads; });
    world.Step();
    EXPECT_TRUE(Fire());
    world.Simulate(0.5f);
    EXPECT_FALSE(Fire());
    EXPECT_EQ(empties, 1);
    ASSERT_TRUE(gun->Reload());
    EXPECT_FALSE(gun->Reload());  // one at a time
    world.Simulate(0.9f);
    EXPECT_TRUE(gun->isReloading());
    EXPECT_FALSE(Fire());
    EXPECT_EQ(empties, 1);  // refused for the reload, not for an empty clip
    world.Simulate(0.2f);
    EXPECT_FALSE(gun->isReloading());
    EXPECT_EQ(reloads, 1);
    // Only two rounds were left to put in.
    EXPECT_EQ(gun->ammo, 2);
    EXPECT_EQ(gun->reserveAmmo, 0);
    EXPECT_TRUE(Fire());
    world.Simulate(0.5f);
    EXPECT_TRUE(Fire());
    EXPECT_FALSE(gun->Reload());  // nothing left to load
}

TEST_F(Range, AFullClipNeedsNoReload) {
    world.Step();
    EXPECT_EQ(gun->ammo, gun->clipSize);
    EXPECT_FALSE(gun->Reload());
    EXPECT_FALSE(gun->isReloading());
}

TEST_F(Range, ImpactMarksSitOnTheSurfaceAndTheOldestIsReused) {
    Box("Wall", 5, 0, 0.2f);
    gun->impactMarkLifetime = 2;
    world.Step();
    ASSERT_EQ(gun->impactMarks().size(), 2u);
    std::vector<float> xs = {-0.5f, 0.0f, 0.5f};
    for (float x : xs) {
        gun->Shoot(shooter->transform().TransformPoint({x, 1.4f, -2}), Vec3::forward, shooter);
        world.Simulate(0.5f);
    }
    // Three rounds, two marks: the first mark moved to the third hole.
    GameObject* first = gun->impactMarks()[0].get();
    GameObject* second = gun->impactMarks()[1].get();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NEAR(first->transform().position().z, 4.9f - 0.005f, 1e-3f);
    EXPECT_GT(first->transform().position().x, second->transform().position().x);
    world.Simulate(2.1f);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(Range, TheMuzzleFlashShowsBrieflyAfterEachRound) {
    GameObject& flash = world.Create("Flash", &gun->transform());
    gun->muzzleFlash = &flash;
    world.Step();
    EXPECT_FALSE(flash.activeSelf());
    ASSERT_TRUE(Fire());
    EXPECT_TRUE(flash.activeSelf());
    world.Simulate(0.1f);
    EXPECT_FALSE(flash.activeSelf());
}

TEST_F(Range, TheShooterManagerFiresTheGunInHandAndKeepsTheShootingFlagUpAWhile) {
    auto& manager = shooter->AddComponent<ShooterManager>();
    GameObject& target = Box("Target", 10, 100);
    world.Step();
    Vector3 from = shooter->transform().TransformPoint({0, 1.4f, -2});
    EXPECT_FALSE(manager.Shoot(from, Vec3::forward));  // no gun in hand yet
    manager.SetWeapon(*gun);
    EXPECT_EQ(manager.rightWeapon.get(), gun);
    EXPECT_FALSE(manager.IsLeftHandWeapon());
    ASSERT_TRUE(manager.Shoot(from, Vec3::forward));
    EXPECT_TRUE(manager.isShooting());
    EXPECT_FLOAT_EQ(Health(target), 75);
    world.Simulate(manager.shotPoseTime + 0.05f);
    EXPECT_FALSE(manager.isShooting());
    // A hidden gun is not in hand.
    gun->gameObject().SetActive(false);
    EXPECT_EQ(manager.CurrentWeapon(), nullptr);
    EXPECT_FALSE(manager.Shoot(from, Vec3::forward));
}

TEST_F(Range, ALeftHandGunIsTheLeftHandWeapon) {
    auto& manager = shooter->AddComponent<ShooterManager>();
    gun->isLeftHandWeapon = true;
    manager.SetWeapon(*gun);
    world.Step();
    EXPECT_EQ(manager.leftWeapon.get(), gun);
    EXPECT_EQ(manager.rightWeapon.get(), nullptr);
    EXPECT_TRUE(manager.IsLeftHandWeapon());
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

// The shooter's hand goals on a character with an animator: the free hand on the grip, the
// weapon hand out along the aim while aiming, each only while its switch is on.
TEST_F(Range, TheShootersHandGoalsFollowTheGripAndTheAimUnderTheirSwitches) {
    auto& animator = shooter->AddComponent<Animator>();
    AnimatorController c;
    c.AddLayer("Base Layer").AddState("Idle", 1, true);
    animator.SetController(c);
    auto& manager = shooter->AddComponent<ShooterManager>();
    manager.SetWeapon(*gun);
    GameObject& grip = world.Create("Grip", &gun->transform());
    grip.transform().SetLocalPosition({-0.05f, -0.05f, 0.05f});
    gun->supportHandGrip = &grip.transform();
    world.Step();
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
    EXPECT_LT(
        Vec3::Distance(animator.GetIKPosition(AvatarIKGoal::LeftHand), grip.transform().position()),
        1e-4f);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 0);  // not aiming

    manager.aiming = true;
    manager.aimDirection = Vec3::right;
    world.Step();
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 1);
    Vector3 shoulder = shooter->transform().TransformPoint({0.2f, 1.42f, 0});
    Vector3 reach = animator.GetIKPosition(AvatarIKGoal::RightHand) - shoulder;
    EXPECT_NEAR(reach.x, manager.armReach, 0.06f);  // out along the aim, give or take the hold

    // Switched off (as a rider does), the goals are left to whoever else sets them.
    manager.useLeftIK = manager.useRightIK = false;
    for (AvatarIKGoal g : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
        animator.SetIKPositionWeight(g, 0);
        animator.SetIKRotationWeight(g, 0);
    }
    world.Step();
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 0);
}

}  // namespace
}  // namespace sawari
