#include "mission/SceneSwitches.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace sawari::mission {

namespace {
template <class T>
void Switch(GameObject& holder, bool on, const char* what) {
    if (T* c = holder.GetComponent<T>()) {
        c->SetEnabled(on);
    } else {
        Debug::LogErrorOnce(&holder, Debug::Concat(holder.name(), " has no ", what));
    }
}
}  // namespace

void SetCameraEnabled(GameObject& holder, bool on) {
    Switch<Camera>(holder, on, "Camera");
}

void SetRendererEnabled(GameObject& holder, bool on) {
    Switch<Renderer>(holder, on, "Renderer");
}

// TODO(merge): the box collider arrives with the physics layer.

void SetBoxColliderEnabled(GameObject& holder, bool on) {
    Debug::Log("box collider on ", holder.name(), on ? " enabled" : " disabled");
}

}  // namespace sawari::mission
