#include "platform/core/Layers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>

namespace sawari {
namespace {

TEST(Layers, NamesMapToIndicesAndMasks) {
    Layers::SetName(12, "Ramp");
    EXPECT_EQ(Layers::NameToLayer("Ramp"), 12);
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);  // built in
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);  // unnamed slots do not match the empty name
    EXPECT_EQ(Layers::GetMask({"Default", "Water", "NoSuchLayer"}), 1 | 16);
    EXPECT_EQ(Layers::Name(12), "Ramp");
    EXPECT_EQ(Layers::Name(40), "");
    Layers::SetName(12, "");
}

TEST(Layers, MasksByIndexAreTheBitsOfThoseLayers) {
    struct Row {
        std::initializer_list<int> layers;
        int32_t mask;
    } rows[] = {
        {{}, 0},
        {{0, 4}, 17},           // the car rider's exit ground
        {{0, 12, 17}, 135169},  // its exit obstacles
        {{29}, 536870912},      // its doors
        {{31}, INT32_MIN},      // the top bit is the sign
        {{-1, 32, 3}, 8},       // out of range adds nothing
    };
    for (const Row& row : rows) EXPECT_EQ(Layers::MaskOf(row.layers), row.mask) << row.mask;
    static_assert(Layers::MaskOf({0, 12, 17}) == 135169);
}

}  // namespace
}  // namespace sawari
