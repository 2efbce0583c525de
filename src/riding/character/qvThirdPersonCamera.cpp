#include "riding/character/qvThirdPersonCamera.h"

#include "platform/core/Scene.h"

namespace sawari {

Ref<qvThirdPersonCamera> qvThirdPersonCamera::instance_;

qvThirdPersonCamera* qvThirdPersonCamera::Instance() {
    if (!instance_) {
        Scene* scene = Scene::Current();
        instance_ = scene ? scene->FindObjectOfType<qvThirdPersonCamera>() : nullptr;
    }
    return instance_.get();
}

}  // namespace sawari
