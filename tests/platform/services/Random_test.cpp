/*
 * Checks the seeded random numbers: equal seeds give equal runs of float and int draws, and both
 * kinds of Range stay inside their bounds, with empty, reversed and very wide ranges as edge
 * cases. Each test seeds the generator first, so its draws do not depend on what ran before.
 */
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace sawari {
namespace {

TEST(Random, SameSeedSameSequence) {
    auto draw = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> v;
        for (int i = 0; i < 8; ++i) v.push_back(Random::Range(-5.0f, 5.0f));
        for (int i = 0; i < 8; ++i) v.push_back(static_cast<float>(Random::Range(0, 100)));
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(Random, RangesKeepTheirBounds) {
    Random::InitState(7);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int k = Random::Range(3, 6);  // 3, 4 or 5: the max is excluded
        ASSERT_GE(k, 3);
        ASSERT_LT(k, 6);
        sawMin |= k == 3;
        sawTop |= k == 5;
        float f = Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // With 2000 draws over three values, missing an end by chance is practically impossible.
    EXPECT_TRUE(sawMin && sawTop);
    EXPECT_EQ(Random::Range(4, 4), 4);  // empty range
    EXPECT_EQ(Random::Range(9, 2), 9);  // reversed range
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    int wide = Random::Range(INT32_MIN, INT32_MAX);  // span beyond int does not overflow
    EXPECT_LT(wide, INT32_MAX);
}

}  // namespace
}  // namespace sawari
