#include "game/world/DrivingControlsPanel.h"

#include "game/world/GameSettings.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/packages/onscreen/DrivingControls.h"
#include "platform/ui/Canvas.h"

namespace sawari {

void DrivingControlsPanel::Awake() {
    DrivingControls made = CreateDrivingControls(scene(), "Driving controls", {}, &transform());
    controls_ = made.root->GetComponent<Canvas>();
    OnEnable();
}

void DrivingControlsPanel::OnEnable() {
    // Read each time the panel shows, so a changed setting holds from the next drive on.
    if (Canvas* c = controls_.get()) c->SetEnabled(GameSettings::Load().OnScreenControlsWanted());
}

void DrivingControlsPanel::RegisterFields(ComponentRegistry& r) {
    r.Register<DrivingControlsPanel>("DrivingControlsPanel");
}

}  // namespace sawari
