#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsTypes.h"

class btCollisionShape;

namespace sawari {

class Rigidbody;
struct ColliderLink;

// A solid or trigger volume. Colliders on an object with a rigidbody, or on its children, move
// with that body; others are static. Changes through the setters take effect at the next
// physics step (or query): the step rebuilds only the colliders that were changed.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // None = the default surface.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The body this collider moves with, or none when static.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as the physics world last placed it.
    Bounds bounds() const;

    // Centre in the object's local frame, before scale.
    virtual Vector3 localCenter() const = 0;
    // Bullet shape with the object's world scale (signed: a mesh mirrors) applied.
    // Physics-internal.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;

    ColliderLink* link() const { return link_.get(); }

protected:
    Collider();
    // The shape's values changed: the next step (or query) rebuilds this collider.
    void MarkShapeChanged();
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkShapeChanged();
    }

private:
    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> sharedMaterial_;
    std::unique_ptr<ColliderLink> link_;
};

}  // namespace sawari
