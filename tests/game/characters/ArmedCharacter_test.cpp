/*
 * Plays short fights in a simulated world and reads the outcome from a dummy's health and the
 * weapons' state. The fixture sets up ground, player, camera, weapons and dummy anew for each test
 * that uses it. Those tests act through the input as a person would and let simulated time pass
 * before they look, since drawing, swinging and aiming take a while. The last test needs no
 * character: it loads a gun and a target from scene text and fires by a direct call.
 */
#include "game/characters/CharacterWeapons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/CharacterTemplate.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/content/GameContent.h"
#include "game/content/SharedPrefabs.h"
#include "game/world/Crosshair.h"
#include "game/world/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/packages/character/Bones.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ThrowManager.h"
#include "platform/physics/BoxCollider.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/character/qvShooterWeapon.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The player on the humanoid, armed, on flat ground, facing +Z; a dummy tagged "Enemy" just
// in front of it within reach of the stick.
struct Fight : ::testing::Test {
    test::TestWorld world;
    GameObject* player = nullptr;
    qvThirdPersonController* cc = nullptr;
    qvShooterMeleeInput* in = nullptr;
    CharacterWeapons weapons;
    GameObject* dummy = nullptr;
    HealthController* dummyHealth = nullptr;

    // The order matters: layers are registered before any object is made, and the camera and the
    // weapons both need the player to exist.
    void SetUp() override {
        RegisterGameLayers();
        world.CreateGround();
        player = &world.scene().Instantiate(CharacterTemplate(HumanoidTemplate()), {0, 0, 0},
                                            Quat::identity);
        CreateCharacterCamera(world.scene(), *player);
        weapons = ArmCharacter(world.scene(), *player);
        cc = player->GetComponent<qvThirdPersonController>();
        in = player->GetComponent<qvShooterMeleeInput>();
        dummy = &world.Create("Dummy");
        dummy->SetTag("Enemy");
        dummy->transform().SetPosition({0, 1, 0.9f});
        // Centred at y 1 and z 0.9, the box spans y 0 to 2 and its near face is at z 0.75, that is
        // 0.9 - 0.15.
        dummy->AddComponent<BoxCollider>().SetSize({1.2f, 2, 0.3f});
        dummyHealth = &dummy->AddComponent<HealthController>();
        world.Simulate(0.5f);
    }
    // The wait decides what a test sees: 0.7 s lets a draw finish, 0.15 to 0.2 s looks into the
    // middle of a swing, 1 s lets a swing end.
    void Tap(const char* key, float thenSeconds = 0.05f) {
        world.input().TapKey(key);
        world.Simulate(thenSeconds);
    }
};

TEST_F(Fight, TheCharacterCarriesTheWeaponManagersAndStartsEmptyHanded) {
    ASSERT_TRUE(in && cc);
    auto* melee = player->GetComponent<MeleeManager>();
    auto* shooter = player->GetComponent<ShooterManager>();
    ASSERT_TRUE(melee && shooter);
    EXPECT_EQ(melee->leftWeapon.get(), weapons.stick);
    // Carried and drawn are separate states: the managers already hold both weapons here, while
    // the checks below find neither in hand.
    EXPECT_EQ(shooter->rightWeapon.get(), weapons.pistol);
    EXPECT_FALSE(MeleeManager::IsDrawn(weapons.stick));
    EXPECT_EQ(shooter->CurrentWeapon(), nullptr);
    EXPECT_TRUE(weapons.stick->holster->activeSelf());  // on the back
    EXPECT_TRUE(player->GetComponent<qvDrawHideShooterWeapons>());
    EXPECT_TRUE(player->GetComponentInChildren<ThrowManager>());
    // With nothing drawn a click strikes nobody.
    Tap("Mouse0", 1);
    EXPECT_FLOAT_EQ(dummyHealth->currentHealth(), 100);
}

TEST_F(Fight, ADrawnStickStrikesTheDummyOncePerSwing) {
    Tap("Alpha1", 0.7f);
    ASSERT_TRUE(MeleeManager::IsDrawn(weapons.stick));
    EXPECT_FALSE(weapons.stick->holster->activeSelf());
    Animator* animator = player->GetComponent<Animator>();
    // Short enough to stop during the swing: the tag, the state and the arm are read now, and a
    // second later the tag must be gone.
    Tap("Mouse0", 0.2f);
    EXPECT_TRUE(cc->IsAnimatorTag("Attack"));
    EXPECT_EQ(animator->GetCurrentStateName(animator->GetLayerIndex("UpperBody")), "WeakAttack");
    // The strike's arm comes up over the base pose.
    Transform* arm = FindBone(player->transform(), "LeftUpperArm");
    EXPECT_GT(Quat::Angle(arm->localRotation(), Quat::identity), 20);
    world.Simulate(1);
    EXPECT_FALSE(cc->IsAnimatorTag("Attack"));
    // One damageValue, though the swing lasts many frames: a hit counted on every frame of contact
    // would take more. With a value of 10 this would read 90, and 80 after the second swing.
    EXPECT_FLOAT_EQ(dummyHealth->currentHealth(), 100 - weapons.stick->damage.damageValue);
    Tap("Mouse0", 1);
    EXPECT_FLOAT_EQ(dummyHealth->currentHealth(), 100 - 2 * weapons.stick->damage.damageValue);
}

// The quick strike depends on the seat: on foot it chops down in front; from the saddle
// (the riders' "RiderState" 3) it swings out to the stick's side, clear of a handlebar, and
// still opens the hit window.
TEST_F(Fight, TheQuickStrikeFromTheSaddleSwingsOutToTheSide) {
    struct Case {
        int riderState;
        const char* state;
        bool outToTheLeft;
    };
    Animator* animator = player->GetComponent<Animator>();
    int upper = animator->GetLayerIndex("UpperBody");
    Tap("Alpha1", 0.7f);
    ASSERT_TRUE(MeleeManager::IsDrawn(weapons.stick));
    // On foot comes up twice to show that the ordinary strike returns after the saddle.
    for (Case c : {Case{0, "WeakAttack", false}, Case{3, "RidingAttack", true},
                   Case{0, "WeakAttack", false}}) {
        SCOPED_TRACE(c.state);
        animator->SetInteger("RiderState", c.riderState);
        world.Simulate(0.5f);
        Tap("Mouse0", 0.15f);
        EXPECT_TRUE(cc->IsAnimatorTag("Attack"));
        EXPECT_EQ(animator->GetCurrentStateName(upper), c.state);
        // The furthest the stick's tip gets to the character's left during the strike.
        float left = 0;
        // 40 steps of 1/60 s are about 0.67 s, so with the 0.15 s before them the search covers
        // roughly the first 0.8 s after the click.
        for (int i = 0; i < 40; ++i) {
            world.Simulate(1.0f / 60);
            Vector3 tip = weapons.stick->transform().TransformPoint(weapons.stick->hitEnd);
            // In the player's own axes +x is right, hence the minus: a tip at x -1.2 gives 1.2 to
            // the left. Starting from 0, a tip that stays on the right counts as 0.
            left = std::max(left, -player->transform().InverseTransformPoint(tip).x);
        }
        if (c.outToTheLeft)
            EXPECT_GT(left, 1.0f);
        else
            EXPECT_LT(left, 0.7f);
        world.Simulate(0.5f);
        EXPECT_FALSE(cc->IsAnimatorTag("Attack"));
    }
}

TEST_F(Fight, TheDrawnPistolShootsWhereTheCameraAims) {
    Tap("Alpha2", 0.7f);
    ASSERT_NE(player->GetComponent<ShooterManager>()->CurrentWeapon(), nullptr);
    // Held, not tapped, because aiming ends when the button is let go.
    world.input().SetKey("Mouse1", true);
    world.Simulate(0.8f);  // the camera settles over the shoulder
    EXPECT_TRUE(in->IsAiming());
    EXPECT_EQ(player->GetComponent<Animator>()->GetBool("IsAiming"), true);
    int before = weapons.pistol->ammo;
    Tap("Mouse0", 0.1f);
    EXPECT_EQ(weapons.pistol->ammo, before - 1);
    EXPECT_TRUE(weapons.pistol->lastShot().hit);
    EXPECT_FLOAT_EQ(dummyHealth->currentHealth(), 100 - weapons.pistol->damage);
    // The round never takes the shooter's own body.
    EXPECT_EQ(weapons.pistol->lastShot().target.get(), dummy);
}

// The crosshair shows only while the drawn pistol aims.
TEST_F(Fight, TheCrosshairShowsWhileAimingOnly) {
    auto& cross = world.Create("Crosshair").AddComponent<Crosshair>();
    cross.shooter = in;
    world.Step();
    ASSERT_TRUE(cross.mark);
    EXPECT_FALSE(cross.mark->activeSelf()) << "not aiming";
    Tap("Alpha2", 0.7f);
    EXPECT_FALSE(cross.mark->activeSelf()) << "drawn, not aiming";
    world.input().SetKey("Mouse1", true);
    world.Simulate(0.8f);
    ASSERT_TRUE(in->IsAiming());
    EXPECT_TRUE(cross.mark->activeSelf()) << "aiming";
    world.input().SetKey("Mouse1", false);
    world.Simulate(0.5f);
    EXPECT_FALSE(in->IsAiming());
    EXPECT_FALSE(cross.mark->activeSelf()) << "aim let go";
}

TEST(ArmedScene, AGunAndATargetCanBePlacedByASceneFile) {
    test::TestWorld world;
    RegisterGameLayers();
    GameContent content;
    // Damage 40 against maxHealth 40 makes one hit enough. The muzzle is named by its path from
    // the root, and the reference stands before the child it points to, so loading has to cope
    // with an object that comes later in the text.
    SceneLoadResult r = content.loader.LoadText(world.scene(), R"({"objects": [
        {"name": "Target", "position": [0, 1, 10], "components": [
            {"component": "BoxCollider", "size": [2, 2, 0.2]},
            {"component": "HealthController", "maxHealth": 40}]},
        {"name": "Gun", "position": [0, 1, 0], "components": [
            {"component": "qvShooterWeapon", "damage": 40, "clipSize": 2, "ammo": 2,
             "reserveAmmo": 0, "muzzle": {"ref": "Gun/Muzzle"}}],
         "children": [{"name": "Muzzle", "position": [0, 0, 0.3]}]}
    ]})",
                                                "scenes/range.json");
    ASSERT_TRUE(r.ok()) << r.Report();
    world.Step();
    auto* gun = world.scene().Find("Gun")->GetComponent<qvShooterWeapon>();
    ASSERT_TRUE(gun);
    ASSERT_TRUE(gun->muzzle);
    EXPECT_EQ(gun->muzzle->name(), "Muzzle");
    // Runs along +z at height 1, straight at the middle of the target, whose near face is at z
    // 9.9.
    ASSERT_TRUE(gun->Shoot({0, 1, -1}, Vec3::forward, nullptr));
    EXPECT_TRUE(world.scene().Find("Target")->GetComponent<HealthController>()->isDead());
    EXPECT_EQ(gun->ammo, 1);
    // One of two rounds is left, so the clip has room; it is the empty reserve that makes Reload
    // refuse.
    EXPECT_FALSE(gun->Reload());  // nothing in reserve
}

}  // namespace
}  // namespace sawari
