#pragma once
// A yard target that breaks when its health runs out: its own body (mesh and solid colliders)
// goes and its pieces, an inactive child set up in the scene, fall apart where it stood.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class ComponentRegistry;

class GameObject;
class HealthController;

class BreakableTarget : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> pieces;  // inactive until the break; optional
    float scatterSpeed = 2;  // m/s given to each piece, outward and a little up

    void Start() override;

    bool broken() const { return broken_; }
    HealthController* health() const { return health_.get(); }

private:
    void OnDead(GameObject* owner);
    void Break();

    Ref<HealthController> health_;
    bool broken_ = false;
};

}  // namespace sawari
