#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class ComponentRegistry;

class Transform;

// Holds the map camera 50 m above the player.
class mapcam : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    static constexpr float kHeight = 50;  // m

    Ref<Transform> followTransform;

    void FixedUpdate() override;
};

}  // namespace sawari
