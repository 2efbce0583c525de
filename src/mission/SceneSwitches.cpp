/*
 * Turns one kind of component on or off on a given object. Each function fixes the type and the
 * logged name for SwitchComponent, which does the lookup.
 */
#include "mission/SceneSwitches.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace sawari::mission {

void SetCameraEnabled(GameObject& holder, bool on) {
    SwitchComponent<Camera>(holder, on, "Camera");
}

void SetRendererEnabled(GameObject& holder, bool on) {
    SwitchComponent<Renderer>(holder, on, "Renderer");
}

void SetBoxColliderEnabled(GameObject& holder, bool on) {
    SwitchComponent<BoxCollider>(holder, on, "BoxCollider");
}

}  // namespace sawari::mission
