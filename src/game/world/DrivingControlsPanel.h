#pragma once
// Puts the on-screen steering stick and pedals under its object, so the panel the mission
// shows and hides while the car is driven (`VehControls`) holds real controls.
#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

class DrivingControlsPanel : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    void Awake() override;
};

}  // namespace sawari
