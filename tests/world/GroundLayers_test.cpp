// Which ground layer shows where: the rules a terrain tile's points are coloured by.
#include <gtest/gtest.h>

#include "game/world/GroundLayers.h"

namespace sawari::test {
namespace {

// Puts single ground points through GroundShares and judges the four shares that come back. One
// test walks a table of places, pairing a GroundRules with a GroundPoint, and reduces the returned
// vector to a layer index with Strongest, so the layer constants must follow the order of the
// vector's components. The other adds the shares up and compares the total at the water's height
// with the total well above it. On a tie Strongest keeps the lower index.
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
    auto at = [](float height, float up, float road, float edge) {
        GroundPoint p;
        p.height = height;
        p.up = up;
        p.roadDistance = road;
        p.edgeDistance = edge;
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
    };
    for (const Case& c : cases) {
        const Vector4 s = GroundShares(c.rules, c.point);
        EXPECT_EQ(Strongest(s), c.layer) << c.name;
        // The smallest share is checked by itself, since a negative one could be made up for by
        // the others in the sum below.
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
    // Each call overwrites the shares in the captured rules but keeps the wet height and shade set
    // above, so calls differ only in floor share and height.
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
    // Height 0 lies under the wet height of 0.6 and height 3 over it: a dry total of 1 must become
    // about 0.7.
    EXPECT_NEAR(sum(1, 0), 0.7f * sum(1, 3), 0.02f);
    EXPECT_NEAR(sum(0, 0), sum(0, 3), 1e-4f);
}

}  // namespace
}  // namespace sawari::test
