#pragma once
// The shape of the world's ground as one deterministic function of (x, z): seeded noise hills,
// edges that rise into a ring of hills, a coast falling into the sea, and flat ground under the
// flat zones and roads that the scene places. Every terrain tile, road and tree asks it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class Scene;

// A rectangle of ground laid flat at `height` (the object's x, z is its centre; no rotation),
// blending back into the hills over `blend` metres.
class FlatZone : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Vector2 size{10, 10};  // m along X and Z
    float height = 2;      // m
    float blend = 8;       // m
};

class WorldShape : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    int seed = 1;
    Vector2 boundsMin{-200, -200};  // m: the playable ground's edges (x, z)
    Vector2 boundsMax{280, 240};
    float edgeWidth = 50;          // m over which the west, north and south edges rise
    float edgeHeight = 30;         // m the edges rise by
    float coastX = 140;            // m: where the ground meets the sea (height 0)
    float coastSlope = 0.1;        // m of fall per m east of the coast
    float seaFloor = -8;           // m: the deepest sea bed
    float baseHeight = 2;          // m: the plain before noise
    float hillHeight = 6;          // m of noise amplitude far from the town
    float hillScale = 60;          // m: the noise's wavelength
    Vector2 calmCentre{-20, -20};  // m: the town, where the noise is quiet
    float calmRadius = 140;        // m
    // m the ground stays exactly flat beyond every zone's and road's edge before it blends:
    // a terrain cell, so no drawn triangle under an edge leans into the hills.
    float flatMargin = 4;
    // m, world Y: a body that falls below it is put back where it last stood (the physics
    // world's lower bound, set when the shape wakes).
    float lowerBound = -30;

    void Awake() override;

    // Tells the ocean where its sea bed is (the ocean wakes after the ground is built).
    void Start() override;

    // The ground's height at (x, z), m; flat zones and roads included.
    float Height(float x, float z);
    // The shape without flat zones or roads.
    float NaturalHeight(float x, float z) const;
    // How far (0..1) a point is held flat by a zone or a road: trees keep off such ground.
    float Flatness(float x, float z);
    // m from (x, z) to the nearest road's edge (negative on the road); large without roads.
    float RoadDistance(float x, float z);
    // Seeded value noise in [0, 1], smooth, of wavelength 1.
    float Noise(float x, float z) const;

    // The one shape of the current scene, or none.
    static WorldShape* Find(Scene& scene);

private:
    struct Zone {
        Vector2 min, max;
        float height, blend;
    };
    struct Segment {
        Vector3 a, b;
        float halfWidth, blend;
    };
    void Gather();
    // Files each zone and road piece under the grid cells its pull reaches.
    void Index();
    // The flat height a point is pulled to and the pull (0..1), over the zones and roads that
    // reach it.
    float Pull(float x, float z, float& target);
    bool gathered_ = false;
    std::vector<Zone> zones_;
    std::vector<Segment> segments_;
    // A grid over where any pull reaches: per cell, the zones and road pieces reaching it, in
    // their order above (so ties fall as over the whole lists). Outside it nothing pulls.
    struct Cell {
        std::vector<int> zones, segments;
    };
    std::vector<Cell> cells_;
    Vector2 gridMin_{0}, gridMax_{0};
    int gridColumns_ = 0, gridRows_ = 0;
};

}  // namespace sawari
