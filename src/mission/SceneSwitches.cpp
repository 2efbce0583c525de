#include "mission/SceneSwitches.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sawari::mission {

// TODO(merge): the camera, renderer and box collider components arrive with the render and
// physics layers; until then these only say what they would have switched.
void SetCameraEnabled(GameObject& holder, bool on) {
    Debug::Log("camera on ", holder.name(), on ? " enabled" : " disabled");
}

void SetRendererEnabled(GameObject& holder, bool on) {
    Debug::Log("renderer on ", holder.name(), on ? " enabled" : " disabled");
}

void SetBoxColliderEnabled(GameObject& holder, bool on) {
    Debug::Log("box collider on ", holder.name(), on ? " enabled" : " disabled");
}

}  // namespace sawari::mission
