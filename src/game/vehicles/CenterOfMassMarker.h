#pragma once
// Marks a vehicle's centre of mass: when it wakes (after a scene's overrides) the body of the
// nearest object above it with a Rigidbody takes the marker's point, in that body's frame.
#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

class CenterOfMassMarker : public Component {
public:
    static void RegisterFields(ComponentRegistry& registry);

    void Awake() override;
};

}  // namespace sawari
