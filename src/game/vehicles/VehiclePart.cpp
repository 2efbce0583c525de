/*
 * Creates an object under the parent and then places it, so `at` is measured in the parent's
 * frame, not the world's.
 */
#include "game/vehicles/VehiclePart.h"

#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace sawari {

GameObject& VehiclePart(Scene& scene, const std::string& name, Transform& parent,
                        const Vector3& at) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    g.SetLayer(GameLayer::Vehicle);
    return g;
}

}  // namespace sawari
