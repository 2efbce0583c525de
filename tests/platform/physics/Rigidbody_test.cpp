#include <cmath>

#include "PhysicsFixture.h"
#include "support/Expect.h"

namespace sawari::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, DroppedBoxComesToRestOnTheGround) {
    world.CreateGround();
    Rigidbody& box = DynamicBox("Box", {0, 3, 0});
    world.Simulate(3.0f);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(Vec3::Magnitude(box.velocity()), 0.05f);
    EXPECT_LT(Quat::Angle(box.transform().rotation(), Quat::identity), 1.0f);
}

TEST_F(RigidbodyTest, EachForceModeChangesVelocityByItsRule) {
    struct Case {
        ForceMode mode;
        float expected;  // m/s after one 0.02 s step for 4 units along +X on 2 kg
    };
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * 0.02f},  // a = F/m, over one step
        {ForceMode::Acceleration, 4.0f * 0.02f},  // a given, over one step
        {ForceMode::Impulse, 4.0f / 2.0f},        // Δv = J/m at once
        {ForceMode::VelocityChange, 4.0f},        // Δv given
    };
    for (const Case& c : cases) {
        TestWorld local;
        local.scene().frameLength = 0.02f;
        GameObject& g = local.Create("Body");
        g.AddComponent<SphereCollider>();
        auto& body = g.AddComponent<Rigidbody>();
        body.mass = 2.0f;
        body.useGravity = false;
        body.AddForce({4, 0, 0}, c.mode);
        local.Step();
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(body.velocity().y, 0.0f, 1e-6f);
    }
}

TEST_F(RigidbodyTest, ImpulseOffTheCentreSpinsAndPushes) {
    Rigidbody& body = DynamicSphere("Ball", {0, 5, 0}, 0.5f, 2.0f);
    body.useGravity = false;
    world.Step();
    Vector3 inertia = body.inertiaTensor();
    ASSERT_GT(inertia.y, 0.0f);
    // J = (0, 0, 1) at one metre along +X: ω = I⁻¹ (r × J) = (0, −1/Iy, 0), v = J/m.
    body.AddForceAtPosition({0, 0, 1}, body.worldCenterOfMass() + Vector3(1, 0, 0),
                            ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().z, 0.5f, 1e-5f);
    EXPECT_NEAR(body.angularVelocity().y, -1.0f / inertia.y, 1e-4f);
    Vector3 p = body.worldCenterOfMass() + Vector3(0, 0, 2);
    Vector3 expected = body.velocity() + glm::cross(body.angularVelocity(), Vector3(0, 0, 2));
    EXPECT_NEAR(Vec3::Distance(body.GetPointVelocity(p), expected), 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, TorqueModesAndRelativeDirections) {
    Rigidbody& body = DynamicSphere("Ball", {0, 5, 0});
    body.useGravity = false;
    body.angularDrag = 0;
    body.transform().SetRotation(Quat::AngleAxis(90, Vec3::up));  // local +Z is world +X
    world.Step();
    body.AddRelativeTorque({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.angularVelocity().x, 2.0f, 1e-4f);
    body.SetAngularVelocity(Vec3::zero);
    body.AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ATransformWrittenSinceTheStepIsTheBodysPoseAtOnce) {
    Rigidbody& body = DynamicSphere("Ball", {0, 5, 0});
    body.useGravity = false;
    world.Step();
    // Turned and moved by game code: the teleport happens before the next step, but relative
    // forces and pose reads go by the new pose already.
    body.transform().SetPositionAndRotation({3, 5, 0}, Quat::AngleAxis(90, Vec3::up));
    EXPECT_NEAR(body.position().x, 3.0f, 1e-4f);
    body.AddRelativeForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragDividesVelocityEachStep) {
    Rigidbody& body = DynamicSphere("Ball", {0, 5, 0});
    body.useGravity = false;
    body.drag = 1.0f;
    body.SetVelocity({10, 0, 0});
    world.Step(2);
    EXPECT_NEAR(body.velocity().x, 10.0f / (1.02f * 1.02f), 1e-3f);
}

TEST_F(RigidbodyTest, AngularVelocityIsCappedByItsMaximum) {
    Rigidbody& body = DynamicSphere("Ball", {0, 5, 0});
    body.useGravity = false;
    body.SetAngularVelocity({0, 100, 0});
    EXPECT_NEAR(Vec3::Magnitude(body.angularVelocity()), 7.0f, 1e-4f);
    body.maxAngularVelocity = 50;
    body.AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    world.Step();
    EXPECT_NEAR(Vec3::Magnitude(body.angularVelocity()), 50.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeTheirAxes) {
    Rigidbody& body = DynamicSphere("Ball", {0, 5, 0});
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    body.AddForceAtPosition({0, 0, 1}, body.worldCenterOfMass() + Vector3(1, 0, 0),
                            ForceMode::Impulse);
    world.Step(10);
    EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-5f);  // gravity cannot pull it
    EXPECT_GT(body.transform().position().z, 0.1f);           // Z stays free
    EXPECT_NEAR(Vec3::Magnitude(body.angularVelocity()), 0.0f, 1e-6f);
}

// Turns its body with the same world torque every physics step and records the spin about one
// world axis: the largest rate seen and the angle turned.
class Twister final : public Behaviour {
public:
    Vector3 torque{0.3f, 0.3f, 0.3f};  // N·m
    Vector3 watched{1, 0, 0};
    float maxRate = 0, turned = 0;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        float rate = Vec3::Dot(body->angularVelocity(), watched);
        maxRate = std::max(maxRate, std::abs(rate));
        turned += rate * Time::fixedDeltaTime();
        body->AddTorque(torque);
    }
};

// A free 1 × 0.5 × 2 m box of 1 kg: its unequal inertia and the gyroscopic terms move spin
// between axes, and none of it may reach a frozen one.
TEST_F(RigidbodyTest, OneFrozenRotationAxisHoldsUnderTorque) {
    using RC = RigidbodyConstraints;
    struct Case {
        const char* name;
        RC freeze;
        Vector3 axis;
    };
    const Case cases[] = {{"X", RC::FreezeRotationX, {1, 0, 0}},
                          {"Y", RC::FreezeRotationY, {0, 1, 0}},
                          {"Z", RC::FreezeRotationZ, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = DynamicBox(c.name, {0, 10, 0}, {1, 0.5f, 2});
        body.useGravity = false;
        body.angularDrag = 0;
        body.constraints = c.freeze;
        auto& twister = body.gameObject().AddComponent<Twister>();
        twister.watched = c.axis;
        world.Simulate(2);
        EXPECT_LT(twister.maxRate, 1e-3f);                         // rad/s
        EXPECT_LT(std::abs(twister.turned), 1e-3f);                // rad
        EXPECT_GT(Vec3::Magnitude(body.angularVelocity()), 1.0f);  // the free axes do turn
        world.scene().DestroyImmediate(body.gameObject());
    }
}

// Two frozen axes leave a turn about the third only: the free axis keeps its direction.
TEST_F(RigidbodyTest, TwoFrozenRotationAxesLeaveATurnAboutTheThird) {
    using RC = RigidbodyConstraints;
    Rigidbody& body = DynamicBox("Box", {0, 10, 0}, {1, 0.5f, 2});
    body.useGravity = false;
    body.constraints = RC::FreezeRotationX | RC::FreezeRotationZ;
    body.gameObject().AddComponent<Twister>();
    world.Simulate(2);
    ExpectVec(body.transform().up(), {0, 1, 0}, 1e-3f);
    EXPECT_GT(std::abs(body.angularVelocity().y), 1.0f);
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsAndKeepsVelocity) {
    Rigidbody& body = DynamicSphere("Ball", {0, 50, 0});
    body.useGravity = false;
    body.SetVelocity({1, 0, 0});
    world.Step(5);
    body.transform().SetPosition({20, 10, 0});
    world.Step();
    EXPECT_NEAR(body.transform().position().x, 20.02f, 1e-4f);
    EXPECT_NEAR(body.transform().position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsPhysicsMovesAndIgnoresForces) {
    Rigidbody& body = DynamicBox("Lift", {0, 1, 0});
    body.isKinematic = true;
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    world.Step(5);
    EXPECT_NEAR(body.transform().position().y, 1.0f, 1e-6f);
    for (int i = 1; i <= 10; ++i) {
        body.MovePosition({0.1f * static_cast<float>(i), 1, 0});
        body.MoveRotation(Quat::AngleAxis(3.0f * static_cast<float>(i), Vec3::up));
        world.Step();
    }
    EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Quat::Angle(body.transform().rotation(), Quat::AngleAxis(30, Vec3::up)), 0, 0.01f);
}

TEST_F(RigidbodyTest, KinematicMovePushesADynamicBody) {
    world.CreateGround();
    Rigidbody& pusher = DynamicBox("Pusher", {-2, 0.5f, 0});
    pusher.isKinematic = true;
    Rigidbody& crate = DynamicBox("Crate", {0, 0.5f, 0});
    for (int i = 1; i <= 50; ++i) {
        pusher.MovePosition({-2 + 0.04f * static_cast<float>(i), 0.5f, 0});
        world.Step();
    }
    // The pusher ends at x = 0 and the crate is ahead of it, not inside.
    EXPECT_GT(crate.transform().position().x, 0.9f);
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheParentBody) {
    world.CreateGround();
    GameObject& root = world.Create("Cart");
    root.transform().SetPosition({0, 3, 0});
    auto& body = root.AddComponent<Rigidbody>();
    body.mass = 10;
    // Two wheels' worth of boxes, left and right, below the root.
    for (float x : {-1.0f, 1.0f}) {
        GameObject& part = world.Create("Part", &root.transform());
        part.transform().SetLocalPosition({x, -1, 0});
        part.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 2});
    }
    world.Simulate(3.0f);
    // Parts rest on the ground: their bottoms at 0, so the root sits 1.25 m up.
    EXPECT_NEAR(root.transform().position().y, 1.25f, 0.03f);
    EXPECT_NEAR(body.worldCenterOfMass().y, 0.25f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, Vec3::down, hit));
    EXPECT_EQ(hit.collider->name(), "Part");
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.transform, &root.transform());
    EXPECT_EQ(hit.collider->attachedRigidbody(), &body);
}

TEST_F(RigidbodyTest, ColliderParentedUnderABodyJoinsIt) {
    GameObject& crate = StaticBox("Crate", {5, 2, 0}, {1, 1, 1});
    Rigidbody& carrier = DynamicSphere("Carrier", {0, 2, 0});
    carrier.useGravity = false;
    world.Step();
    crate.transform().SetParent(&carrier.transform());
    world.Step();
    EXPECT_EQ(crate.GetComponent<BoxCollider>()->attachedRigidbody(), &carrier);
    carrier.SetVelocity({0, 0, 1});
    world.Step(50);
    EXPECT_NEAR(crate.transform().position().z, 1.0f, 0.02f);
    crate.transform().SetParent(nullptr);
    world.Step();
    EXPECT_EQ(crate.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, CentreOfMassSetByHandMovesTheBodyFrameOnly) {
    Rigidbody& body = DynamicBox("Box", {0, 5, 0}, {1, 1, 1});
    body.useGravity = false;
    world.Step();
    body.SetCenterOfMass({0, -0.4f, 0});
    EXPECT_NEAR(Vec3::Distance(body.worldCenterOfMass(), Vector3(0, 4.6f, 0)), 0, 1e-5f);
    world.Step(3);
    EXPECT_NEAR(Vec3::Distance(body.transform().position(), Vector3(0, 5, 0)), 0, 1e-5f);
    // A push at the new centre does not turn it.
    body.AddForceAtPosition({1, 0, 0}, body.worldCenterOfMass(), ForceMode::Impulse);
    EXPECT_NEAR(Vec3::Magnitude(body.angularVelocity()), 0, 1e-5f);
}

// Notes where its object is drawn from: the pose LateUpdate sees.
class LatePose : public Behaviour {
public:
    float x = 0;
    void LateUpdate() override { x = transform().position().x; }
};

// A ball floating free of gravity, smoothed or not.
Rigidbody& FloatingBall(TestWorld& world, RigidbodyInterpolation mode) {
    GameObject& g = world.Create("Ball");
    g.AddComponent<SphereCollider>();
    auto& body = g.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.interpolation = mode;
    return body;
}

TEST(RigidbodyInterpolation, DrawnPoseTrailsByOneStepAndLogicSeesThePhysicsPose) {
    struct Row {
        RigidbodyInterpolation mode;
        float lateX;  // at 1 m/s after 10 frames of 1/60 s, t = 1/6 s, 8 steps of 0.02 s taken
    };
    const Row rows[] = {
        {RigidbodyInterpolation::None, 8 * 0.02f},                   // the last step's pose
        {RigidbodyInterpolation::Interpolate, 1.0f / 6.0f - 0.02f},  // one step behind the clock
    };
    for (const Row& r : rows) {
        TestWorld world;
        world.scene().rendering = true;  // smoothing is for frames that are drawn
        Rigidbody& body = FloatingBall(world, r.mode);
        GameObject& g = body.gameObject();
        auto& late = g.AddComponent<LatePose>();
        body.SetVelocity({1, 0, 0});
        world.Step(10);
        EXPECT_NEAR(late.x, r.lateX, 1e-4f);
        // Between frames (and so in the next fixed and frame updates) it is where physics has it.
        EXPECT_NEAR(g.transform().position().x, 8 * 0.02f, 1e-4f);
        EXPECT_NEAR(body.position().x, 8 * 0.02f, 1e-4f);
    }
}

// Smoothing only moves what is drawn: undrawn, or with every frame exactly one step long, the
// late pose is the physics pose and the transform is written once per step.
TEST(RigidbodyInterpolation, NoSmoothingWhenNothingIsDrawnOrFramesAreSteps) {
    struct Row {
        bool drawn;
        float frame;  // s
        float lateX;  // after 10 frames at 1 m/s
    };
    const Row rows[] = {
        {false, 1.0f / 60.0f, 8 * 0.02f},  // 8 steps taken: their pose
        {true, 0.02f, 10 * 0.02f},         // 10 frames of one step each
        {true, 1.0f / 60.0f, 1.0f / 6.0f - 0.02f},
    };
    for (const Row& r : rows) {
        TestWorld world;
        world.scene().rendering = r.drawn;
        world.scene().frameLength = r.frame;
        Rigidbody& body = FloatingBall(world, RigidbodyInterpolation::Interpolate);
        auto& late = body.gameObject().AddComponent<LatePose>();
        body.SetVelocity({1, 0, 0});
        world.Step(10);
        EXPECT_NEAR(late.x, r.lateX, 1e-4f);
        uint64_t version = body.transform().version();
        world.Step();  // one more step in this frame
        if (!r.drawn || r.frame == 0.02f) {
            EXPECT_EQ(body.transform().version() - version, 1u) << "one write per step";
        }
    }
}

// Kicks its body forward in its own frame from LateUpdate, where a smoothed body is drawn.
class LateKick : public Behaviour {
public:
    int frame = 0;
    Vector3 expected{0, 0, 0}, got{0, 0, 0};
    void LateUpdate() override {
        if (++frame != 10) return;
        auto& body = *GetComponent<Rigidbody>();
        Vector3 before = body.velocity();
        body.AddRelativeForce(Vec3::forward, ForceMode::VelocityChange);
        got = body.velocity() - before;
        expected = body.rotation() * Vec3::forward;
        torqued = body.angularVelocity();
        body.AddRelativeTorque(Vec3::right, ForceMode::VelocityChange);
        torqued = body.angularVelocity() - torqued;
        expectedTurn = body.rotation() * Vec3::right;
    }
    Vector3 torqued{0, 0, 0}, expectedTurn{0, 0, 0};
};

TEST(RigidbodyInterpolation, RelativeForcesUseThePhysicsPoseNotTheDrawnOne) {
    TestWorld world;
    world.scene().rendering = true;
    Rigidbody& body = FloatingBall(world, RigidbodyInterpolation::Interpolate);
    auto& kick = body.gameObject().AddComponent<LateKick>();
    body.angularDrag = 0;
    body.SetAngularVelocity({0, 5, 0});  // 0.1 rad a step: the drawn pose trails by that much
    world.Step(10);
    EXPECT_LT(Vec3::Distance(kick.got, kick.expected), 1e-4f);
    EXPECT_LT(Vec3::Distance(kick.torqued, kick.expectedTurn), 1e-4f);
}

TEST(RigidbodyInterpolation, WritingTheTransformStillTeleports) {
    TestWorld world;
    world.scene().rendering = true;
    Rigidbody& body = FloatingBall(world, RigidbodyInterpolation::Interpolate);
    GameObject& g = body.gameObject();
    body.SetVelocity({1, 0, 0});
    world.Step(60);
    EXPECT_NEAR(body.position().x, 1.0f, 1e-3f);
    g.transform().SetPosition({10, 0, 0});
    world.Step(3);  // two or three steps on from 10
    EXPECT_GT(body.position().x, 10.02f);
    EXPECT_LT(body.position().x, 10.07f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
    GameObject& g = world.Create("Crate");
    g.transform().SetPosition({0, 5, 0});
    g.AddComponent<BoxCollider>();
    auto& body = g.AddComponent<Rigidbody>();
    world.Step(10);
    float y = g.transform().position().y;
    world.scene().Destroy(body);
    world.Step(10);
    EXPECT_FLOAT_EQ(g.transform().position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vec3::down, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, BodyAndChildColliderSwitchedOffAndOnAgain) {
    // A 1 m box with a 1 m ball beside it (the same box volume): the centre of mass sits halfway.
    GameObject& g = world.Create("Crate");
    g.AddComponent<BoxCollider>();
    GameObject& arm = world.Create("Arm", &g.transform());
    arm.transform().SetLocalPosition({1, 0, 0});
    auto& ball = arm.AddComponent<SphereCollider>();
    auto& body = g.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({1, 0, 0});
    world.Step(5);
    EXPECT_NEAR(body.worldCenterOfMass().x - body.position().x, 0.5f, 1e-4f);
    body.SetEnabled(false);
    world.Step(5);
    EXPECT_NEAR(body.position().x, 0.1f, 1e-4f);  // static while off
    body.SetEnabled(true);
    world.Step(5);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);  // it goes on as it was
    EXPECT_NEAR(body.position().x, 0.2f, 1e-4f);
    ball.SetEnabled(false);
    world.Step();
    EXPECT_NEAR(body.worldCenterOfMass().x, body.position().x, 1e-4f);
    ball.SetEnabled(true);
    world.Step();
    EXPECT_NEAR(body.worldCenterOfMass().x - body.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({body.position().x + 1, 10, 0}, Vec3::down, hit));
    EXPECT_EQ(hit.collider, &ball);
    EXPECT_EQ(hit.rigidbody, &body);
}

}  // namespace
}  // namespace sawari::test
