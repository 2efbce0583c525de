#pragma once
// Puts the on-screen steering stick and pedals under its object, so the panel the mission
// shows and hides while the car is driven (`VehControls`) holds real controls. They are drawn
// and take the pointer only on a touch screen or when the settings ask for them: on a desktop
// they would cover the HUD and do nothing the keys do not.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class ComponentRegistry;

class Canvas;

class DrivingControlsPanel : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    void Awake() override;
    void OnEnable() override;

private:
    Ref<Canvas> controls_;
};

}  // namespace sawari
