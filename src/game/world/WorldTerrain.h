#pragma once
// One tile of the world's ground: a height-field terrain over a rectangle, its heights from the
// WorldShape, its surface one ground type (the collider's physic material) and its colour varied
// by seeded noise, darker where wet, grey on the steep high edges. A `texture` (detail, near white
// on average) is laid over it in world metres, `textureSize` a repeat, so neighbouring tiles meet.
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class PhysicMaterial;
class Sprite;

class WorldTerrain : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Vector2 start{0, 0};   // m: the tile's corner of least x and z
    Vector2 size{64, 64};  // m
    float cellSize = 4;    // m
    Color color{0.4f, 0.55f, 0.3f, 1};
    Color wetColor{0.55f, 0.5f, 0.38f, 1};  // below `wetHeight`
    float wetHeight = 0.6f;                 // m
    std::shared_ptr<PhysicMaterial> sharedMaterial;
    std::shared_ptr<Sprite> texture;
    float textureSize = 6;  // m of ground one repeat of the texture covers

    void Awake() override;
};

}  // namespace sawari
