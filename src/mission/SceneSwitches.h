#pragma once
// Switches for engine components the mission flips on scene objects it is handed.
namespace sawari {
class GameObject;
}

namespace sawari::mission {

void SetCameraEnabled(GameObject& holder, bool on);
void SetRendererEnabled(GameObject& holder, bool on);
void SetBoxColliderEnabled(GameObject& holder, bool on);

}  // namespace sawari::mission
