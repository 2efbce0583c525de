#include "game/world/DrivingControlsPanel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/packages/onscreen/DrivingControls.h"

namespace sawari {

void DrivingControlsPanel::Awake() {
    CreateDrivingControls(scene(), "Driving controls", {}, &transform());
}

void DrivingControlsPanel::RegisterFields(ComponentRegistry& r) {
    r.Register<DrivingControlsPanel>("DrivingControlsPanel");
}

}  // namespace sawari
