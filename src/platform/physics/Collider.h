#pragma once
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsTypes.h"

class btCollisionShape;

namespace sawari {

class Rigidbody;
struct ColliderLink;

// A solid or trigger volume. Colliders on an object with a rigidbody, or on its children, move
// with that body; others are static. Field changes take effect at the next physics step.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    std::shared_ptr<PhysicMaterial> sharedMaterial;  // none = default surface

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The body this collider moves with, or none when static.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as the physics world last placed it.
    Bounds bounds() const;

    // The shape's values (centre and sizes); a change rebuilds the shape at the next step.
    using ShapeParams = std::array<float, 8>;
    virtual ShapeParams shapeParams() const = 0;
    // Centre in the object's local frame, before scale.
    virtual Vector3 localCenter() const = 0;
    // Bullet shape with the object's world scale (signed: a mesh mirrors) applied.
    // Physics-internal.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;

    ColliderLink* link() const { return link_.get(); }

protected:
    Collider();

private:
    std::unique_ptr<ColliderLink> link_;
};

}  // namespace sawari
