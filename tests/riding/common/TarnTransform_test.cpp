/*
 * Checks the single-component transform setters, the pitched direction helper and the constructors
 * of two small value types. The transform test runs a chain of edits on one object, so each
 * expectation also depends on the calls before it; the other tests work on plain values.
 */
#include "riding/common/TarnTransform.h"

#include <gtest/gtest.h>

#include "riding/common/TarnVector.h"
#include "riding/common/qvFloatMinMax.h"
#include "riding/common/qvFloatOrigin.h"
#include "support/Expect.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

using test::ExpectVec;

TEST(TarnTransform, ReplacesOneComponentAndKeepsTheOthers) {
    test::TestWorld world;
    Transform& parent = world.Create("Frame").transform();
    parent.SetEulerAngles({0, 90, 0});  // local values must not depend on the parent
    Transform& t = world.Create("Fork", &parent).transform();
    t.SetLocalEulerAngles({10, 20, 30});
    t.SetLocalScale({1, 2, 3});

    TarnTransform::SetLocalEulerX(t, 40);
    ExpectVec(t.localEulerAngles(), {40, 20, 30});
    // 350 must read back as 350, not as the equal angle -10, because the vectors are compared
    // number by number.
    TarnTransform::SetLocalEulerZ(t, 350);
    ExpectVec(t.localEulerAngles(), {40, 20, 350});
    TarnTransform::SetLocalScaleZ(t, 0.5f);
    ExpectVec(t.localScale(), {1, 2, 0.5f});
}

TEST(TarnVector, UpAngleDirectionPitchesForward) {
    // The cosine of 30 degrees, about 0.866; with a sine of 0.5 it gives a unit vector.
    const float h = std::sqrt(0.75f);
    ExpectVec(TarnVector::UpAngleDirection(0, Vec3::forward), Vec3::forward);
    // A positive angle tips forward downwards, a negative one upwards.
    ExpectVec(TarnVector::UpAngleDirection(30, Vec3::forward), {0, -0.5f, h});
    ExpectVec(TarnVector::UpAngleDirection(-30, Vec3::forward), {0, 0.5f, h});
    // Pitch is about the world X axis, so a sideways forward is not raised.
    ExpectVec(TarnVector::UpAngleDirection(30, Vec3::right), Vec3::right);
    // The input has length 2 and so has the result: the direction is rotated, not normalised.
    ExpectVec(TarnVector::UpAngleDirection(-90, {0, 0, 2}), {0, 2, 0});
}

TEST(ValueTypes, ConstructionTakesEveryField) {
    qvFloatOrigin steer(35, 0);
    EXPECT_EQ(steer.origin, 35);
    EXPECT_EQ(steer.current, 0);
    qvFloatMinMax damp(50, 80, 65);
    EXPECT_EQ(damp, (qvFloatMinMax{50, 80, 65}));
}

}  // namespace
}  // namespace sawari
