// The template motorcycle as a player rides it: turns, slopes, getting off and on, the world's
// lower bound, and what its mass does in a collision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/motorcycle/MachineFixture.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/rider/qvMotorcycleRider.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Asphalt tilted by `slope` degrees (nose up toward +Z) with the machine standing on it, the
// two centred on `at`.
struct Track {
    explicit Track(float slope = 0, const Vector3& at = Vec3::zero) {
        grounds = MakeMotorcycleGrounds();
        Quaternion tilt = Quat::AngleAxis(-slope, Vec3::right);
        {
            Scene::BuildScope build(world.scene());
            GameObject& ground =
                CreateGroundPatch(world.scene(), "Asphalt", grounds.asphalt,
                                  at + tilt * Vector3{0, -0.5f, 0}, {2000, 1, 2000});
            ground.transform().SetRotation(tilt);
            GameObject& root = world.scene().Instantiate(MotorcycleTemplate(grounds.data),
                                                         at + tilt * Vector3{0, 0.02f, 0}, tilt);
            input = root.GetComponent<qvMotorcycleInput>();
            vc = root.GetComponent<qvMotorcycle>();
            rb = root.GetComponent<Rigidbody>();
            rider = &world.Spawn<StickRider>("Rider");
            rider->bike = input;
        }
        world.Step();
    }
    void GetOn() {
        rider->riderState = MotorcycleRiderState::Riding;
        vc->EnterActionState(rider);
    }
    void GetOff() {
        rider->riderState = MotorcycleRiderState::OnFoot;
        vc->ExitActionState(false);
    }
    // Degrees between the heading and the direction of travel, on the ground plane.
    float Sideslip() const {
        Vector3 v = rb->velocity();
        Vector3 f = vc->transform().forward();
        v.y = f.y = 0;
        if (Vec3::Magnitude(v) < 0.5f) return 0;
        float cos = glm::dot(Vec3::Normalize(v), Vec3::Normalize(f));
        return std::acos(std::clamp(cos, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Heading turn rate about the world's up, rad/s.
    float YawRate() const { return rb->angularVelocity().y; }
    float Speed() const { return Vec3::Magnitude(rb->velocity()); }  // m/s

    TestWorld world;
    MotorcycleGrounds grounds;
    qvMotorcycleInput* input = nullptr;
    qvMotorcycle* vc = nullptr;
    Rigidbody* rb = nullptr;
    StickRider* rider = nullptr;
};

constexpr float kWheelbase = 1.4f;  // m, the template's
constexpr float kKmh = 3.6f;

// A steady turn holds its line at any stick and throttle: the heading stays within a few
// degrees of the travel and the yaw rate never runs past what the steering angle gives
// (v·tan δ / wheelbase), where a spin showed 89° of sideslip at 3 times that rate.
TEST(MotorcycleHandling, SteadyTurnsHoldTheirLine) {
    struct Row {
        float stick, throttle;
        bool boost;
    };
    const Row rows[] = {{0.3f, 1, false},    {0.5f, 1, false},    {1, 1, false},
                        {0.3f, 0.5f, false}, {0.5f, 0.5f, false}, {0.5f, 1, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "stick " << r.stick << " throttle " << r.throttle
                                        << (r.boost ? " boosted" : ""));
        Track t;
        t.GetOn();
        t.world.input().SetKey("LeftShift", r.boost);
        t.rider->stick = {0, 0, 1};
        t.world.Simulate(r.boost ? 9 : 7);  // up to the cap
        t.rider->stick = {r.stick, 0, r.throttle};
        float worstSlip = 0, worstYawExcess = 0, slowest = 100;
        t.world.Simulate(8, [&] {
            worstSlip = std::max(worstSlip, t.Sideslip());
            float v = t.Speed();
            float geometric = v * std::tan(r.stick * 30 * Mathf::Deg2Rad) / kWheelbase;
            worstYawExcess = std::max(worstYawExcess, std::fabs(t.YawRate()) - 1.2f * geometric);
            slowest = std::min(slowest, v * kKmh);
        });
        EXPECT_LT(worstSlip, 12) << "degrees of sideslip";
        EXPECT_LT(worstYawExcess, 0.05f) << "rad/s beyond the steering's";
        EXPECT_GT(slowest, 15) << "km/h: a spin scrubs the speed away";
    }
}

// Parked on a 10° slope on either brake, the machine does not move. The rear hand brake alone
// used to creep 1.3 m a minute: the rolling front tyre's share of the slope went unresisted.
TEST(MotorcycleHandling, ParkedOnASlopeEitherBrakeHoldsIt) {
    for (bool handBrake : {true, false}) {
        SCOPED_TRACE(handBrake ? "hand brake" : "foot brake");
        Track t(10);
        if (handBrake) t.world.input().SetKey("Space", true);
        t.GetOn();
        ASSERT_TRUE(t.world.StepUntil([&] { return t.vc->isEngineOn; }, 10))
            << "the engine never started";
        if (!handBrake) t.input->ExternalBrakeInput(1);
        t.world.Simulate(1);
        Vector3 parked = t.vc->transform().position();
        t.world.Simulate(10);
        EXPECT_LT(Vec3::Distance(t.vc->transform().position(), parked), 0.005f) << "m in 10 s";
        EXPECT_FLOAT_EQ(t.vc->wheelList[1]->wheelCollider->rpm(), 0) << "rear wheel held";
    }
}

// Getting on on a slope, the machine stays where it stands until its engine runs, then it is
// let go (it used to roll back 1.17 m during the start clip).
TEST(MotorcycleHandling, GettingOnOnASlopeHoldsItUntilTheEngineRuns) {
    Track t(10);
    Vector3 stood = t.vc->transform().position();
    t.GetOn();
    ASSERT_TRUE(t.vc->engineSound->acEngineStart) << "the template has a start clip";
    int frames = 0;
    while (!t.vc->isEngineOn && frames++ < 600) {
        ASSERT_TRUE(t.rb->isKinematic) << "held while the start clip plays";
        t.world.Step();
    }
    EXPECT_GT(frames, 10) << "the start clip took a while";
    ASSERT_TRUE(t.vc->isEngineOn);
    EXPECT_LT(Vec3::Distance(t.vc->transform().position(), stood), 0.005f);
    EXPECT_LT(t.Speed(), 0.01f);
    EXPECT_FALSE(t.rb->isKinematic) << "let go once the engine runs";
}

// Braked to rest and left by its rider, the machine stays where it stands on any slope it can
// be parked on, and can be got on again. On 10° it used to roll 47.7 m in 10 s: the light drag
// of an engine that is off cannot hold 230 kg there, and the stabiliser never saw it at rest.
TEST(MotorcycleHandling, LeftAtRestItHoldsWhereItStands) {
    for (float slope : {0.0f, 5.0f, 10.0f, -10.0f}) {  // flat, gentle, steep, steep nose down
        SCOPED_TRACE(testing::Message() << slope << " degrees");
        Track t(slope);
        t.GetOn();
        while (!t.vc->isEngineOn) t.world.Step();
        t.input->ExternalBrakeInput(1);
        t.world.Simulate(1);
        ASSERT_LT(t.Speed(), 0.01f) << "braked to rest";
        t.GetOff();
        Vector3 left = t.vc->transform().position();
        t.world.Simulate(10);
        EXPECT_LT(Vec3::Distance(t.vc->transform().position(), left), 0.02f) << "m in 10 s";
        EXPECT_TRUE(t.vc->IsAvailableGetOn(t.rider)) << "free to get on again";
    }
}

// Left at 30 km/h, the machine rolls to a stop over some metres, with no jump in speed, and is
// held (made kinematic) only once it is nearly at rest. It used to stop dead a second later.
TEST(MotorcycleHandling, LeftMovingItCoastsToAStopBeforeItIsHeld) {
    Track t;
    t.GetOn();
    t.rider->stick = {0, 0, 1};
    t.world.Simulate(9);
    ASSERT_GT(t.Speed() * kKmh, 28);
    t.GetOff();
    Vector3 left = t.vc->transform().position();
    float last = t.Speed(), worstDrop = 0, beforeHeld = 0;
    int frames = 0;
    while (!t.rb->isKinematic && frames++ < 60 * 30) {
        beforeHeld = t.Speed();
        t.world.Step();
        worstDrop = std::max(worstDrop, last - t.Speed());
        last = t.Speed();
        ASSERT_TRUE(t.vc->isGrounded);
    }
    ASSERT_TRUE(t.rb->isKinematic) << "held in the end";
    EXPECT_GT(frames, 3 * 60) << "coasted for seconds";
    EXPECT_LT(beforeHeld, 0.1f) << "m/s a frame before it was held";
    EXPECT_LT(worstDrop * kKmh, 1) << "km/h lost in one frame";
    EXPECT_GT(Vec3::Distance(t.vc->transform().position(), left), 10) << "m rolled";
}

// With the engine off the ground check still follows the wheels, which the stabiliser waits on.
TEST(MotorcycleHandling, TheGroundIsStillReadWithTheEngineOff) {
    Track t;
    t.vc->engineSound->acEngineStop = nullptr;  // the engine stops at once
    t.GetOn();
    t.world.Simulate(3);
    t.GetOff();
    ASSERT_FALSE(t.vc->isEngineOn);
    ASSERT_TRUE(t.vc->isGrounded);
    t.vc->transform().SetPosition(t.vc->transform().position() + Vector3{0, 3, 0});
    StepPhysics(t.world, 2);
    EXPECT_FALSE(t.vc->isGrounded) << "lifted clear of the ground";
    EXPECT_FALSE(t.rb->isKinematic) << "not held in the air";
    t.world.Simulate(2);
    EXPECT_TRUE(t.vc->isGrounded) << "landed";
}

// A crash into something person-sized moves the machine like the 230 kg it is: running into
// an 80 kg crate at 30 km/h costs it a good part of its speed (a 3,000 kg body lost under 3 %).
TEST(MotorcycleHandling, ACrashMovesItLikeAMotorcycleNotATruck) {
    Track t;
    EXPECT_GE(t.rb->mass, 200);
    EXPECT_LE(t.rb->mass, 250);
    GameObject& crate = t.world.Create("Crate");
    crate.transform().SetPosition({0, 0.5f, 60});
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>().mass = 80;
    t.GetOn();
    t.rider->stick = {0, 0, 1};
    ASSERT_TRUE(t.world.StepUntil([&] { return t.vc->transform().position().z >= 50; }, 30))
        << "never reached the crate's run-up at z = 50 m";
    float before = t.Speed();
    ASSERT_GT(before * kKmh, 28);
    float slowest = before;
    t.world.Simulate(1.5f, [&] { slowest = std::min(slowest, t.Speed()); });
    EXPECT_GT(crate.transform().position().z, 61) << "the crate was hit and pushed";
    EXPECT_LT(slowest, 0.85f * before) << "the machine felt the hit";
}

// Riding takes nothing from the heap, Bullet's own blocks included: the centre of mass is
// set again only when its marker really moves, not for the rounding of a far-off pose (a new
// centre rebuilds the body's shape).
TEST(MotorcycleHandling, RidingFarFromTheOriginTakesNoHeapFromBullet) {
    Track t(0, {1500, 0, -1500});
    t.GetOn();
    t.rider->stick = {0.3f, 0, 1};
    t.world.Simulate(4);
    long long before = PhysicsWorld::BulletAllocations();
    t.world.Simulate(4);
    EXPECT_EQ(PhysicsWorld::BulletAllocations() - before, 0);
    EXPECT_GT(t.Speed() * kKmh, 25) << "it was riding";
}

}  // namespace
}  // namespace sawari::test
