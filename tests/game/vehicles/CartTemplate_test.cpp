/*
 * Places a car and a cart behind it on flat ground, lets both settle, then drives the car from the
 * test to see whether the cart comes along. The fixture builds that scene anew for each test, and
 * its gap measurement is the yardstick for a hitched cart. The driving tests take the controls
 * through the assistant and the car controller, then write the inputs again throughout the
 * simulated time.
 */
#include "game/vehicles/CartTemplate.h"
#include "game/content/SharedPrefabs.h"

#include <gtest/gtest.h>

#include "game/vehicles/CarTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/Rigidbody.h"
#include "riding/boarding/qvCarAssistant.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class CartTest : public ::testing::Test {
protected:
    CartTest() {
        world.CreateGround(2000);
        car = &world.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
        // Behind the car, drawbar end 5 cm short of the tow point.
        cart = &world.scene().Instantiate(CartTemplate(), {0, 0.02f, -2.15f - 1.45f - 0.05f},
                                          Quat::identity);
        // Both bodies start 2 cm above the ground, so a second of settling keeps the drop out of
        // what the tests measure.
        world.Simulate(1.0f);
    }
    float HitchGap() const {
        Vector3 hitch = cart->transform().Find("Hitch")->position();
        Vector3 tow = car->transform().Find("TowPoint")->position();
        return Vec3::Distance(hitch, tow);
    }
    test::TestWorld world;
    // Both pointers refer to objects in the world's scene, so they are good only while that world
    // lives.
    GameObject* car = nullptr;
    GameObject* cart = nullptr;
};

TEST_F(CartTest, TheHitchPointIsTaggedForTheMission) {
    Transform* hitch = cart->transform().Find("Hitch");
    ASSERT_NE(hitch, nullptr);
    EXPECT_TRUE(hitch->gameObject().CompareTag("cartAttach"));
}

TEST_F(CartTest, AHitchedCartFollowsTheCarThroughATurn) {
    ASSERT_NE(HitchCart(*cart, *car), nullptr);
    auto* assistant = car->GetComponent<qvCarAssistant>();
    assistant->SetVehicleController(nullptr, true, true);  // driven without anyone aboard
    auto& controller = *car->GetComponent<CarController>();
    controller.canControl = false;  // the test's pedals, not the keys
    float worst = 0;
    world.Simulate(12.0f, [&] {
        controller.throttleInput = 0.6f;
        controller.brakeInput = controller.handbrakeInput = 0;
        controller.steerInput = Time::time() > 7 ? 0.4f : 0;
        // The hitch starts 5 cm off the tow point, as wide as the limit below, so the first
        // moments are left out.
        if (Time::time() > 2.5f) worst = std::max(worst, HitchGap());
    });
    EXPECT_LT(worst, 0.05f) << "the drawbar stays on the tow point";
    // This is the distance from the world origin, not the path length. A cart that never moved
    // would score about 3.65.
    float travelled = Vec3::Magnitude(cart->transform().position());
    EXPECT_GT(travelled, 25) << "pulled along, not left behind";
    // Behind the car's tail (swung out in the turn) and upright.
    Vector3 local = car->transform().InverseTransformPoint(cart->transform().position());
    EXPECT_LT(local.z, -2.15f);
    // A dot product of 0.95 allows a lean of about 18 degrees.
    EXPECT_GT(Vec3::Dot(cart->transform().up(), Vec3::up), 0.95f);
}

TEST_F(CartTest, AnUnhitchedCartStaysWhereItWas) {
    Vector3 parked = cart->transform().position();
    auto* assistant = car->GetComponent<qvCarAssistant>();
    assistant->SetVehicleController(nullptr, true, true);
    auto& controller = *car->GetComponent<CarController>();
    controller.canControl = false;
    world.Simulate(4.0f, [&] {
        controller.throttleInput = 0.6f;
        controller.brakeInput = controller.handbrakeInput = 0;
    });
    // The car must really have driven off, or a still cart would prove nothing.
    EXPECT_GT(car->transform().position().z, 5);
    EXPECT_LT(Vec3::Distance(cart->transform().position(), parked), 0.05f);
}

}  // namespace
}  // namespace sawari
