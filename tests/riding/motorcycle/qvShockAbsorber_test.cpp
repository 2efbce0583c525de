// The template's rear swing-arm and shock absorber following the rear wheel.
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/motorcycle/qvRearAxle.h"
#include "riding/motorcycle/qvShockAbsorber.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Template geometry in the unleaned machine at the origin, metres: the shock pivot at
// (0, 0.75, -0.25), the swing-arm pivot at (0, 0.45, -0.1), the rear wheel at rest at
// (0, 0.32, -0.7) and the shock's attachment 0.1 m ahead of the wheel centre.
class RearLinkageTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& root = world.scene().Instantiate(
            MotorcycleTemplate(MakeMotorcycleGrounds().data), Vec3::zero, Quat::identity);
        world.Step();  // not ridden: the machine stays kinematic and the wheels are left alone
        vc = root.GetComponent<qvMotorcycle>();
        rear = vc->wheelList[1].get();
        axle = rear->rearAxle.get();
        shock = rear->rearShockAbsorber.get();
        ASSERT_TRUE(axle && shock);
        ASSERT_TRUE(axle->isOnAction && shock->isOnAction) << "both found the input above";
    }
    // The wheel lifted by `lift` m on its suspension.
    void Lift(float lift) {
        Vector3 rest = rear->suspensionLocalPosition;
        rear->suspension->SetLocalPosition({rest.x, rest.y + lift, rest.z});
    }
    static void ExpectAim(const Quaternion& unleaned, const Vector3& toward, const char* what) {
        Vector3 forward = unleaned * Vec3::forward;
        Vector3 want = Vec3::Normalize(toward);
        EXPECT_NEAR(forward.x, want.x, 1e-4) << what;
        EXPECT_NEAR(forward.y, want.y, 1e-4) << what;
        EXPECT_NEAR(forward.z, want.z, 1e-4) << what;
    }

    TestWorld world;
    qvMotorcycle* vc = nullptr;
    qvMotorcycleWheel* rear = nullptr;
    qvRearAxle* axle = nullptr;
    qvShockAbsorber* shock = nullptr;
};

TEST_F(RearLinkageTest, ShockStretchesWithTheWheelAndAimsAtIt) {
    const float rest = std::sqrt(0.43f * 0.43f + 0.35f * 0.35f);
    EXPECT_NEAR(shock->originDistance, rest, 1e-4);
    struct Row {
        float lift;  // m
        float dy;    // attachment height below the shock pivot, m
        const char* what;
    } rows[] = {
        {0.1f, 0.33f, "compressed"},
        {-0.05f, 0.48f, "hanging"},
        {0, 0.43f, "back at rest"},
    };
    for (const Row& r : rows) {
        Lift(r.lift);
        shock->UpdateScale();
        float length = std::sqrt(r.dy * r.dy + 0.35f * 0.35f);
        EXPECT_NEAR(shock->pivot->localScale().z, length / rest, 1e-4) << r.what;
        EXPECT_FLOAT_EQ(shock->pivot->localScale().x, 1) << r.what;
        ExpectAim(shock->pivot->rotation(), {0, -r.dy, -0.35f}, r.what);
    }
}

// The swing-arm aims at the wheel in the frame of the unleaned machine: the body's lean and
// pitch are taken back out of its rotation.
TEST_F(RearLinkageTest, SwingArmAimsAtTheWheelWithTheLeanTakenOut) {
    struct Row {
        float pitch, roll;  // degrees of body rotation
        float lift;         // m
        const char* what;
    } rows[] = {
        {0, 0, 0, "upright at rest"},
        {0, 0, 0.1f, "upright, compressed"},
        {-10, 20, 0.1f, "pitched and leaning, compressed"},
    };
    for (const Row& r : rows) {
        Quaternion lean = Quat::Euler(r.pitch, 0, r.roll);
        vc->bodyTransform->SetLocalRotation(lean);
        Lift(r.lift);
        axle->UpdateRotation();
        Vector3 wheel = rear->wheelModel->position();
        ExpectAim(axle->pivot->rotation() * lean, wheel - axle->pivot->position(), r.what);
    }
}

}  // namespace
}  // namespace sawari::test
