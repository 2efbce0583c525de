/*
 * Makes the stick and the button known to the component registry, with the fields a scene file may
 * set.
 */
#include "platform/packages/onscreen/OnScreenComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/packages/onscreen/OnScreenButton.h"
#include "platform/packages/onscreen/OnScreenJoystick.h"

namespace sawari {

void RegisterOnScreenComponents(ComponentRegistry& r) {
    // The handle is a Reference, not a Field, because it points at another component, whose type
    // is named here.
    r.Register<OnScreenJoystick>("OnScreenJoystick")
        .Field("horizontalAxis", &OnScreenJoystick::horizontalAxis)
        .Field("verticalAxis", &OnScreenJoystick::verticalAxis)
        .Field("movementRange", &OnScreenJoystick::movementRange)
        .Field("deadZone", &OnScreenJoystick::deadZone)
        .Reference("handle", &OnScreenJoystick::handle, "RectTransform");
    // The held state is left out: it comes from presses, not from a scene file.
    r.Register<OnScreenButton>("OnScreenButton")
        .Field("buttonName", &OnScreenButton::buttonName)
        .Field("axisName", &OnScreenButton::axisName)
        .Field("axisValue", &OnScreenButton::axisValue);
}

}  // namespace sawari
