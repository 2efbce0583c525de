// Kept apart from the render switches: the physics and render headers are not meant to meet.
#include "mission/SceneSwitches.h"
#include "platform/physics/BoxCollider.h"

namespace sawari::mission {

void SetBoxColliderEnabled(GameObject& holder, bool on) {
    SwitchComponent<BoxCollider>(holder, on, "BoxCollider");
}

}  // namespace sawari::mission
