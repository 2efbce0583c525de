#include "platform/animation/BlendTree.h"

#include <gtest/gtest.h>

#include <numeric>

namespace sawari {
namespace {

TEST(BlendTree, OneDimensionSharesBetweenTheNeighbours) {
    BlendTree tree;
    // Listed out of order on purpose: idle 0, run 1, walk 0.5, sprint 1.5.
    tree.positions = {{0, 0}, {1, 0}, {0.5f, 0}, {1.5f, 0}};
    struct Row {
        float x;
        float idle, run, walk, sprint;
    } rows[] = {
        {-1, 1, 0, 0, 0},  // below the first threshold: the first child
        {0, 1, 0, 0, 0},    {0.25f, 0.5f, 0, 0.5f, 0},  // between idle and walk
        {0.5f, 0, 0, 1, 0}, {1.25f, 0, 0.5f, 0, 0.5f},
        {3, 0, 0, 0, 1},  // above the last: the last child
    };
    std::vector<float> w;
    for (const Row& r : rows) {
        tree.Weights(r.x, 0, w);
        ASSERT_EQ(w.size(), 4u);
        EXPECT_NEAR(w[0], r.idle, 1e-5f) << r.x;
        EXPECT_NEAR(w[1], r.run, 1e-5f) << r.x;
        EXPECT_NEAR(w[2], r.walk, 1e-5f) << r.x;
        EXPECT_NEAR(w[3], r.sprint, 1e-5f) << r.x;
    }
}

TEST(BlendTree, TwoDimensionsGiveEachChildItsPointAndShareBetween) {
    BlendTree tree;
    tree.type = BlendTree::Type::Freeform2D;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) tree.positions.push_back({x, y});
    }
    auto index = [](int x, int y) { return static_cast<size_t>((y + 1) * 3 + (x + 1)); };
    struct Row {
        Vector2 at;
        std::vector<std::pair<size_t, float>> expected;  // the others get 0
    } rows[] = {
        {{0, 0}, {{index(0, 0), 1}}},                             // on a child
        {{1, 1}, {{index(1, 1), 1}}},                             // a corner
        {{0.5f, 0}, {{index(0, 0), 0.5f}, {index(1, 0), 0.5f}}},  // middle of an edge
        {{0, -0.5f}, {{index(0, 0), 0.5f}, {index(0, -1), 0.5f}}},
        {{0.5f, 0.5f},  // middle of a cell: the four corners alike
         {{index(0, 0), 0.25f}, {index(1, 0), 0.25f}, {index(0, 1), 0.25f}, {index(1, 1), 0.25f}}},
        {{3, 0}, {{index(1, 0), 1}}},  // beyond the grid the nearest edge child holds
    };
    std::vector<float> w;
    for (const Row& r : rows) {
        tree.Weights(r.at.x, r.at.y, w);
        ASSERT_EQ(w.size(), 9u);
        for (size_t i = 0; i < 9; ++i) {
            float expected = 0;
            for (const auto& [child, weight] : r.expected) {
                if (child == i) expected = weight;
            }
            EXPECT_NEAR(w[i], expected, 1e-4f) << r.at.x << "," << r.at.y << " child " << i;
        }
    }
    // Anywhere inside: weights are a partition of one, and moving toward a child gives it more.
    float last = -1;
    for (float t = 0; t <= 1.0001f; t += 0.1f) {
        Vector2 p = Vector2(-0.7f, 0.2f) * (1 - t) + Vector2(1, 1) * t;
        tree.Weights(p.x, p.y, w);
        EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0f), 1, 1e-5f);
        for (float v : w) EXPECT_GE(v, 0);
        EXPECT_GE(w[index(1, 1)], last - 1e-5f);
        last = w[index(1, 1)];
    }
    EXPECT_NEAR(last, 1, 1e-4f);
}

}  // namespace
}  // namespace sawari
