/*
 * Computes the ground height at any world point from seeded value noise, then pulls it towards the
 * flat height of nearby zones and roads. Height blends NaturalHeight towards the target found by
 * Pull, by the weight Pull returns. Pull reads one cell of a grid that Gather and Index build on
 * the first query that needs it, from copies of the zones and roads, so later changes to those
 * objects have no effect here. RoadDistance uses the same gathered segments without the grid, and
 * the ocean is given NaturalHeight alone.
 */
#include "game/world/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/world/Road.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/ocean/Ocean.h"
#include "platform/physics/PhysicsWorld.h"

namespace sawari {

namespace {
// The slope is zero at t = 0 and t = 1, so blends join without a crease. Callers keep t within
// 0..1; outside it the curve runs away, as Smooth(2) = -4.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Keeps no state, so a lattice point gives the same value whichever tile asks and in whatever
// order. The arithmetic is unsigned on purpose: negative coordinates and overflowing products wrap
// in a defined way.
uint32_t Hash(int x, int z, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Lattice(int x, int z, uint32_t seed) {
    // The low 16 bits over their largest value, so both 0 and 1 can occur.
    return static_cast<float>(Hash(x, z, seed) & 0xffffu) / 65535.0f;
}

// Distance from p to the segment ab in the XZ plane, and where along it (0..1).
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b, float& t) {
    Vector2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A piece of no length would divide by zero, so it is measured from a. The clamp makes points
    // past an end measure to that end: a = (0, 0), b = (10, 0), p = (13, 4) gives 1.3, clamped to
    // 1, and a distance of 5.
    t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}
}  // namespace

void WorldShape::Awake() {
    scene().System<PhysicsWorld>().lowerBound = lowerBound;
}

void WorldShape::Start() {
    // Shallow water shows the sand under it.
    if (Ocean* ocean = Ocean::Instance(scene())) {
        // The callback stays with the ocean, so it holds a Ref and checks it on each call instead
        // of capturing a bare pointer.
        Ref<WorldShape> self(this);
        ocean->seabed = [self](float x, float z) {
            WorldShape* s = self.get();
            return s ? s->NaturalHeight(x, z) : -100.0f;
        };
    }
}

WorldShape* WorldShape::Find(Scene& scene) {
    return scene.FindObjectOfType<WorldShape>(true);
}

float WorldShape::Noise(float x, float z) const {
    const uint32_t s = static_cast<uint32_t>(seed);
    // floor, not a plain cast, keeps the fraction in 0..1 for negative input: -0.25 falls in cell
    // -1 with fraction 0.75, where a cast would give cell 0 and fraction -0.25.
    int x0 = static_cast<int>(std::floor(x)), z0 = static_cast<int>(std::floor(z));
    float fx = Smooth(x - static_cast<float>(x0)), fz = Smooth(z - static_cast<float>(z0));
    float a = Lattice(x0, z0, s), b = Lattice(x0 + 1, z0, s);
    float c = Lattice(x0, z0 + 1, s), d = Lattice(x0 + 1, z0 + 1, s);
    return (a + (b - a) * fx) * (1 - fz) + (c + (d - c) * fx) * fz;
}

float WorldShape::NaturalHeight(float x, float z) const {
    // Two octaves of noise, quiet in town and full in the hills.
    float n = Noise(x / hillScale, z / hillScale) * 0.7f +
              Noise(x / (hillScale * 0.4f) + 17.3f, z / (hillScale * 0.4f) - 5.1f) * 0.3f;
    // Distance from the calm centre in units of calmRadius. The noise is off up to half a radius
    // and full from one and a half: 70 m and 210 m with the default 140.
    float fromTown = glm::length(Vector2(x, z) - calmCentre) / calmRadius;
    float amplitude = hillHeight * Smooth(std::clamp(fromTown - 0.5f, 0.0f, 1.0f));
    // The noise swings by half the amplitude either way around a level raised by 0.3 of it. With
    // base 2 and a full amplitude of 6, the ground runs from 0.8 to 6.8.
    float h = baseHeight + (n - 0.5f) * 2 * amplitude * 0.5f + amplitude * 0.3f;
    // The west, north and south edges rise into hills nobody climbs.
    float edge = std::min({x - boundsMin.x, z - boundsMin.y, boundsMax.y - z});
    if (edge < edgeWidth) {
        // Outside the bounds edge is negative, and the max holds t at 1 there. With the default
        // width 50 and height 30, a point 25 m inside has t = 0.5 and rises 7.5 m times 0.8 to
        // 1.2, depending on the noise.
        float t = 1 - std::max(edge, 0.0f) / edgeWidth;
        h += edgeHeight * t * t * (0.8f + 0.4f * n);
    }
    // East of the coast the ground falls into the sea.
    if (x > coastX - 20) {
        // A straight fall from 0.6 of baseHeight 20 m before the coast to 0 at coastX, and on
        // below it. From coastX eastwards t is 1, so hills and edges no longer count, and seaFloor
        // stops the descent.
        float beach = baseHeight * 0.6f - (x - (coastX - 20)) * (baseHeight * 0.6f / 20);
        float t = Smooth(std::clamp((x - (coastX - 40)) / 40, 0.0f, 1.0f));
        h = h * (1 - t) + std::max(beach - std::max(x - coastX, 0.0f) * coastSlope, seaFloor) * t;
    }
    return h;
}

void WorldShape::Gather() {
    gathered_ = true;
    // Walked over the objects, not the woken components: the tiles ask before the zones and
    // roads later in the file have woken.
    for (const auto& object : scene().objects()) {
        if (FlatZone* z = object->GetComponent<FlatZone>()) {
            // Only x and z come from the object; the flat height is the zone's own field. Half the
            // size on each side makes the rectangle.
            Vector3 c = z->transform().position();
            Vector2 half = z->size * 0.5f;
            zones_.push_back({{c.x - half.x, c.z - half.y},
                              {c.x + half.x, c.z + half.y},
                              z->height,
                              std::max(z->blend, 0.01f)});
        }
        if (Road* r = object->GetComponent<Road>()) {
            // A line of n points gives n - 1 segments. The least blend of 0.01 here and for zones
            // keeps Pull from dividing by zero.
            std::vector<Vector3> line = r->Polyline();
            for (size_t i = 1; i < line.size(); ++i) {
                segments_.push_back(
                    {line[i - 1], line[i], r->width * 0.5f, std::max(r->blend, 0.01f)});
            }
        }
    }
    // Must follow the scan, since the grid stores positions in the two finished lists.
    Index();
}

namespace {
// Changes only speed and memory, not heights: larger cells list more pieces to test, smaller ones
// take more room.
constexpr float kCell = 8;  // m: a grid cell of the pull index
}  // namespace

// Works in two passes, because the grid's origin and size must be final before any piece can be
// given its cells.
void WorldShape::Index() {
    // Each piece's reach: where its weight is above zero, grown a little for rounding.
    std::vector<std::pair<Vector2, Vector2>> zoneReach, segmentReach;
    bool any = false;
    auto grow = [&](Vector2 lo, Vector2 hi) {
        // The first box replaces the initial zeros; otherwise the grid would stretch to the world
        // origin.
        if (!any) gridMin_ = lo, gridMax_ = hi, any = true;
        gridMin_ = glm::min(gridMin_, lo);
        gridMax_ = glm::max(gridMax_, hi);
    };
    for (const Zone& zone : zones_) {
        // With the defaults the reach is 4 + 8 + 0.5 = 12.5 m, so a lone 10 m zone spans 35 m and
        // needs 5 columns.
        const float r = flatMargin + zone.blend + 0.5f;
        zoneReach.push_back({zone.min - r, zone.max + r});
        grow(zoneReach.back().first, zoneReach.back().second);
    }
    for (const Segment& seg : segments_) {
        const float r = seg.halfWidth + flatMargin + seg.blend + 0.5f;
        Vector2 a{seg.a.x, seg.a.z}, b{seg.b.x, seg.b.z};
        segmentReach.push_back({glm::min(a, b) - r, glm::max(a, b) + r});
        grow(segmentReach.back().first, segmentReach.back().second);
    }
    // Leaves cells_ empty, which Pull reads as nothing to pull.
    if (!any) return;
    gridColumns_ = std::max(1, static_cast<int>(std::ceil((gridMax_.x - gridMin_.x) / kCell)));
    gridRows_ = std::max(1, static_cast<int>(std::ceil((gridMax_.y - gridMin_.y) / kCell)));
    cells_.assign(static_cast<size_t>(gridColumns_) * static_cast<size_t>(gridRows_), {});
    auto file = [&](const std::pair<Vector2, Vector2>& reach, int index, bool zone) {
        const int x0 =
            std::clamp(static_cast<int>((reach.first.x - gridMin_.x) / kCell), 0, gridColumns_ - 1);
        // A far edge on the grid's border divides to one past the last column (40 m / 8 = 5 with
        // columns 0..4), so the indices are clamped.
        const int x1 = std::clamp(static_cast<int>((reach.second.x - gridMin_.x) / kCell), 0,
                                  gridColumns_ - 1);
        const int z0 =
            std::clamp(static_cast<int>((reach.first.y - gridMin_.y) / kCell), 0, gridRows_ - 1);
        const int z1 =
            std::clamp(static_cast<int>((reach.second.y - gridMin_.y) / kCell), 0, gridRows_ - 1);
        for (int cz = z0; cz <= z1; ++cz) {
            for (int cx = x0; cx <= x1; ++cx) {
                Cell& c = cells_[static_cast<size_t>(cz) * gridColumns_ + cx];
                (zone ? c.zones : c.segments).push_back(index);
            }
        }
    };
    for (size_t i = 0; i < zoneReach.size(); ++i) file(zoneReach[i], static_cast<int>(i), true);
    for (size_t i = 0; i < segmentReach.size(); ++i)
        file(segmentReach[i], static_cast<int>(i), false);
}

// Writes the flat height to target and returns its weight. Where nothing reaches, both are 0 and
// Height keeps the natural ground.
float WorldShape::Pull(float x, float z, float& target) {
    if (!gathered_) Gather();
    float best = 0;
    target = 0;
    // Written as a negated "inside" test so that a NaN coordinate is turned away too, before the
    // casts to int.
    if (cells_.empty() || !(x >= gridMin_.x && x < gridMax_.x && z >= gridMin_.y && z < gridMax_.y))
        return best;
    const int cx = std::min(static_cast<int>((x - gridMin_.x) / kCell), gridColumns_ - 1);
    const int cz = std::min(static_cast<int>((z - gridMin_.y) / kCell), gridRows_ - 1);
    const Cell& cell = cells_[static_cast<size_t>(cz) * gridColumns_ + cx];
    for (int zi : cell.zones) {
        const Zone& zone = zones_[static_cast<size_t>(zi)];
        float dx = std::max({zone.min.x - x, 0.0f, x - zone.max.x});
        float dz = std::max({zone.min.y - z, 0.0f, z - zone.max.y});
        // dx and dz are 0 inside the rectangle. With the default margin and blend, a point 8 m off
        // an edge has d = 4, so its weight is 0.5.
        float d = std::max(std::sqrt(dx * dx + dz * dz) - flatMargin, 0.0f);
        float w = 1 - Smooth(std::clamp(d / zone.blend, 0.0f, 1.0f));
        if (w > best) best = w, target = zone.height;
    }
    // The nearest piece of road decides the height (several lie within a road's flat band);
    // roads win over zones where both hold, so a road leaving a plot keeps its grade.
    float nearest = std::numeric_limits<float>::max();
    float roadWeight = 0, roadHeight = 0;
    for (int si : cell.segments) {
        const Segment& s = segments_[static_cast<size_t>(si)];
        float t = 0;
        float centre = SegmentDistance({x, z}, {s.a.x, s.a.z}, {s.b.x, s.b.z}, t);
        if (centre >= nearest) continue;
        float d = std::max(centre - s.halfWidth - flatMargin, 0.0f);
        float w = 1 - Smooth(std::clamp(d / s.blend, 0.0f, 1.0f));
        // Skipped before nearest is updated, so a narrow road whose pull has ended does not shut
        // out a wider one farther off that still reaches the point.
        if (w <= 0) continue;
        nearest = centre;
        roadWeight = w;
        roadHeight = s.a.y + (s.b.y - s.a.y) * t;
    }
    // The small tolerance lets a road win a tie despite rounding, while a zone holding at 1 still
    // beats a road fading at 0.5.
    if (roadWeight > 0 && roadWeight >= best * 0.999f) best = roadWeight, target = roadHeight;
    return best;
}

float WorldShape::Height(float x, float z) {
    float target = 0;
    float w = Pull(x, z, target);
    float h = NaturalHeight(x, z);
    // Weight 0 keeps the natural height and 1 gives the target: natural 5, target 2 and weight 0.5
    // make 3.5.
    return h + (target - h) * w;
}

float WorldShape::RoadDistance(float x, float z) {
    if (!gathered_) Gather();
    float best = std::numeric_limits<float>::max();
    // Goes through every segment, because a grid cell lists only pieces whose pull reaches it and
    // the nearest road may lie beyond. Half the width comes off before comparing, so a wide road
    // can be nearer than a narrow one with a closer centre line.
    for (const Segment& s : segments_) {
        float t = 0;
        best = std::min(best,
                        SegmentDistance({x, z}, {s.a.x, s.a.z}, {s.b.x, s.b.z}, t) - s.halfWidth);
    }
    return best;
}

float WorldShape::Flatness(float x, float z) {
    float target = 0;
    return Pull(x, z, target);
}

void FlatZone::RegisterFields(ComponentRegistry& r) {
    r.Register<FlatZone>("FlatZone")
        .Field("size", &FlatZone::size, "m")
        .Range(0, 100000)
        .Field("height", &FlatZone::height, "m")
        .Range(-10000, 10000)
        .Field("blend", &FlatZone::blend, "m")
        .Range(0, 10000);
}

// The least hillScale is above zero because NaturalHeight divides by it.
void WorldShape::RegisterFields(ComponentRegistry& r) {
    r.Register<WorldShape>("WorldShape")
        .Field("seed", &WorldShape::seed)
        .Field("boundsMin", &WorldShape::boundsMin, "m")
        .Range(-100000, 100000)
        .Field("boundsMax", &WorldShape::boundsMax, "m")
        .Range(-100000, 100000)
        .Field("edgeWidth", &WorldShape::edgeWidth, "m")
        .Range(0, 10000)
        .Field("edgeHeight", &WorldShape::edgeHeight, "m")
        .Range(-10000, 10000)
        .Field("coastX", &WorldShape::coastX, "m")
        .Range(-100000, 100000)
        .Field("coastSlope", &WorldShape::coastSlope)
        .Range(-1000, 1000)
        .Field("seaFloor", &WorldShape::seaFloor, "m")
        .Range(-10000, 10000)
        .Field("baseHeight", &WorldShape::baseHeight, "m")
        .Range(-10000, 10000)
        .Field("hillHeight", &WorldShape::hillHeight, "m")
        .Range(-10000, 10000)
        .Field("hillScale", &WorldShape::hillScale, "m")
        .Range(0.01, 100000)
        .Field("calmCentre", &WorldShape::calmCentre, "m")
        .Range(-100000, 100000)
        .Field("calmRadius", &WorldShape::calmRadius, "m")
        .Range(0, 100000)
        .Field("flatMargin", &WorldShape::flatMargin, "m")
        .Range(0, 10000)
        .Field("lowerBound", &WorldShape::lowerBound, "m")
        .Range(-100000, 100000);
}

}  // namespace sawari
