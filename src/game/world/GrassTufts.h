#pragma once
// Tufts of grass on the ground near the screen camera, over a rectangle (`start`, `size`, world
// x and z): a few crossed blades per site, the sites on a world grid jittered by seed (so a tuft
// stays where it grew as the camera moves), standing on the WorldShape's ground, off roads, the
// surf and any BareGround. Tufts shrink into the ground toward `radius`, so none pops. One mesh,
// rebuilt when the camera has moved a little; no colliders.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;
class Mesh;
class WorldShape;

// Grass keeps off the ground under this object's renderers (a slab, a plot, a floor).
class BareGround : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);
};

class GrassTufts : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    int seed = 1;
    Vector2 start{0, 0};                     // m
    Vector2 size{64, 64};                    // m
    float spacing = 0.9f;                    // m between sites
    float share = 1;                         // of the sites that hold a tuft
    float radius = 14;                       // m around the camera
    float height = 0.35f;                    // m, a full-grown tuft
    int blades = 3;                          // per tuft
    Color color{0.22f, 0.34f, 0.1f, 1};      // at the root
    Color tipColor{0.55f, 0.66f, 0.28f, 1};  // at the tips
    float roadClearance = 0.6f;              // m off a road's edge

    void Start() override;
    void LateUpdate() override;

    // Builds the tufts around `eye` (world); what LateUpdate calls with the screen camera.
    void Grow(const Vector3& eye);
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

private:
    bool Bare(float x, float z) const;
    void AddTuft(const Vector3& root, float scale, uint32_t hash);

    std::shared_ptr<Mesh> mesh_;
    std::vector<Vector3> vertices_, normals_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    std::vector<Bounds> bare_;
    Ref<WorldShape> shape_;
    Vector2 grownAt_{1e9f, 1e9f};
};

}  // namespace sawari
