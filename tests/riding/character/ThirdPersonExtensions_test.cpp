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
    s.cc->heightReached = s.player->transform().position().y + 5;
    s.cc->verticalVelocity = -10;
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
    auto& second = other.AddComponent<qvThirdPersonCamera>();
    EXPECT_EQ(qvThirdPersonCamera::Instance(), first);  // cached
    s.world.scene().Destroy(s.camera->gameObject());
    s.world.Step();
    EXPECT_EQ(qvThirdPersonCamera::Instance(), &second);
}

TEST(ThirdPersonExtensions, RidingKeepsTheRiderCapsuleAgainstTheMotor) {
    RiderScene s;
    ASSERT_TRUE(s.Mount());
    s.world.Simulate(0.5f);
    EXPECT_FLOAT_EQ(s.cc->_capsuleCollider->height, s.rider->riderHeight);
    EXPECT_EQ(s.cc->_capsuleCollider->center, s.rider->riderCenter);
    EXPECT_TRUE(s.cc->IsRiderOnAction());
}

}  // namespace
}  // namespace sawari
