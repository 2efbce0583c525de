#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace sawari::test {
namespace {

TEST(TestWorld, StepUntilStopsWhenDoneAndGivesUpAfterItsSeconds) {
    struct Row {
        int doneAtFrame;  // -1: never
        float seconds;
        bool expected;
        int framesRun;
    } rows[] = {
        {0, 1, true, 0},     // already done: no frame runs
        {30, 1, true, 30},   // done half way
        {60, 1, true, 60},   // done on the last frame
        {-1, 1, false, 60},  // a wait that never ends gives up after one second of frames
        {-1, 0, false, 0},
    };
    for (const Row& row : rows) {
        TestWorld world;
        const uint64_t start = world.scene().clock().frameCount;
        auto frames = [&] { return static_cast<int>(world.scene().clock().frameCount - start); };
        bool done = world.StepUntil(
            [&] { return row.doneAtFrame >= 0 && frames() >= row.doneAtFrame; }, row.seconds);
        EXPECT_EQ(done, row.expected) << row.doneAtFrame;
        EXPECT_EQ(frames(), row.framesRun) << row.doneAtFrame;
    }
}

}  // namespace
}  // namespace sawari::test
