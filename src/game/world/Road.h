#pragma once
// An asphalt road along a Catmull-Rom curve through its child objects (the control points, in
// order, their world heights the road's). It builds its own ribbon mesh with a centre line and
// kerbs, and a mesh collider of the road's surface material; the world's ground lies flat under
// it (WorldShape reads `Polyline`).
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class PhysicMaterial;
class Sprite;

class Road : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    float width = 7;     // m
    float blend = 6;     // m of ground eased into the road on each side
    float step = 2;      // m between the ribbon's cross sections
    float lift = 0.06f;  // m the surface sits over the flattened ground
    bool centreLine = true;
    Color color{0.22f, 0.22f, 0.24f, 1};
    std::shared_ptr<PhysicMaterial> sharedMaterial;
    // Painted across the whole width (kerbs, lines and all) and repeated every
    // `textureLength` along; with one the ribbon is white under it and draws no dashes of its own.
    std::shared_ptr<Sprite> texture;
    float textureLength = 8;  // m

    void Awake() override;
    // World points along the curve, `step` apart (the control points included).
    std::vector<Vector3> Polyline() const;
};

}  // namespace sawari
