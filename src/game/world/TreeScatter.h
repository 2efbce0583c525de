#pragma once
// Trees scattered by seed over a rectangle (the object's x, z is its centre), standing on the
// WorldShape's ground and keeping off roads and flat zones. The trees standing in each 40 m square
// are drawn as one mesh (a few draws instead of hundreds of instances, culled and simplified with
// distance square by square); each trunk has a static capsule. The trees take the scatter
// object's layer. `palms` makes coconut palms: curved trunks and drooping fronds. The leaves are
// a mesh of their own per square, under `leafTexture` (one picture every `leafRepeat` metres).
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;
class Sprite;

class TreeScatter : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    int seed = 7;
    int count = 100;
    Vector2 size{60, 60};                // m
    float minHeight = 5, maxHeight = 9;  // m
    Color leafColor{0.16f, 0.42f, 0.16f, 1};
    Color trunkColor{0.36f, 0.25f, 0.15f, 1};
    bool palms = false;
    // A park in town: trees may stand on flat zones, but still keep `roadClearance` off roads.
    bool onFlatGround = false;
    float roadClearance = 5;  // m
    int bushes = 0;           // low clumps between the trees, without colliders
    Color bushColor{0.2f, 0.42f, 0.16f, 1};
    std::shared_ptr<Sprite> leafTexture;
    float leafRepeat = 1.5f;  // m

    void Awake() override;
};

}  // namespace sawari
