#pragma once
// How much of each of the four ground layers (grass, earth, the zone's own floor, rock) shows
// at a point of a terrain tile, from what the world knows there: the slope, the height over the
// sea, the way to the nearest road and the tile's edge, and two scales of noise.
#include "platform/math/Math.h"

namespace sawari {

enum GroundLayer { kGrassLayer = 0, kEarthLayer = 1, kFloorLayer = 2, kRockLayer = 3 };

struct GroundRules {
    float floorShare = 0;      // 0..1: the zone's floor (sand, leaf litter) over its open ground
    float patchShare = 0.25f;  // 0..1: how much of the open ground the noise turns to patches
    float wornWidth = 2.5f;    // m beyond a road's edge worn down to earth
    float wetHeight = 0.6f;    // m: the floor below it is wet and darker
    float wetShade = 0.72f;    // brightness of the wet floor
    float edgeBlend = 10;      // m inside the tile's edge over which the floor gives way to grass
    float rockSlope = 0.8f;    // the surface's up (normal's y) below which rock shows
};

struct GroundPoint {
    float height = 0;                // m
    float up = 1;                    // the surface normal's y
    float roadDistance = 1e9f;       // m from the nearest road's edge (negative on it)
    float edgeDistance = 1e9f;       // m from the tile's nearest edge
    float fine = 0.5f, wide = 0.5f;  // noise in 0..1 at two scales
};

// Each layer's share (summing to the ground's brightness there, about 1).
Vector4 GroundShares(const GroundRules& rules, const GroundPoint& point);

}  // namespace sawari
