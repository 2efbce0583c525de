#include <cmath>
#include <functional>
#include <vector>

#include "Chassis.h"
#include "PhysicsFixture.h"
#include "platform/core/Time.h"
#include "platform/physics/WheelCollider.h"

namespace sawari::test {
namespace {

using WheelTest = PhysicsTest;

// A chassis settled on flat ground for half a second, then set rolling along +Z at `speed` m/s.
Chassis RollingOnFlatGround(TestWorld& world, float speed) {
    world.CreateGround();
    Chassis car(world, {0, 0.7f, 0});
    world.Simulate(0.5f);
    car.body->SetVelocity({0, 0, speed});
    return car;
}

TEST_F(WheelTest, ChassisSettlesWithEachSpringAtItsTarget) {
    auto asphalt = std::make_shared<PhysicMaterial>("Asphalt");
    world.CreateGround(200, 0, asphalt);
    Chassis car(world, {0, 1.0f, 0});
    world.Simulate(4.0f);
    EXPECT_NEAR(car.transform().position().y, 0.7f, 0.005f);
    EXPECT_LT(car.Speed(), 0.01f);
    for (WheelCollider* w : car.wheels) {
        EXPECT_NEAR(w->sprungMass(), 250.0f, 0.5f);  // symmetric: a quarter each
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, 250.0f * 9.81f, 25.0f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        Vector3 p;
        Quaternion r;
        w->GetWorldPose(p, r);
        EXPECT_NEAR(p.y, 0.35f, 0.005f);  // the wheel centre one radius up
        EXPECT_EQ(hit.collider->name(), "Ground");
        EXPECT_EQ(hit.collider->sharedMaterial(), asphalt);  // ground types go by identity
    }
}

TEST_F(WheelTest, MotorTorqueAcceleratesBrakesStopAndItStaysStopped) {
    world.CreateGround();
    Chassis car(world, {0, 0.7f, 0});
    world.Simulate(1.0f);
    car.Motor(600);
    world.Simulate(3.0f);
    // Two wheels push 600/0.35 N each against the body plus four wheels' spin inertia
    // (½·20·0.35² / 0.35² = 10 kg each): a = 3428.6 / 1040 = 3.30 m/s², 9.9 m/s after 3 s.
    EXPECT_NEAR(car.body->velocity().z, 9.9f, 0.5f);
    EXPECT_NEAR(car.transform().position().x, 0.0f, 0.05f);
    EXPECT_GT(car.wheels[2]->rpm(), 0.0f);
    float start = car.transform().position().z;
    car.Motor(0);
    car.Brake(3000);
    world.Simulate(0.3f);
    // 3000 N·m locks a wheel at once: it slides, and the slip says so (braking is positive).
    WheelHit skid;
    ASSERT_TRUE(car.wheels[0]->GetGroundHit(skid));
    EXPECT_EQ(car.wheels[0]->rpm(), 0.0f);
    EXPECT_NEAR(skid.forwardSlip, 1.0f, 0.01f);
    EXPECT_NEAR(Vec3::Distance(skid.forwardDir, Vec3::forward), 0, 0.01f);
    EXPECT_NEAR(Vec3::Distance(skid.sidewaysDir, Vec3::right), 0, 0.01f);
    world.Simulate(2.7f);
    float stopped = car.transform().position().z;
    EXPECT_LT(car.Speed(), 0.02f);
    // Between full grip (1 g: 5 m) and a locked slide on the asymptote (0.5 g: 10 m).
    EXPECT_GT(stopped - start, 4.5f);
    EXPECT_LT(stopped - start, 11.0f);
    world.Simulate(2.0f);
    EXPECT_NEAR(car.transform().position().z, stopped, 0.01f);
}

TEST_F(WheelTest, SteeringRightTurnsTheChassisRight) {
    Chassis car = RollingOnFlatGround(world, 5);
    car.Steer(15);
    // Keep about 5 m/s with a little drive; a 2.8 m wheelbase at 15° turns on a 10.4 m radius,
    // 0.48 rad/s: about 55° in two seconds.
    world.Simulate(2.0f, [&] { car.Motor(car.Speed() < 5 ? 300.0f : 0.0f); });
    Vector3 heading = car.transform().forward();
    float yaw = Vec3::SignedAngle(Vec3::forward, heading, Vec3::up);
    EXPECT_GT(yaw, 40.0f);
    EXPECT_LT(yaw, 65.0f);
    EXPECT_GT(car.transform().position().x, 1.0f);
}

TEST_F(WheelTest, BrakedChassisHoldsOnATenDegreeSlope) {
    BoxCollider& ground = world.CreateGround();
    Quaternion tilt = Quat::AngleAxis(10, Vec3::right);  // downhill toward +Z
    ground.transform().SetRotation(tilt);
    Chassis car(world, tilt * Vector3(0, 0.7f, 0), tilt);
    car.Brake(3000);
    world.Simulate(2.0f);
    Vector3 settled = car.transform().position();
    world.Simulate(30.0f);
    EXPECT_LT(Vec3::Distance(car.transform().position(), settled), 0.01f);
    EXPECT_LT(car.Speed(), 0.001f);
}

TEST_F(WheelTest, WheelInTheAirHangsAtFullTravelAndSpinsFromMotor) {
    Chassis car(world, {0, 5, 0});
    car.body->isKinematic = true;
    car.Motor(10);
    world.Simulate(1.0f);
    for (WheelCollider* w : car.wheels) {
        EXPECT_FALSE(w->isGrounded());
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, nullptr);
        Vector3 p;
        Quaternion r;
        w->GetWorldPose(p, r);
        EXPECT_NEAR(p.y, 5 - 0.2f - 0.3f, 1e-4f);
    }
    // 10 N·m on ½·20·0.35² = 1.225 kg·m² with 0.25 N·m·s damping, one second:
    // ω = (T/c)(1 − e^(−c t / I)) = 40 · (1 − e^(−0.204)) = 7.4 rad/s, 70.6 rpm.
    EXPECT_NEAR(car.wheels[2]->rpm(), 70.6f, 1.0f);
    EXPECT_EQ(car.wheels[0]->rpm(), 0.0f);
}

TEST_F(WheelTest, DisabledWheelLeavesItsShareToTheOthers) {
    world.CreateGround();
    Chassis car(world, {0, 0.7f, 0});
    world.Simulate(1.0f);
    car.wheels[0]->SetEnabled(false);
    world.Step();
    EXPECT_FALSE(car.wheels[0]->isGrounded());
    float sum = 0;
    for (int i = 1; i < 4; ++i) sum += car.wheels[static_cast<size_t>(i)]->sprungMass();
    EXPECT_NEAR(sum, 1000.0f, 0.5f);
    car.wheels[0]->SetEnabled(true);
    world.Simulate(2.0f);
    EXPECT_NEAR(car.transform().position().y, 0.7f, 0.005f);
}

TEST_F(WheelTest, WeightSharesFollowTheLeverRule) {
    // Two wheels in line at z = ±0.7 under a 200 kg body (kinematic: only the shares matter).
    struct Row {
        float comZ;        // m, centre of mass along the body
        float frontShare;  // kg on the front wheel: M · (com + 0.7) / 1.4, clipped to [0, M]
    };
    const Row rows[] = {
        {0.0f, 100.0f},   // centred: half each
        {0.35f, 150.0f},  // a quarter of the way forward: three quarters in front
        {-0.7f, 0.0f},    // over the rear wheel: all behind
        {1.0f, 200.0f},   // ahead of the front wheel: the rear share would be negative
    };
    for (const Row& r : rows) {
        TestWorld local;
        local.scene().frameLength = 0.02f;
        GameObject& bike = local.Create("Bike");
        auto& body = bike.AddComponent<Rigidbody>();
        body.mass = 200;
        body.isKinematic = true;
        body.SetCenterOfMass({0, 0, r.comZ});
        WheelCollider* wheels[2];
        for (int i = 0; i < 2; ++i) {
            GameObject& g = local.Create("Wheel", &bike.transform());
            g.transform().SetLocalPosition({0, -0.3f, i == 0 ? 0.7f : -0.7f});
            wheels[i] = &g.AddComponent<WheelCollider>();
        }
        local.Step();
        EXPECT_NEAR(wheels[0]->sprungMass(), r.frontShare, 0.01f) << r.comZ;
        EXPECT_NEAR(wheels[1]->sprungMass(), 200 - r.frontShare, 0.01f) << r.comZ;
    }
}

TEST(WheelFrictionCurve, PassesThroughItsKeyPointsAndIsFlatBeyond) {
    WheelFrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    struct Row {
        float slip, value;
    };
    const Row rows[] = {
        {0.0f, 0.0f},   // no slip, no force
        {0.2f, 0.75f},  // half-way up the rise: t(2 − t) with t = 0.5
        {0.4f, 1.0f},   // extremum
        {-0.4f, 1.0f},  // symmetric in slip
        {0.6f, 0.75f},  // half-way down: smoothstep 0.5 between 1 and 0.5
        {0.8f, 0.5f},   // asymptote
        {5.0f, 0.5f},   // flat beyond
    };
    for (const Row& r : rows) EXPECT_NEAR(c.Evaluate(r.slip), r.value, 1e-5f) << r.slip;
}

// Holds the body upright the way the motorcycle does: a physics move of the rotation each step.
class RollHolder : public Behaviour {
public:
    Rigidbody* body = nullptr;
    void FixedUpdate() override {
        Vector3 f = body->rotation() * Vec3::forward;
        f.y = 0;
        body->MoveRotation(Quat::LookRotation(Vec3::Normalize(f), Vec3::up));
    }
};

TEST_F(WheelTest, TwoWheelerWithRollHeldRidesStraight) {
    world.CreateGround();
    GameObject& bike = world.Create("Bike");
    bike.transform().SetPosition({0, 0.75f, 0});
    bike.AddComponent<BoxCollider>().SetSize({0.3f, 0.5f, 1.6f});
    auto& body = bike.AddComponent<Rigidbody>();
    body.mass = 200;
    std::vector<WheelCollider*> wheels;
    for (float z : {0.7f, -0.7f}) {
        GameObject& g = world.Create("Wheel", &bike.transform());
        g.transform().SetLocalPosition({0, -0.15f, z});
        auto& w = g.AddComponent<WheelCollider>();
        w.radius = 0.3f;
        w.suspensionDistance = 0.2f;
        w.suspensionSpring = JointSpring{20000, 2500, 0.5f};
        wheels.push_back(&w);
    }
    bike.AddComponent<RollHolder>().body = &body;
    world.Simulate(1.0f);
    EXPECT_NEAR(wheels[0]->sprungMass(), 100.0f, 0.5f);
    wheels[1]->motorTorque = 150;
    world.Simulate(5.0f);
    EXPECT_GT(body.velocity().z, 5.0f);
    EXPECT_NEAR(bike.transform().position().x, 0.0f, 0.1f);
    float yaw = Vec3::SignedAngle(Vec3::forward, bike.transform().forward(), Vec3::up);
    EXPECT_NEAR(yaw, 0.0f, 1.0f);
    EXPECT_NEAR(Vec3::Angle(bike.transform().up(), Vec3::up), 0.0f, 1.0f);
}

// A body that ignores gravity has no weight for its springs to carry.
TEST_F(WheelTest, ChassisWithoutGravityFloatsAtItsTarget) {
    world.CreateGround();
    Chassis car(world, {0, 0.7f, 0});
    car.body->useGravity = false;
    world.Simulate(2.0f);
    EXPECT_NEAR(car.transform().position().y, 0.7f, 0.005f);
    EXPECT_LT(car.Speed(), 0.01f);
}

TEST_F(WheelTest, FreeRollingWheelTurnsAtSpeedOverRadius) {
    Chassis car = RollingOnFlatGround(world, 8);
    world.Simulate(1.0f);
    // An undriven wheel rolls with the ground: ω = v / r, in turns per minute.
    float v = car.body->velocity().z;
    ASSERT_GT(v, 7.0f);
    EXPECT_NEAR(car.wheels[0]->rpm(), v / 0.35f * 60.0f / (2.0f * Mathf::PI), 2.0f);
    car.body->SetVelocity({0, 0, -8});
    world.Simulate(1.0f);
    EXPECT_LT(car.wheels[0]->rpm(), -150.0f);  // rolling backwards turns it the other way
}

// A held chassis probes the ground without pushing it: what its wheels take for ground.
TEST(WheelGround, LayersAndTriggersDecideWhatAWheelStandsOn) {
    struct Case {
        const char* why;
        bool ignoreLayers, groundIsTrigger;
        bool grounded;
    };
    const Case cases[] = {
        {"plain ground", false, false, true},
        {"wheel layer does not collide with the ground's", true, false, false},
        {"a trigger is no ground", false, true, false},
    };
    for (const Case& c : cases) {
        TestWorld world;
        world.scene().frameLength = 0.02f;
        BoxCollider& ground = world.CreateGround();
        ground.gameObject().SetLayer(9);
        ground.SetIsTrigger(c.groundIsTrigger);
        Chassis car(world, {0, 0.7f, 0});
        car.body->isKinematic = true;
        for (WheelCollider* w : car.wheels) w->gameObject().SetLayer(8);
        Physics::IgnoreLayerCollision(8, 9, c.ignoreLayers);
        world.Step(2);
        for (WheelCollider* w : car.wheels) {
            EXPECT_EQ(w->isGrounded(), c.grounded) << c.why;
            WheelHit hit;
            EXPECT_EQ(w->GetGroundHit(hit), c.grounded) << c.why;
            EXPECT_EQ(hit.collider, c.grounded ? &ground : nullptr) << c.why;
        }
        Physics::IgnoreLayerCollision(8, 9, false);
    }
}

// The wheels of one body look for ground together; each still stands on what lies under its
// own ray: a kerb, another body, the ground, and never the block between the wheels.
TEST(WheelGround, EachWheelOfABodyStandsOnWhatIsUnderIt) {
    TestWorld world;
    world.scene().frameLength = 0.02f;
    BoxCollider& ground = world.CreateGround();
    auto box = [&](const char* name, const Vector3& at, const Vector3& size) -> BoxCollider& {
        GameObject& g = world.Create(name);
        g.transform().SetPosition(at);
        auto& b = g.AddComponent<BoxCollider>();
        b.SetSize(size);
        return b;
    };
    BoxCollider& kerb = box("Kerb", {-0.8f, 0.05f, 1.4f}, {0.4f, 0.1f, 0.4f});
    BoxCollider& plank = box("Plank", {0.8f, 0.04f, -1.4f}, {0.5f, 0.08f, 0.5f});
    plank.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    BoxCollider& between = box("Between", {0, 0.1f, 0}, {0.6f, 0.2f, 0.6f});
    Chassis car(world, {0, 0.7f, 0});
    car.body->isKinematic = true;
    world.Step(2);
    const Collider* expected[] = {&kerb, &ground, &ground, &plank};  // FL, FR, RL, RR
    for (size_t i = 0; i < car.wheels.size(); ++i) {
        SCOPED_TRACE(i);
        WheelHit hit;
        ASSERT_TRUE(car.wheels[i]->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, expected[i]);
        EXPECT_NE(hit.collider, &between);
    }
}

// Everything a run leaves behind, to compare two runs number by number.
std::vector<float> RunDrivingScene(const std::function<void(WheelCollider&)>& setup = nullptr) {
    TestWorld world;
    world.scene().frameLength = 0.02f;
    world.CreateGround();
    GameObject& zone = world.Create("Zone");
    zone.transform().SetPosition({0, 1, 6});
    zone.AddComponent<BoxCollider>().SetSize({6, 2, 2});
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    TriggerLog& log = world.LogTriggers(zone);
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 4; ++i) {
        GameObject& g = world.Create("Crate");
        g.transform().SetPositionAndRotation({0.3f * static_cast<float>(i), 1.0f + 1.1f * i, 12},
                                             Quat::Euler(0, 20.0f * i, 5));
        g.AddComponent<BoxCollider>();
        crates.push_back(&g.AddComponent<Rigidbody>());
        crates.back()->mass = 30;
    }
    Chassis car(world, {0, 0.7f, 0});
    if (setup) {
        for (WheelCollider* w : car.wheels) setup(*w);
    }
    car.Motor(400);
    world.Simulate(2.0f, [&] { car.Steer(Time::frameCount() % 50 < 25 ? 8.0f : -6.0f); });
    car.Motor(0);
    car.Brake(1500);
    world.Simulate(1.0f);
    std::vector<float> out;
    auto pose = [&](const Transform& t) {
        Vector3 p = t.position();
        Quaternion r = t.rotation();
        out.insert(out.end(), {p.x, p.y, p.z, r.w, r.x, r.y, r.z});
    };
    pose(car.transform());
    for (Rigidbody* c : crates) pose(c->transform());
    for (WheelCollider* w : car.wheels) {
        WheelHit hit;
        w->GetGroundHit(hit);
        out.insert(out.end(), {w->rpm(), hit.force, hit.forwardSlip, hit.sidewaysSlip});
    }
    out.push_back(static_cast<float>(log.lines.size()));
    return out;
}

TEST(PhysicsDeterminism, TheSameSceneRunTwiceEndsTheSame) {
    std::vector<float> first = RunDrivingScene();
    std::vector<float> second = RunDrivingScene();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
    EXPECT_GT(first.back(), 0.0f);  // the car did drive through the zone
}

// The car stays well under 100 m/s: only the count below the threshold may matter.
TEST(WheelSubsteps, TheCountOnTheSideOfTheThresholdTheWheelIsOnIsUsed) {
    auto substeps = [](float threshold, int below, int above) {
        return RunDrivingScene(
            [=](WheelCollider& w) { w.ConfigureVehicleSubsteps(threshold, below, above); });
    };
    const std::vector<float> one = substeps(100, 1, 1), eight = substeps(100, 8, 8);
    ASSERT_NE(one, eight);                // the count does change the outcome
    EXPECT_EQ(substeps(100, 1, 8), one);  // below the threshold
    EXPECT_EQ(substeps(0, 1, 8), eight);  // above a threshold of zero
    EXPECT_EQ(substeps(100, 0, 8), one);  // no fewer than one
}

}  // namespace
}  // namespace sawari::test
