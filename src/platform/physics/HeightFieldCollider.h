#pragma once
#include <cstdint>

#include "platform/math/HeightGrid.h"
#include "platform/physics/Collider.h"

namespace sawari {

// Static ground from a grid of heights (Bullet's height field). Set the grid before the collider
// is enabled, or call MarkHeightsChanged() after editing it. The object's scale stretches the
// grid (its size, not its sign); on a rigidbody it is not supported (ground does not move).
class HeightFieldCollider final : public Collider {
public:
    HeightGrid grid;

    void MarkHeightsChanged() { MarkShapeChanged(); }

    // The middle of the grid's box: Bullet centres its height field there.
    Vector3 localCenter() const override;
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
};

}  // namespace sawari
