#pragma once
// Component-wise vector comparison for tests.
#include <gtest/gtest.h>

#include "platform/math/Math.h"

namespace sawari::test {

inline void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace sawari::test
