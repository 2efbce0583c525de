/*
 * Tests the riding character's controller, input, camera lookup, ladder climbing, action volumes,
 * head look and ragdoll in a complete RiderScene. Some tests write controller fields and call one
 * method directly, with no frame between that could overwrite the fields. Others tap keys or hold
 * axes and let frames run; there a trigger volume must have been noticed before the key that uses
 * it is tapped. Many waits are a little longer than the process they cover, so changed durations
 * or speeds affect them.
 */
#include <gtest/gtest.h>

#include "riding/rider/RiderFixture.h"

namespace sawari {
namespace {

using test::RiderScene;

TEST(ThirdPersonExtensions, RollNeedsGroundInputStaminaAboveTheCostAndNoAction) {
    struct Case {
        const char* what;
        bool grounded;
        Vector3 input;
        float stamina;  // of a roll cost of 25
        bool rolls;
    };
    // Each refused case fails for a single reason. A stamina of 25 against a cost of 25 is
    // refused, so the comparison is strict; the case without input has 200, so stamina cannot be
    // what stops it.
    const Case cases[] = {
        {"moving on the ground with stamina", true, {0, 0, 1}, 100, true},
        {"no movement input, full stamina", true, {0, 0, 0}, 200, false},
        {"stamina exactly the cost", true, {0, 0, 1}, 25, false},
        {"in the air", false, {0, 0, 1}, 100, false},
    };
    RiderScene s;
    auto* in = s.player->GetComponent<qvThirdPersonInput>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three fields are written anew for each case and no frame is stepped, so nothing
        // carries over and the controller's update cannot replace them.
        s.cc->isGrounded = c.grounded;
        s.cc->input = c.input;
        s.cc->currentStamina = c.stamina;
        EXPECT_EQ(in->RollConditions(), c.rolls);
    }
}

TEST(ThirdPersonExtensions, CrouchInTheAirDoesNothingAndFallDamageCountsTheHeight) {
    RiderScene s;
    s.cc->isGrounded = false;
    s.cc->Crouch();
    EXPECT_FALSE(s.cc->isCrouching);

    // 5 m fallen at 10 m/s with 2 m safe: 3 m × 10 points per metre.
    float before = s.cc->currentHealth();
    // The fall is measured from the highest point reached down to the present height, so raising
    // that point by 5 stands for a fall of 5 m without moving the character.
    s.cc->heightReached = s.player->transform().position().y + 5;
    s.cc->verticalVelocity = -10;
    // The arguments are the safe height and the speed limit, negative meaning downwards. At -10
    // the character is faster than -8, so (5 - 2) × 10 = 30 points are lost; against -12 it is too
    // slow and keeps its health.
    s.cc->TarnCheckFallDamage(2, -8);
    EXPECT_FLOAT_EQ(s.cc->currentHealth(), before - 30);
    s.cc->TarnCheckFallDamage(2, -12);  // not fast enough: no damage
    EXPECT_FLOAT_EQ(s.cc->currentHealth(), before - 30);
}

TEST(ThirdPersonExtensions, CameraInstanceFindsTheNextCameraOnceTheCachedOneIsGone) {
    RiderScene s;
    qvThirdPersonCamera* first = qvThirdPersonCamera::Instance();
    ASSERT_EQ(first, s.camera);
    GameObject& other = s.world.Create("SecondCamera");
    // A second camera alone must not change the answer; it is found only after the cached one has
    // been destroyed.
    auto& second = other.AddComponent<qvThirdPersonCamera>();
    EXPECT_EQ(qvThirdPersonCamera::Instance(), first);  // cached
    s.world.scene().Destroy(s.camera->gameObject());
    s.world.Step();
    EXPECT_EQ(qvThirdPersonCamera::Instance(), &second);
}

TEST(ThirdPersonExtensions, RidingKeepsTheRiderCapsuleAgainstTheMotor) {
    RiderScene s;
    ASSERT_TRUE(s.Mount());
    // Gives the motor many frames in which it could put its own capsule size back; the rider's
    // height and centre must still be there afterwards.
    s.world.Simulate(0.5f);
    EXPECT_FLOAT_EQ(s.cc->_capsuleCollider->height(), s.rider->riderHeight);
    EXPECT_EQ(s.cc->_capsuleCollider->center(), s.rider->riderCenter);
    EXPECT_TRUE(s.cc->IsRiderOnAction());
}

}  // namespace
}  // namespace sawari

#include "platform/physics/BoxCollider.h"
#include "riding/character/qvGenericAction.h"
#include "riding/character/qvLadderAction.h"

namespace sawari {
namespace {

using test::RiderScene;

// A 3 m wall with a ladder trigger at its foot, 3 m behind the character (which faces +X),
// out of the motorcycle's reach so that E is the ladder's alone.
struct LadderScene : RiderScene {
    qvTriggerLadderAction* ladder = nullptr;
    Transform* entry = nullptr;
    LadderScene() : RiderScene({-16, 0, -0.25f}) {
        GameObject& wall = world.Create("Wall");
        wall.transform().SetPosition({-20, 1.5f, -0.25f});
        // Centred at x = -20 and 2 m deep, the wall has its near face at x = -19, and its top is
        // at y = 3.
        wall.AddComponent<BoxCollider>().SetSize({2, 3, 3});
        GameObject& foot = world.Create("LadderFoot");
        foot.transform().SetPosition({-18.4f, 1, -0.25f});
        auto& volume = foot.AddComponent<BoxCollider>();
        volume.SetIsTrigger(true);
        // Reaches from x = -19 to -17.8, so it touches the wall's face and ends short of the
        // character's start at -16.
        volume.SetSize({1.2f, 2, 1.2f});
        ladder = &foot.AddComponent<qvTriggerLadderAction>();
        GameObject& e = world.Create("LadderEntry");
        // A yaw of -90 faces -X, towards the wall, which is opposite to the way the character
        // faces at the start.
        e.transform().SetPositionAndRotation({-18.6f, 0.5f, -0.25f}, Quat::Euler(0, -90, 0));
        entry = &e.transform();
        ladder->matchTarget = entry;
        // Equal to the height of the wall, so that a finished climb can end on its top.
        ladder->height = 3;
        // Walk back into the volume.
        world.input().SetAxis("Vertical", -1);
        world.Simulate(0.8f);
        world.input().SetAxis("Vertical", 0);
        // Lets the character come to rest inside the volume before a test begins.
        world.Simulate(0.2f);
    }
};

TEST(LadderAction, ClimbsToTheTopAndStepsOntoIt) {
    LadderScene s;
    auto* climber = s.player->GetComponent<qvLadderAction>();
    // Without this target the tap on E below would have no ladder to use.
    ASSERT_EQ(climber->targetLadderAction.get(), s.ladder);
    s.world.input().TapKey("E");
    s.world.Step();
    EXPECT_TRUE(climber->isUsingLadder);
    EXPECT_TRUE(s.cc->customAction);
    EXPECT_NEAR(s.player->transform().position().x, -18.6f, 1e-3f);
    EXPECT_NEAR(s.player->transform().position().y, 0.5f, 1e-3f);  // static entry point
    s.world.input().SetAxis("Vertical", 1);
    int frames = 0;
    // The limit of 300 frames, 5 s at 60 per second, makes a climb that never ends fail the test
    // instead of hanging it. The expected 0.3 + 3 / 1.5 = 2.3 s is about 138 frames.
    for (; frames < 300 && climber->isUsingLadder; ++frames) s.world.Step();
    s.world.input().SetAxis("Vertical", 0);
    // 0.3 s getting on, then 3 m at 1.5 m/s.
    EXPECT_NEAR(frames / 60.0f, 2.3f, 0.1f);
    EXPECT_FALSE(climber->isUsingLadder);
    EXPECT_FALSE(s.cc->customAction);
    // Time to settle on the wall after the ladder has let go.
    s.world.Simulate(0.5f);
    EXPECT_NEAR(s.player->transform().position().y, 3, 0.05f);  // on the wall's top
}

TEST(LadderAction, AMovingEntryPointFollowsTheCharactersHeight) {
    LadderScene s;
    s.ladder->isStaticEnterMatchTarget = false;
    // Read before E is tapped, because the same frame that starts the climb also moves the
    // character.
    float feet = s.player->transform().position().y;
    s.world.input().TapKey("E");
    s.world.Step();
    // The entry point was placed at y = 0.5; here it is moved to the character's feet plus the
    // offset, and the character is then matched to it.
    EXPECT_NEAR(s.entry->position().y, feet + s.ladder->enterMatchTargetYOffset, 1e-3f);
    EXPECT_NEAR(s.entry->position().x, -18.6f, 1e-4f);  // its own x and z kept
    EXPECT_NEAR(s.player->transform().position().y, s.entry->position().y, 1e-3f);
}

TEST(GenericAction, EnteringAnActionVolumeValidatesItAndItsButtonPlaysIt) {
    RiderScene s({-16, 0, -0.25f});
    GameObject& spot = s.world.Create("Lever");
    spot.transform().SetPosition({-16, 1, -0.25f});
    auto& volume = spot.AddComponent<BoxCollider>();
    volume.SetIsTrigger(true);
    // The volume surrounds the starting point, so the character is inside without walking.
    volume.SetSize({2, 2, 2});
    auto& action = spot.AddComponent<GenericActionTrigger>();
    action.actionLength = 0.5f;
    GameObject* validated = nullptr;
    int done = 0;
    // The listeners refer to the locals above, which must outlive every frame that can raise these
    // events.
    action.OnValidate.AddListener([&](GameObject* g) { validated = g; });
    action.OnDoAction.AddListener([&] { ++done; });
    s.world.Simulate(0.2f);
    auto* generic = s.player->GetComponent<qvGenericAction>();
    EXPECT_EQ(generic->triggerAction.get(), &action);
    EXPECT_EQ(validated, s.player);
    // Entering only validates the action; performing it waits for the button.
    EXPECT_EQ(done, 0);
    s.world.input().TapKey("E");
    s.world.Step();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(s.cc->customAction);
    // Slightly longer than the actionLength of 0.5, so the action has ended and given control
    // back.
    s.world.Simulate(0.6f);
    EXPECT_FALSE(s.cc->customAction);
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

using test::RiderScene;

TEST(HeadTrack, LooksWhereTheCameraLooksAndLetsGoOverTheShoulder) {
    RiderScene s({-16, 0, -0.25f});  // facing +X, the camera behind it
    auto* head = s.player->GetComponent<HeadTrack>();
    Animator* a = s.cc->animator.get();
    // A yaw of 90 looks along +X, the way the character faces, so the target is ahead of it.
    s.camera->SetOrbit(90, 10);
    // The weight moves gradually, hence the full second and the bounds of 0.9 and 0.1 in place of
    // exact values.
    s.world.Simulate(1);
    EXPECT_GT(head->weight(), 0.9f);
    EXPECT_NEAR(a->lookAtWeight(), head->weight(), 1e-6f);
    // The look point lies ahead of the camera, in front of the character.
    EXPECT_GT(a->lookAtPosition().x, s.player->transform().position().x + 5);
    s.camera->SetOrbit(270, 10);  // the camera looks back at the character's face
    s.world.Simulate(1);
    EXPECT_LT(head->weight(), 0.1f);
}

TEST(Ragdoll, AHitThatAsksForItDropsTheCharacterAndItGetsUpWhereItLies) {
    RiderScene s({-16, 0, -0.25f});
    auto* ragdoll = s.player->GetComponent<Ragdoll>();
    Damage hit;
    hit.damageValue = 5;
    hit.activeRagdoll = true;
    s.cc->TakeDamage(hit);
    // Checked before any frame is stepped: the drop happens inside TakeDamage.
    EXPECT_TRUE(ragdoll->isActive());
    EXPECT_TRUE(s.cc->ragdolled);
    // While limp, the standing body is taken out of the simulation: it is kinematic and its
    // capsule is off, leaving the movement to the limbs.
    EXPECT_TRUE(s.cc->_rigidbody->isKinematic);
    EXPECT_FALSE(s.cc->_capsuleCollider->enabled());
    s.world.Simulate(1);
    // The limbs hold together: the chest stays within its joint's reach of the hips.
    float apart = Vec3::Distance(ragdoll->limb(0)->transform().position(),
                                 ragdoll->limb(1)->transform().position());
    EXPECT_LT(apart, 0.3f);
    EXPECT_LT(ragdoll->hipsPosition().y, 0.5f);  // lying on the ground
    // Nothing asks the character to rise; it has to do so by itself within this time.
    s.world.Simulate(6);
    EXPECT_FALSE(ragdoll->isActive());
    EXPECT_FALSE(s.cc->ragdolled);
    EXPECT_TRUE(s.cc->_capsuleCollider->enabled());
    EXPECT_NEAR(s.player->transform().position().y, 0, 0.05f);
    // Taken after getting up, so that the distance below counts walking only and not the fall.
    Vector3 from = s.player->transform().position();
    s.world.input().SetAxis("Vertical", 1);
    s.world.Simulate(1);
    EXPECT_GT(Vec3::Distance(s.player->transform().position(), from), 1);  // walks again
}

}  // namespace
}  // namespace sawari
