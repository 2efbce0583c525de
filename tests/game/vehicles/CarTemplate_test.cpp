#include "game/vehicles/CarTemplate.h"
#include "game/content/SharedPrefabs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/vehicles/CarTyreEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarLights.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/effects/qvSkidmark.h"
#include "riding/effects/qvSkidmarkManager.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class Car : public ::testing::Test {
protected:
    CarController& Spawn(const Vector3& at = {0, 0.02f, 0},
                         const Quaternion& rotation = Quat::identity, float settle = 1.0f) {
        GameObject& root = world.scene().Instantiate(CarTemplate(), at, rotation);
        // These drive the car package directly; boarding (which parks an empty car) stays out.
        root.GetComponent<qvCarAssistant>()->SetEnabled(false);
        CarController& car = *root.GetComponent<CarController>();
        world.Simulate(settle);  // on the springs
        return car;
    }
    // Already moving along +Z when it first touches the world: no kick that reads as a hit.
    CarController& Launch(const Vector3& at, float kmh) {
        CarController& car = Spawn(at, Quat::identity, 0);
        car.rigid()->SetVelocity({0, 0, kmh / 3.6f});
        return car;
    }
    float Speed(const CarController& car) const {
        return Vec3::Magnitude(car.rigid()->velocity()) * 3.6f;
    }
    test::TestWorld world;
};

TEST_F(Car, ReachesAboutAHundredOnTheFlatAndNoMore) {
    world.CreateGround(3000);
    CarController& car = Spawn();
    car.StartEngine();
    car.throttleInput = 1;
    world.Simulate(12.0f);
    float at12 = Speed(car);
    EXPECT_GT(at12, 80) << "a small car reaches 80 km/h within 12 s";
    world.Simulate(20.0f);
    EXPECT_NEAR(Speed(car), 100, 4);
    EXPECT_GE(car.currentGear(), 3) << "the box shifted up on the way";
    // Straight on: no drift across the road.
    EXPECT_LT(std::fabs(car.transform().position().x), 0.5f);
}

TEST_F(Car, StopsFromFiftyInADryCarsDistanceAndStaysStill) {
    world.CreateGround(1000);
    CarController& car = Spawn();
    car.rigid()->SetVelocity({0, 0, 50 / 3.6f});
    world.Simulate(0.1f);
    float start = car.transform().position().z;
    car.brakeInput = 1;
    world.Simulate(6.0f);
    float distance = car.transform().position().z - start;
    // 50 km/h at 0.7–1 g stops in 10–14 m (v² / 2a); allow a little for the brake build-up.
    EXPECT_GT(distance, 8);
    EXPECT_LT(distance, 18);
    float stoppedAt = car.transform().position().z;
    car.brakeInput = 0;
    world.Simulate(5.0f);
    EXPECT_LT(std::fabs(car.transform().position().z - stoppedAt), 0.01f) << "no creep";
    EXPECT_LT(Speed(car), 0.05f);
}

TEST_F(Car, HoldsOnATenDegreeSlopeWithTheHandBrake) {
    const Quaternion tilt = Quat::Euler(-10, 0, 0);  // the nose points uphill
    GameObject& ramp = world.Create("Ramp");
    ramp.transform().SetRotation(tilt);
    ramp.AddComponent<BoxCollider>().SetSize({40, 1, 80});
    ramp.transform().SetPosition(tilt * Vector3(0, -0.5f, 0));
    CarController& car = Spawn(tilt * Vector3(0, 0.05f, 0), tilt);
    car.handbrakeInput = 1;
    world.Simulate(1.0f);
    Vector3 parked = car.transform().position();
    world.Simulate(10.0f);
    EXPECT_LT(Vec3::Distance(car.transform().position(), parked), 0.02f);
}

// Someone at the wheel pressing nothing: the car stays where it stands on a hill, either way
// up, and drives off at the first touch of the pedal. It used to roll back 2.33 m in 3 s on 5°
// (6.10 m on 10°), past the speed a driver may get out at.
TEST_F(Car, SomeoneAtTheWheelPressingNothingStaysOnAHill) {
    for (float slope : {5.0f, 10.0f, -10.0f}) {  // nose up, nose up steeper, nose down
        SCOPED_TRACE(testing::Message() << slope << " degrees");
        test::TestWorld hill;
        const Quaternion tilt = Quat::Euler(-slope, 0, 0);
        GameObject& ramp = hill.Create("Ramp");
        ramp.transform().SetRotation(tilt);
        ramp.AddComponent<BoxCollider>().SetSize({40, 1, 200});
        ramp.transform().SetPosition(tilt * Vector3(0, -0.5f, 0));
        GameObject& root =
            hill.scene().Instantiate(CarTemplate(), tilt * Vector3(0, 0.05f, 0), tilt);
        root.GetComponent<qvCarAssistant>()->SetEnabled(false);
        CarController& car = *root.GetComponent<CarController>();
        car.canControl = true;
        car.StartEngine();
        hill.Simulate(0.5f);  // on the springs
        Vector3 sat = car.transform().position();
        hill.Simulate(3.0f);
        EXPECT_LT(Vec3::Distance(car.transform().position(), sat), 0.02f) << "m in 3 s";
        hill.input().SetAxis("Vertical", 1);
        hill.Simulate(3.0f);
        float ahead = Vec3::Dot(car.transform().position() - sat, car.transform().forward());
        EXPECT_GT(ahead, 2) << "m driven forward once the pedal is pressed";
    }
}

TEST_F(Car, SteeringNarrowsWithSpeed) {
    world.CreateGround(1000);
    CarController& car = Spawn();
    car.steerInput = 1;
    world.Simulate(1.0f);
    WheelCollider* front = car.wheelColliders[CarController::FrontLeft].get();
    EXPECT_NEAR(front->steerAngle, car.steerAngle, 0.5f);
    car.rigid()->SetVelocity({0, 0, 100 / 3.6f});
    world.Simulate(0.04f);
    EXPECT_LT(front->steerAngle, car.steerAngle * 0.4f);
}

// The wheel models and the steering wheel are placed only in drawn frames; a drawn frame after
// any number of undrawn ones shows each wheel where its collider puts it, steering included.
TEST_F(Car, EveryDrawnFrameShowsTheWheelsOnTheirColliders) {
    world.CreateGround(1000);
    CarController& car = Spawn();
    ASSERT_TRUE(car.steeringWheel);
    const Quaternion steeringRest = car.steeringWheel->localRotation();
    car.steerInput = 1;
    world.Simulate(1.0f);  // to full lock, undrawn
    for (int undrawn : {0, 1, 7, 30}) {
        SCOPED_TRACE(undrawn);
        car.rigid()->SetVelocity({0, 0, 8});  // the wheels spin
        world.scene().rendering = false;
        world.Step(undrawn);
        world.scene().rendering = true;
        world.Step();
        for (int i = 0; i < 4; ++i) {
            Vector3 p;
            Quaternion r;
            car.wheelColliders[size_t(i)]->GetWorldPose(p, r);
            const Transform& model = *car.wheelModels[size_t(i)];
            EXPECT_LT(Vec3::Distance(model.position(), p), 1e-4f) << i;
            EXPECT_GT(std::fabs(glm::dot(model.rotation(), r)), 1 - 1e-5f) << i;
        }
        EXPECT_LT(std::fabs(glm::dot(car.steeringWheel->localRotation(), steeringRest)), 1 - 1e-4f)
            << "turned with the wheels";
    }
}

// A steering key is all or nothing; the wheels are not: they turn in over a good half second,
// so a tap is a small correction, and come back to straight quicker than that once let go.
TEST_F(Car, KeySteeringRampsInAndOut) {
    world.CreateGround(1000);
    CarController& car = Spawn();
    car.canControl = true;  // reads the keys itself
    WheelCollider* front = car.wheelColliders[CarController::FrontLeft].get();
    // As the keyboard gives it: the key held and the steering axis at its end.
    auto key = [&](const char* name, float axis) {
        for (const char* k : {"A", "D"}) world.input().SetKey(k, std::string(k) == name);
        world.input().SetAxis("Horizontal", axis);
    };
    key("D", 1);
    world.Simulate(0.1f);
    EXPECT_GT(front->steerAngle, 0) << "a tap turns the wheels a little";
    EXPECT_LT(front->steerAngle, car.steerAngle * 0.2f) << "but only a little";
    world.Simulate(0.7f);
    EXPECT_NEAR(front->steerAngle, car.steerAngle, 0.5f) << "held, to full lock";
    key("", 0);
    world.Simulate(0.2f);
    EXPECT_LT(std::fabs(front->steerAngle), car.steerAngle * 0.05f) << "let go, straight again";
    // From full lock one way the other key swings through straight at the quicker rate.
    key("D", 1);
    world.Simulate(1);
    key("A", -1);
    world.Simulate(0.2f);
    EXPECT_LT(front->steerAngle, car.steerAngle * 0.1f);
    // A stick is followed at its own pace: no key ramp in the way.
    key("", 0.5f);
    world.Simulate(0.25f);
    EXPECT_NEAR(front->steerAngle, car.steerAngle * 0.5f, 0.5f);
}

// Driven at an angle into a long wall with the throttle held, the car slides off along it
// instead of sticking where its nose met it.
TEST_F(Car, ACarDrivenIntoAWallSlidesAlongIt) {
    world.CreateGround(1000);
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({6, 1.5f, 0});
    wall.AddComponent<BoxCollider>().SetSize({1, 3, 200});
    CarController& car = Spawn({0, 0.02f, 0}, Quat::Euler(0, 35, 0));
    car.canControl = false;
    car.StartEngine();
    car.throttleInput = 0.6f;
    world.Simulate(2.5f);  // into the wall
    float zAtWall = car.transform().position().z;
    world.Simulate(3);
    EXPECT_GT(car.transform().position().z - zAtWall, 6) << "on along the wall";
    EXPECT_LT(car.transform().position().x, 5.5f) << "not through it";
}

TEST_F(Car, ThePedalHeldDownAtAStandstillDrivesBackwards) {
    world.CreateGround(1000);
    CarController& car = Spawn();
    car.canControl = true;
    car.StartEngine();
    Input::Script().SetAxis("Vertical", -1);
    world.Simulate(3.0f);
    EXPECT_EQ(car.currentGear(), -1);
    EXPECT_LT(car.speed(), -5);
    EXPECT_GE(car.speed(), -car.maxReverseSpeed - 2);
    Input::Script().SetAxis("Vertical", 1);  // now the same pedal brakes, then drives on
    world.Simulate(4.0f);
    EXPECT_GT(car.speed(), 5);
    EXPECT_GE(car.currentGear(), 1);
}

TEST_F(Car, AutoResetPutsACarOnItsRoofBackOnItsWheels) {
    world.CreateGround(1000);
    CarController& car = Spawn({0, 2.5f, 0}, Quat::Euler(0, 30, 180));
    world.Simulate(2.0f);
    ASSERT_LT(Vec3::Dot(car.transform().up(), Vec3::up), 0);  // lying on its roof
    CarSettings::autoReset = true;
    world.Simulate(CarSettings::autoResetSeconds + 2.0f);
    CarSettings::autoReset = false;
    EXPECT_GT(Vec3::Dot(car.transform().up(), Vec3::up), 0.98f);
    EXPECT_NEAR(Quat::EulerAngles(car.transform().rotation()).y, 30, 2) << "keeps its heading";
}

TEST_F(Car, AHardHitDentsTheBodyOrOnlyCostsHealthWithDamageOff) {
    world.CreateGround(1000);
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({0, 1, 12});
    wall.AddComponent<BoxCollider>().SetSize({10, 2, 1});
    CarController& car = Launch({0, 0.02f, 0}, 40);
    auto shared = car.bodyMesh->mesh;
    world.Simulate(2.0f);
    EXPECT_GE(car.crashes(), 1);
    EXPECT_LT(car.health, 100);
    ASSERT_NE(car.bodyMesh->mesh, shared) << "the dent goes into the car's own copy";
    // The middle of the front panel moved in, the middle of the back did not.
    auto at = [](const Mesh& mesh, const Vector3& near) {
        Vector3 best = mesh.vertices()[0];
        for (const Vector3& p : mesh.vertices()) {
            if (Vec3::Distance(p, near) < Vec3::Distance(best, near)) best = p;
        }
        return best;
    };
    const Vector3 front{0, 0, 1.95f}, back{0, 0, -1.95f};
    EXPECT_LT(at(*car.bodyMesh->mesh, front).z, at(*shared, front).z - 0.01f);
    EXPECT_NEAR(at(*car.bodyMesh->mesh, back).z, at(*shared, back).z, 1e-5f);

    CarController& other = Launch({3, 0.02f, 0}, 40);
    other.useDamage = false;
    auto otherMesh = other.bodyMesh->mesh;
    world.Simulate(2.0f);
    EXPECT_LT(other.health, 100);
    EXPECT_EQ(other.bodyMesh->mesh, otherMesh);
}

// Parked and left alone, a car falls asleep where it stands (no more ground contacts or wheel
// work every step); the pedal, the steering or a push wakes it, and it answers at once.
TEST_F(Car, AParkedCarSleepsWhereItStandsAndWakesWhenDrivenOrPushed) {
    struct Case {
        const char* what;
        std::function<void(CarController&)> touch;
        std::function<bool(CarController&, const Vector3& parked)> answered;
    };
    const Case cases[] = {
        {"pedal",
         [](CarController& car) {
             car.StartEngine();
             car.handbrakeInput = 0;
             car.throttleInput = 1;
         },
         [](CarController& car, const Vector3& parked) {
             return Vec3::Dot(car.transform().position() - parked, car.transform().forward()) >
                    0.3f;
         }},
        {"steering", [](CarController& car) { car.steerInput = 1; },
         [](CarController& car, const Vector3&) {
             return car.wheelColliders[CarController::FrontLeft]->steerAngle > 5;
         }},
        {"push",
         [](CarController& car) {
             car.handbrakeInput = 0;
             car.rigid()->AddForce({0, 0, 3}, ForceMode::VelocityChange);
         },
         [](CarController& car, const Vector3& parked) {
             return car.transform().position().z - parked.z > 0.3f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld w;
        w.CreateGround(1000);
        GameObject& root = w.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
        root.GetComponent<qvCarAssistant>()->SetEnabled(false);
        CarController& car = *root.GetComponent<CarController>();
        car.handbrakeInput = 1;
        w.Simulate(4.0f);
        ASSERT_TRUE(car.rigid()->IsSleeping()) << "parked and still for seconds";
        Vector3 parked = car.transform().position();
        w.Simulate(2.0f);
        EXPECT_EQ(car.transform().position(), parked) << "held as it lies";
        c.touch(car);
        w.Simulate(1.0f);
        EXPECT_FALSE(car.rigid()->IsSleeping());
        EXPECT_TRUE(c.answered(car, parked));
    }
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

TEST_F(Car, LockedTyresMarkTheRoadAndSquealAndTheBrakeLightsShow) {
    world.CreateGround(1000);
    CarController& car = Spawn();
    auto* lamps = car.GetComponent<CarLights>();
    ASSERT_TRUE(lamps);
    car.StartEngine();
    world.Step();
    EXPECT_GT(lamps->headLights[0]->intensity, 0) << "head lights with the engine";
    EXPECT_EQ(lamps->brakeLights[0]->intensity, 0);
    car.rigid()->SetVelocity({0, 0, 60 / 3.6f});
    car.handbrakeInput = 1;  // the rear tyres lock and slide
    car.brakeInput = 1;
    world.Simulate(0.5f);
    EXPECT_GT(lamps->brakeLights[0]->intensity, 0);
    auto* effects = car.GetComponent<CarTyreEffects>();
    ASSERT_TRUE(effects);
    bool squeal = false, marked = false;
    for (size_t i = 0; i < 4; ++i) {
        squeal = squeal || (effects->sounds[i] && effects->sounds[i]->isPlaying());
        for (const Ref<qvSkidmark>& m : effects->marks[i]->skidmarks) {
            if (m && m->GetComponent<MeshFilter>()->mesh &&
                m->GetComponent<MeshFilter>()->mesh->vertexCount() > 0) {
                marked = true;
            }
        }
    }
    EXPECT_TRUE(squeal);
    EXPECT_TRUE(marked);
    car.KillEngine();
    car.brakeInput = car.handbrakeInput = 0;
    world.Step();
    EXPECT_EQ(lamps->headLights[0]->intensity, 0);
    EXPECT_EQ(lamps->brakeLights[0]->intensity, 0);
}

TEST_F(Car, AParkedCarHoldingItsBrakesShowsNoLamps) {
    world.CreateGround(1000);
    CarController& car = Spawn();
    auto* lamps = car.GetComponent<CarLights>();
    ASSERT_TRUE(lamps);
    car.brakeInput = car.handbrakeInput = 1;  // as when nobody drives it
    world.Simulate(0.5f);
    EXPECT_FALSE(car.engineRunning());
    for (const Ref<Light>& l : lamps->brakeLights) EXPECT_EQ(l->intensity, 0);
    for (const Ref<Light>& l : lamps->headLights) EXPECT_EQ(l->intensity, 0);
    car.StartEngine();
    world.Step();
    EXPECT_GT(lamps->brakeLights[0]->intensity, 0) << "the same brakes with the engine on";
}

}  // namespace
}  // namespace sawari
