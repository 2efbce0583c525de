#pragma once
// Switches for engine components the mission flips on scene objects it is handed. A holder
// without the component is logged once.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sawari::mission {

template <class T>
void SwitchComponent(GameObject& holder, bool on, const char* what) {
    if (T* c = holder.GetComponent<T>()) {
        c->SetEnabled(on);
    } else {
        Debug::LogErrorOnce(holder, what, holder.name(), " has no ", what);
    }
}

void SetCameraEnabled(GameObject& holder, bool on);
void SetRendererEnabled(GameObject& holder, bool on);
void SetBoxColliderEnabled(GameObject& holder, bool on);

}  // namespace sawari::mission
