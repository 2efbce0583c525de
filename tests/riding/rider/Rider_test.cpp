#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "game/characters/HumanoidTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "platform/packages/character/Bones.h"
#include "platform/packages/character/Inventory.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/HumanoidFigure.h"
#include "platform/render/Mesh.h"
#include "riding/rider/RiderFixture.h"

namespace sawari {
namespace {

using test::RiderScene;

TEST(RiderSearch, PicksTheNearestFreeEntryPointNearOrFarBySquaredDistance) {
    struct Case {
        const char* what;
        Vector3 at;  // character, world
        int entry;   // expected index, -1 none
        bool near;
    };
    const Case cases[] = {
        {"left, 1 m from the point: near", {-1.85f, 0, -0.25f}, 0, true},
        {"left, 3 m from the point: far", {-3.85f, 0, -0.25f}, 0, false},
        {"right side: the right point", {2.4f, 0, -0.25f}, 1, true},
        {"beyond the 10 m search radius", {-12, 0, 0}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RiderScene s(c.at);
        EntryPoint* e = s.rider->FindEntryPoint();
        if (c.entry < 0) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(s.rider->entryPointIndex, c.entry);
        EXPECT_EQ(e->isNearGetOn, c.near);
        EXPECT_EQ(e->entryState, EntryState::GetOn);
        EXPECT_FLOAT_EQ(s.rider->enterDistanceProportion, 0);  // all within max (10 m²)
    }
}

TEST(RiderSearch, RefusesAnUnavailableMachine) {
    enum class Why { Overturned, Dead, Stabilising, OtherRider, Taken };
    for (Why why : {Why::Overturned, Why::Dead, Why::Stabilising, Why::OtherRider, Why::Taken}) {
        SCOPED_TRACE(static_cast<int>(why));
        RiderScene s;
        switch (why) {
            case Why::Overturned:
                s.bike->isOverturned = true;
                break;
            case Why::Dead:
                s.bike->SetIsDead(true);
                break;
            case Why::Stabilising:
                s.bike->stabilizerCoroutine =
                    s.bike->StartCoroutine(s.bike->VehicleStabilizer(nullptr));
                break;
            case Why::OtherRider:
                s.bike->rider = &s.world.Spawn<qvMotorcycleRiderBasic>("Other");
                break;
            case Why::Taken:
                for (EntryPoint& e : s.places->entryPoints) e.hasTaken = true;
                break;
        }
        EXPECT_EQ(s.rider->FindEntryPoint(), nullptr);
        s.world.input().TapKey("E");
        s.world.Simulate(0.2f);
        EXPECT_EQ(s.rider->riderState, 0);
    }
}

TEST(RiderSearch, EqualDistancesTakeTheEarlierEntry) {
    RiderScene s({0, 0, -3.0f});  // behind the seat, as far from both points
    EntryPoint* e = s.rider->FindEntryPoint();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(s.rider->entryPointIndex, 0);
}

TEST(RiderRide, MountEndsOnTheSeatAndDismountOnTheGroundPoint) {
    RiderScene s;
    float seatGap = -1, groundGap = -1;
    s.rider->OnFinishGetOn.AddListener(
        [&] { seatGap = Vec3::Distance(s.player->transform().position(), s.Seat()); });
    s.rider->OnFinishGetOff.AddListener([&] {
        groundGap = Vec3::Distance(s.player->transform().position(), s.rider->exitWorldPoint);
    });
    s.world.input().TapKey("E");
    ASSERT_TRUE(s.Until(2, 0.2f));
    EXPECT_TRUE(s.player->transform().IsChildOf(*s.places->entryPoints[0].seat));
    ASSERT_TRUE(s.Until(3, 4));
    EXPECT_GE(seatGap, 0);
    EXPECT_LT(seatGap, 0.01f);  // the matching brought the root onto the seat
    EXPECT_EQ(s.places->entryPoints[0].entryState, EntryState::Occupied);
    EXPECT_TRUE(s.places->entryPoints[0].hasTaken);
    EXPECT_EQ(s.bike->rider.get(), s.rider);

    s.world.Simulate(1);
    ASSERT_TRUE(s.Dismount());
    EXPECT_GE(groundGap, 0);
    EXPECT_LT(groundGap, 0.01f);
    EXPECT_EQ(s.places->entryPoints[0].entryState, EntryState::None);
    EXPECT_FALSE(s.places->entryPoints[0].hasTaken);
    EXPECT_EQ(s.player->transform().parent(), nullptr);
}

TEST(RiderRide, GettingOffRefusedWhileTheExitPointIsBlockedOrHasNoGround) {
    for (bool obstacle : {true, false}) {
        SCOPED_TRACE(obstacle ? "a box over the exit point" : "no ground under the exit point");
        RiderScene s({-1.8f, 0, -0.25f}, obstacle ? 200.0f : 6.0f);
        ASSERT_TRUE(s.Mount());
        if (obstacle) {
            GameObject& box = s.world.Create("Shelf");
            box.transform().SetPosition(s.Point(0) + Vector3(0, 1.2f, 0));
            box.AddComponent<BoxCollider>().SetSize({0.6f, 0.2f, 0.6f});
        } else {
            // The machine rolls its left point out over the edge of the small ground.
            s.places->entryPoints[0].point->SetLocalPosition({-4, 0, -0.25f});
        }
        s.world.Step();
        EXPECT_FALSE(s.rider->CheckExitPoint());
        s.world.input().TapKey("Q");
        s.world.Simulate(0.5f);
        EXPECT_EQ(s.rider->riderState, 3);
    }
}

TEST(RiderRide, EveryLockAndSavedSettingIsRestoredAfterARide) {
    RiderScene s;
    HeadTrack* head = s.player->GetComponent<HeadTrack>();
    head->strafeBodyWeight = 0.7f;
    head->aimingBodyWeight = 0.6f;
    head->freeBodyWeight = 0.5f;
    auto* in = s.player->GetComponent<qvThirdPersonInput>();
    ASSERT_TRUE(s.Mount());
    EXPECT_FLOAT_EQ(head->freeBodyWeight, 0);
    EXPECT_EQ(s.camera->currentStateName(), "Riding");
    EXPECT_FLOAT_EQ(s.cc->_capsuleCollider->height(), s.rider->riderHeight);
    // While riding, a basic-input lock request changes nothing.
    in->SetLockBasicInput(true);
    EXPECT_FALSE(in->lockBasicInput);
    ASSERT_TRUE(s.Dismount());

    EXPECT_FALSE(in->lockInput);
    EXPECT_FALSE(in->lockMoveInput);
    EXPECT_FALSE(in->lockCameraInput);
    EXPECT_FALSE(s.cc->lockMovement || s.cc->lockRotation || s.cc->lockSpeed);
    EXPECT_FALSE(s.cc->disableCheckGround || s.cc->disableAnimations);
    EXPECT_FALSE(s.cc->_rigidbody->isKinematic);
    EXPECT_TRUE(s.cc->_rigidbody->useGravity);
    EXPECT_TRUE(s.cc->_capsuleCollider->enabled());
    EXPECT_FLOAT_EQ(s.cc->_capsuleCollider->height(), s.cc->colliderHeightDefault);
    EXPECT_EQ(s.cc->_capsuleCollider->center(), s.cc->colliderCenterDefault);
    EXPECT_FLOAT_EQ(head->strafeBodyWeight, 0.7f);
    EXPECT_FLOAT_EQ(head->aimingBodyWeight, 0.6f);
    EXPECT_FLOAT_EQ(head->freeBodyWeight, 0.5f);
    EXPECT_EQ(s.camera->currentStateName(), "Default");
    EXPECT_EQ(s.rider->entryPoint(), nullptr);
    in->SetLockBasicInput(true);  // works again on foot
    EXPECT_TRUE(in->lockBasicInput);
    in->SetLockBasicInput(false);

    // And the character walks again.
    Vector3 from = s.player->transform().position();
    s.world.input().SetAxis("Vertical", -1);
    s.world.Simulate(1);
    EXPECT_GT(Vec3::Distance(s.player->transform().position(), from), 1);
}

TEST(RiderRide, OverturnAndDeathThrowTheRiderAsARagdoll) {
    for (bool overturn : {true, false}) {
        SCOPED_TRACE(overturn ? "overturned" : "dead");
        RiderScene s;
        ASSERT_TRUE(s.Mount());
        s.world.Simulate(2);  // the engine is on after its start clip
        if (overturn) {
            s.bike->transform().SetRotation(Quat::Euler(0, 0, 180));
        } else {
            s.bike->SetCurrentHealth(0);
        }
        s.world.Simulate(0.1f);
        EXPECT_EQ(s.rider->riderState, 0);
        EXPECT_FALSE(s.rider->isOnAction);
        EXPECT_TRUE(s.player->GetComponent<Ragdoll>()->isActive());
        EXPECT_TRUE(s.cc->ragdolled);
        EXPECT_FALSE(s.places->entryPoints[0].hasTaken);
        EXPECT_NE(s.rider->entryPoint(), nullptr);  // a forced exit keeps its entry point
        EXPECT_EQ(s.bike->rider.get(), nullptr);
        // The character gets up where the limbs came to rest.
        s.world.Simulate(7);
        EXPECT_FALSE(s.player->GetComponent<Ragdoll>()->isActive());
        EXPECT_FALSE(s.cc->ragdolled);
        EXPECT_EQ(s.player->transform().parent(), nullptr);
    }
}

// Riding, both bodies sit on the saddle: the game's (posed by its clips) and the plain figure.
TEST(RiderPose, TheHipsRestOnTheSaddle) {
    for (bool game : {true, false}) {
        SCOPED_TRACE(game ? "game body" : "plain figure");
        RiderScene s({-1.8f, 0, -0.25f}, 200,
                     game ? CharacterTemplate(HumanoidTemplate()) : CharacterTemplate());
        ASSERT_TRUE(s.Mount());
        s.world.Simulate(1);
        const Transform* saddle = s.bike->transform().Find("Body/Seat");
        ASSERT_NE(saddle, nullptr);
        const MeshFilter* cushion = saddle->gameObject().GetComponent<MeshFilter>();
        ASSERT_TRUE(cushion && cushion->mesh);
        float top = -1e9f;  // the cushion's highest point
        for (const Vector3& v : cushion->mesh->vertices())
            top = std::max(top, saddle->TransformPoint(v).y);
        float hips = 0;
        if (game) {
            const Transform* bone = FindBone(s.player->transform(), "Hips");
            ASSERT_NE(bone, nullptr);
            hips = bone->position().y;
        } else {
            hips = s.player->GetComponent<HumanoidFigure>()->ComputePose().pelvis.y;
        }
        EXPECT_GT(hips, top - 0.02f);
        EXPECT_LT(hips, top + 0.15f);
    }
}

TEST(RiderPose, HandsOnTheGripsAndFeetOnThePegsWhileThrottling) {
    RiderScene s;
    ASSERT_TRUE(s.Mount());
    Animator* a = s.cc->animator.get();
    auto* fig = s.player->GetComponent<HumanoidFigure>();
    s.world.input().SetAxis("Vertical", 0.6f);
    s.world.Simulate(1.5f);
    ASSERT_GE(s.rider->inputSmooth.z, 0.1f);
    struct Goal {
        AvatarIKGoal goal;
        Transform* target;
    };
    const Goal goals[] = {{AvatarIKGoal::LeftHand, s.bike->ikLeftHand.get()},
                          {AvatarIKGoal::RightHand, s.bike->ikRightHand.get()},
                          {AvatarIKGoal::LeftFoot, s.bike->ikLeftFoot.get()},
                          {AvatarIKGoal::RightFoot, s.bike->ikRightFoot.get()}};
    HumanoidFigure::Pose pose = fig->ComputePose();
    for (const Goal& g : goals) {
        SCOPED_TRACE(static_cast<int>(g.goal));
        EXPECT_FLOAT_EQ(a->GetIKPositionWeight(g.goal), 1);
        EXPECT_LT(Vec3::Distance(a->GetIKPosition(g.goal), g.target->position()), 0.02f);
        // The drawn limb reaches it too.
        EXPECT_LT(Vec3::Distance(pose.limbs[static_cast<int>(g.goal)].end, g.target->position()),
                  0.02f);
    }
    // Stick released: the feet leave the pegs to the animation; the hands stay on.
    s.world.input().SetAxis("Vertical", 0);
    s.world.Simulate(2);
    EXPECT_FLOAT_EQ(s.rider->inputSmooth.z, 0);  // snapped to zero inside ±0.01
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0);
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightFoot), 0);
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
    EXPECT_FLOAT_EQ(a->GetFloat("InputVertical"), 0);
}

// Off the machine the limbs are the character's own again: no hand or foot goal keeps its
// weight after getting off or after being thrown off and getting up.
TEST(RiderPose, EveryLimbGoalIsReleasedAfterTheRide) {
    for (bool thrown : {false, true}) {
        SCOPED_TRACE(thrown ? "thrown off, then up again" : "got off");
        RiderScene s;
        Animator* a = s.cc->animator.get();
        ASSERT_TRUE(s.Mount());
        s.world.input().SetAxis("Vertical", 0.6f);
        s.world.Simulate(1.5f);
        ASSERT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 1) << "on the pegs";
        s.world.input().SetAxis("Vertical", 0);
        if (thrown) {
            s.bike->transform().SetRotation(Quat::Euler(0, 0, 180));
            s.world.Simulate(7);
            ASSERT_FALSE(s.cc->ragdolled);
        } else {
            s.bike->rb->SetVelocity(Vec3::zero);
            ASSERT_TRUE(s.Dismount());
            s.world.Simulate(0.5f);
        }
        ASSERT_EQ(s.rider->riderState, 0);
        for (AvatarIKGoal g : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand,
                               AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot}) {
            SCOPED_TRACE(static_cast<int>(g));
            EXPECT_FLOAT_EQ(a->GetIKPositionWeight(g), 0);
            EXPECT_FLOAT_EQ(a->GetIKRotationWeight(g), 0);
        }
    }
}

// By the time the rider is on foot the hands have let go of the grips and hang beside the hips
// as they do standing before the ride; held forward they read as still holding the handlebar
// once the character walks off. Both get-off clips, the right one through the side "Up".
TEST(RiderPose, TheHandsHangAtTheSidesOnceOnFootAfterGettingOff) {
    for (EntrySide side : {EntrySide::Left, EntrySide::Up}) {
        SCOPED_TRACE(side == EntrySide::Left ? "off to the left" : "off to the right");
        RiderScene s({-1.85f, 0, -0.25f}, 200, CharacterTemplate(HumanoidTemplate()));
        s.places->entryPoints[0].side = side;
        const Transform& body = s.player->transform();
        const char* names[] = {"LeftHand", "RightHand"};
        Vector3 rest[2];
        for (int i = 0; i < 2; ++i) {
            const Transform* hand = FindBone(body, names[i]);
            ASSERT_NE(hand, nullptr);
            rest[i] = body.InverseTransformPoint(hand->position());
        }
        ASSERT_TRUE(s.Mount());
        s.world.Simulate(0.5f);
        s.bike->rb->SetVelocity(Vec3::zero);
        ASSERT_TRUE(s.Dismount());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(names[i]);
            Vector3 at = body.InverseTransformPoint(FindBone(body, names[i])->position());
            EXPECT_LT(Vec3::Distance(at, rest[i]), 0.06f);
        }
    }
}

// A steady stick of any size moves the rider: a pad stick just past its dead zone (0.15) and
// a gentler key-board ramp both build up the lean and the tuck, and the feet find the pegs.
// Snapping to zero near zero used to swallow every step below about 0.17.
TEST(RiderPose, AGentleSteadyStickReachesTheRidingPose) {
    const float sticks[] = {0.12f,   // gentle
                            0.16f,   // just past the pad's dead zone
                            -0.16f,  // the same to the other side (the lean only: no tuck back)
                            1.0f};   // full
    for (float stick : sticks) {
        SCOPED_TRACE(stick);
        RiderScene s;
        ASSERT_TRUE(s.Mount());
        Animator* a = s.cc->animator.get();
        s.world.input().SetAxis("Horizontal", stick);
        s.world.input().SetAxis("Vertical", std::fabs(stick));
        s.world.Simulate(3);
        EXPECT_NEAR(s.rider->inputSmooth.x, stick, 0.01f * std::fabs(stick) + 0.001f);
        EXPECT_NEAR(a->GetFloat("InputHorizontal"), s.rider->inputSmooth.x, 1e-6f);
        EXPECT_NEAR(a->GetFloat("InputVertical"), std::fabs(stick),
                    0.01f * std::fabs(stick) + 0.001f);
        EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 1) << "feet on the pegs";
        // Let go, it settles at exactly zero.
        s.world.input().SetAxis("Horizontal", 0);
        s.world.input().SetAxis("Vertical", 0);
        s.world.Simulate(3);
        EXPECT_EQ(s.rider->inputSmooth.x, 0);
        EXPECT_EQ(s.rider->inputSmooth.z, 0);
    }
}

// Far mounts with the game's body arrive on the seat: the root is on it when the ride begins
// and does not jump there (the far clips' own root motion used to carry it 5 cm off).
TEST(RiderAnimations, AFarMountArrivesOnTheSeatWithoutAJump) {
    struct Case {
        const char* what;
        Vector3 at;
    };
    const Case cases[] = {{"far left", {-3.85f, 0, -0.25f}}, {"far right", {3.85f, 0, -0.25f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RiderScene s(c.at, 200, CharacterTemplate(HumanoidTemplate()));
        s.world.input().TapKey("E");
        ASSERT_TRUE(s.Until(2, 0.2f));
        ASSERT_FALSE(s.rider->entryPoint()->isNearGetOn);
        Vector3 last = s.player->transform().position();
        float lastGap = -1, worstJump = 0;
        for (int i = 0; i < 5 * 60 && s.rider->riderState == 2; ++i) {
            lastGap = Vec3::Distance(s.player->transform().position(), s.Seat());
            s.world.Step();
            Vector3 now = s.player->transform().position();
            if (s.rider->riderState == 3) worstJump = Vec3::Distance(now, last);
            last = now;
        }
        ASSERT_EQ(s.rider->riderState, 3);
        EXPECT_LT(lastGap, 0.01f) << "m off the seat in the last frame of the mount";
        EXPECT_LT(worstJump, 0.01f) << "m jumped as the ride began";
    }
}

// The inventory preview camera is found by the inventory component whatever its object is
// called, sits at the machine's height while riding and comes back where it was after each
// ride (it used to be given a world height back as a local one and climb every ride).
TEST(RiderRide, TheInventoryCameraComesBackWhereItWasAfterEveryRide) {
    for (const char* name : {"Inventory", "Bag"}) {
        SCOPED_TRACE(name);
        Camera* preview = nullptr;
        Template character = [&preview, name](Scene& scene) -> GameObject& {
            GameObject& root = CharacterTemplate()(scene);
            GameObject& bag = scene.CreateObject(name, &root.transform());
            bag.AddComponent<Inventory>();
            GameObject& eye = scene.CreateObject("PreviewCamera", &root.transform());
            eye.transform().SetLocalPosition({0.2f, 1.1f, 1.5f});
            preview = &eye.AddComponent<Camera>();
            return root;
        };
        RiderScene s({-1.8f, 0, -0.25f}, 200, character);
        ASSERT_NE(preview, nullptr);
        Transform& t = preview->transform();
        for (int ride = 0; ride < 2; ++ride) {
            SCOPED_TRACE(ride);
            ASSERT_TRUE(s.Mount());
            EXPECT_FLOAT_EQ(t.localPosition().y, s.bike->inventoryCameraPosition);
            s.world.Simulate(0.5f);
            ASSERT_TRUE(s.Dismount());
            EXPECT_NEAR(t.localPosition().y, 1.1f, 1e-5f);
            EXPECT_NEAR(t.localPosition().x, 0.2f, 1e-5f);
            EXPECT_NEAR(t.localPosition().z, 1.5f, 1e-5f);
            s.world.Simulate(2);  // the machine is held again and free to get on
        }
    }
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

using test::RiderScene;

TEST(RiderAnimations, TheStateFollowsSideAndDistanceAndUpPlaysTheRightHandOnes) {
    struct Case {
        const char* what;
        EntrySide side;
        Vector3 at;
        const char* getOn;
        const char* getOff;
    };
    const Case cases[] = {
        {"near left",
         EntrySide::Left,
         {-1.85f, 0, -0.25f},
         "GetOnMotorcycle_L_Near",
         "GetOffMotorcycle_L"},
        {"far left",
         EntrySide::Left,
         {-3.85f, 0, -0.25f},
         "GetOnMotorcycle_L_Far",
         "GetOffMotorcycle_L"},
        {"near, side Up",
         EntrySide::Up,
         {-1.85f, 0, -0.25f},
         "GetOnMotorcycle_R_Near",
         "GetOffMotorcycle_R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RiderScene s(c.at);
        s.places->entryPoints[0].side = c.side;
        s.world.input().TapKey("E");
        s.world.Simulate(0.5f);  // past the 0.25 s cross-fade
        ASSERT_EQ(s.rider->riderState, 2);
        EXPECT_TRUE(s.cc->baseLayerInfo().IsName(c.getOn));
        EXPECT_TRUE(s.rider->InActionAnimation());
        ASSERT_TRUE(s.Until(3, 4));
        s.world.Simulate(0.5f);
        s.world.input().TapKey("Q");
        s.world.Simulate(0.5f);  // into the 1.4 s dismount
        ASSERT_EQ(s.rider->riderState, 4);
        EXPECT_TRUE(s.cc->baseLayerInfo().IsName(c.getOff));
    }
}

TEST(RiderAnimations, WithoutAnimationGettingOnAndOffHappenInTheSameFrame) {
    RiderScene s;
    EntryPoint& e = s.places->entryPoints[0];
    e.useAnimation = false;
    s.world.input().TapKey("E");
    s.world.Step();
    EXPECT_EQ(s.rider->riderState, 3);
    EXPECT_LT(Vec3::Distance(s.player->transform().position(), s.Seat()), 1e-4f);
    s.world.Simulate(0.5f);
    s.world.input().TapKey("Q");
    s.world.Step();
    EXPECT_EQ(s.rider->riderState, 0);
    EXPECT_LT(Vec3::Distance(s.player->transform().position(), e.point->position()), 0.02f);
    EXPECT_LT(Quat::Angle(s.player->transform().rotation(), e.point->rotation()), 1.0f);
}

TEST(RiderAnimations, AFarMountBeyondTheMaximumIsRaisedByTheDistanceProportion) {
    // 4.5 m from the left point: 20.25 m² against a maximum of 10.
    RiderScene s({-5.35f, 0, -0.25f});
    ASSERT_NE(s.rider->FindEntryPoint(), nullptr);
    EXPECT_FALSE(s.places->entryPoints[0].isNearGetOn);
    EXPECT_NEAR(s.rider->enterDistanceProportion, 1 - 10 / 20.25f, 1e-4f);
    // The hop peaks at 0.2 m at t = 0.4 before scaling.
    EXPECT_NEAR(s.rider->farGetInYCurve.Evaluate(0.4f), 0.2f, 1e-5f);
}

TEST(RiderAnimations, EnterIsIgnoredWhileGettingOnAndWithoutTheVehicleLayerNothingIsFound) {
    RiderScene s;
    s.world.input().TapKey("E");
    s.world.Simulate(0.3f);
    ASSERT_EQ(s.rider->riderState, 2);
    s.world.input().TapKey("E");
    s.world.Simulate(0.1f);
    EXPECT_EQ(s.rider->riderState, 2);
    s.rider->targetLayerMask = 0;  // as in a scene without a "Vehicle" layer
    EXPECT_EQ(s.rider->FindEntryPoint(), nullptr);
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

TEST(CharacterTemplate, BuildsOnAGivenHumanoidBody) {
    test::TestWorld world;
    RegisterGameLayers();
    world.CreateGround();
    Template humanoid = [](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("Humanoid");
        root.AddComponent<Animator>();
        GameObject& hips = scene.CreateObject("Hips", &root.transform());
        hips.transform().SetLocalPosition({0, 0.92f, 0});
        scene.CreateObject("Head", &hips.transform()).transform().SetLocalPosition({0, 0.7f, 0});
        return root;
    };
    GameObject& player =
        world.scene().Instantiate(CharacterTemplate(humanoid), {0, 0.02f, 0}, Quat::identity);
    world.Simulate(0.5f);
    EXPECT_EQ(player.name(), "Player");
    EXPECT_EQ(player.GetComponents<Animator>().size(), 1u);  // the body's own, with our states
    EXPECT_TRUE(
        player.GetComponent<Animator>()->HasParameter(Animator::StringToHash("RiderState")));
    EXPECT_EQ(player.GetComponent<HumanoidFigure>(), nullptr);
    EXPECT_EQ(player.GetComponent<HeadTrack>()->head.get(), player.transform().Find("Hips/Head"));
    EXPECT_TRUE(player.GetComponent<qvMotorcycleRiderBasic>()->IsAvailable());
}

}  // namespace
}  // namespace sawari
