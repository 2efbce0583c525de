// Which ground layer shows where: the rules a terrain tile's points are coloured by.
#include <gtest/gtest.h>

#include "game/world/GroundLayers.h"
#include "game/world/GroundPath.h"

namespace sawari::test {
namespace {

int Strongest(const Vector4& s) {
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        if (s[i] > s[best]) best = i;
    }
    return best;
}

TEST(GroundLayers, EachPlaceShowsItsLayer) {
    GroundRules town;
    town.floorShare = 0;
    town.patchShare = 0;
    GroundRules coast;
    coast.floorShare = 1;
    coast.patchShare = 0.1f;
    GroundRules jungle;
    jungle.floorShare = 0.85f;
    jungle.patchShare = 0.35f;
    auto at = [](float height, float up, float road, float edge, float path = 1e9f) {
        GroundPoint p;
        p.height = height;
        p.up = up;
        p.roadDistance = road;
        p.edgeDistance = edge;
        p.pathDistance = path;
        return p;
    };
    struct Case {
        const char* name;
        GroundRules rules;
        GroundPoint point;
        int layer;
    };
    const Case cases[] = {
        {"town lawn", town, at(3, 1, 50, 50), kGrassLayer},
        {"beach", coast, at(3, 1, 50, 50), kFloorLayer},
        {"beach at the waterline", coast, at(0.1f, 1, 50, 50), kFloorLayer},
        // Tiles of different floors meet in grass, so their seam does not show.
        {"beach at its tile's edge", coast, at(3, 1, 50, 0), kGrassLayer},
        {"beach just inside its tile", coast, at(3, 1, 50, 12), kFloorLayer},
        {"verge beside a town road", town, at(3, 1, 0.5f, 50), kEarthLayer},
        {"verge beside the coast road", coast, at(3, 1, 0.5f, 50), kEarthLayer},
        {"a lawn well off the road", town, at(3, 1, 6, 50), kGrassLayer},
        {"steep hillside in town", town, at(12, 0.6f, 50, 50), kRockLayer},
        {"steep bank on the coast", coast, at(1, 0.6f, 50, 50), kRockLayer},
        {"gentle slope", town, at(12, 0.95f, 50, 50), kGrassLayer},
        {"jungle floor", jungle, at(8, 1, 50, 50), kFloorLayer},
        {"on a jungle footpath", jungle, at(8, 1, 50, 50, -0.5f), kEarthLayer},
        {"at a town footpath's edge", town, at(3, 1, 50, 50, 0), kEarthLayer},
        {"two metres off a footpath", jungle, at(8, 1, 50, 50, 2), kFloorLayer},
    };
    for (const Case& c : cases) {
        const Vector4 s = GroundShares(c.rules, c.point);
        EXPECT_EQ(Strongest(s), c.layer) << c.name;
        EXPECT_GE(glm::min(glm::min(s.x, s.y), glm::min(s.z, s.w)), 0.0f) << c.name;
        // The shares add up to the ground's brightness: about one on dry ground.
        const float sum = s.x + s.y + s.z + s.w;
        EXPECT_GT(sum, 0.6f) << c.name;
        EXPECT_LT(sum, 1.3f) << c.name;
    }
}

TEST(GroundLayers, TheFloorIsDarkerWetAndTheGrassIsNot) {
    GroundRules r;
    r.wetHeight = 0.6f;
    r.wetShade = 0.7f;
    auto sum = [&](float floorShare, float height) {
        r.floorShare = floorShare;
        r.patchShare = 0;
        GroundPoint p;
        p.height = height;
        p.edgeDistance = 50;
        p.roadDistance = 50;
        const Vector4 s = GroundShares(r, p);
        return s.x + s.y + s.z + s.w;
    };
    EXPECT_NEAR(sum(1, 0), 0.7f * sum(1, 3), 0.02f);
    EXPECT_NEAR(sum(0, 0), sum(0, 3), 1e-4f);
}

TEST(GroundPath, DistanceIsToTheNearestPathsEdge) {
    const std::vector<GroundPath::Segment> paths = {{{0, 0}, {10, 0}, 1}, {{10, 0}, {10, 10}, 2}};
    const struct {
        const char* name;
        float x, z, want;
    } cases[] = {
        {"on the first path's line", 5, 0, -1},
        {"beside the first path", 5, 3, 2},
        {"past its open end", -4, 0, 3},
        {"on the wider second path", 10, 5, -2},
        {"nearer the second than the first", 8, 4, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GroundPath::Distance(paths, c.x, c.z), c.want, 1e-5f) << c.name;
    }
    EXPECT_GT(GroundPath::Distance({}, 0, 0), 1e6f) << "no paths";
}

}  // namespace
}  // namespace sawari::test
