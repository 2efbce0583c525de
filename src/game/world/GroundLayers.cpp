#include "game/world/GroundLayers.h"

#include <algorithm>

namespace sawari {

namespace {
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

Vector4 GroundShares(const GroundRules& r, const GroundPoint& p) {
    // Open ground: grass or the zone's floor, with noise patches of the other one and of earth.
    const float edge = Smooth(0, std::max(r.edgeBlend, 1e-3f), p.edgeDistance);
    float floor = std::clamp(r.floorShare, 0.0f, 1.0f) * edge;
    const float patch = Smooth(1 - r.patchShare, 1 - r.patchShare * 0.5f, p.wide);
    floor = floor + (1 - 2 * floor) * patch * 0.6f;
    Vector4 share(1 - floor, 0, floor, 0);
    // Bare earth: a few patches where both noises are high, the worn verges of roads and
    // footpaths (their edges frayed by the noise).
    float earth = Smooth(0.7f, 0.8f, p.bare) * 0.7f;
    const float worn = 1 - Smooth(r.wornWidth * 0.3f, r.wornWidth, p.roadDistance);
    earth = std::max(earth, worn * (0.7f + 0.3f * p.fine));
    earth = std::max(earth, 1 - Smooth(-0.4f, 0.4f + 0.8f * p.fine, p.pathDistance));
    share = share * (1 - earth) + Vector4(0, earth, 0, 0);
    // Rock on steep ground, whatever covers it around.
    const float rock = 1 - Smooth(r.rockSlope - 0.08f, r.rockSlope + 0.04f, p.up);
    share = share * (1 - rock) + Vector4(0, 0, 0, rock);
    // Brightness: the two noises, and the wet floor low down.
    float shade = 0.86f + 0.16f * p.fine + 0.14f * p.wide - 0.08f;
    const float wet = 1 - Smooth(r.wetHeight - 0.3f, r.wetHeight + 0.3f, p.height);
    shade *= 1 + (r.wetShade - 1) * wet * (share.z + share.y);
    return share * shade;
}

}  // namespace sawari
