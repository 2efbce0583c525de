#pragma once
// One tile of the world's ground: a height-field terrain over a rectangle, its heights from the
// WorldShape, its collider one ground type (the physic material). Its surface blends four layers
// per pixel (grass, earth, the zone's floor, rock) by the rules of GroundLayers: the `texture`
// holds their detail, a channel each, laid over the tile in world metres (`textureSize` a
// repeat, so neighbouring tiles meet), `layerColors` their colours.
#include <memory>

#include "game/world/GroundLayers.h"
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
    Color grassColor{0.4f, 0.55f, 0.3f, 1};
    Color earthColor{0.5f, 0.4f, 0.3f, 1};    // paths, yards, worn verges
    Color floorColor{0.8f, 0.72f, 0.55f, 1};  // the zone's own: sand, leaf litter
    Color rockColor{0.5f, 0.48f, 0.45f, 1};
    // Where each shows (GroundRules).
    float floorShare = 0;
    float patchShare = 0.25f;
    float wornWidth = 2.5f;  // m
    float wetHeight = 0.6f;  // m
    float wetShade = 0.72f;
    float edgeBlend = 10;  // m
    float rockSlope = 0.8f;
    std::shared_ptr<PhysicMaterial> sharedMaterial;
    std::shared_ptr<Sprite> texture;
    float textureSize = 6;  // m of ground one repeat of the texture covers

    void Awake() override;
};

}  // namespace sawari
