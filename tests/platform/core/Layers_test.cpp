#include "platform/core/Layers.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sawari
