#include "riding/effects/qvBillboard.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace sawari {

void qvBillboard::Start() {
    tr = &transform();
}

Transform* qvBillboard::MainCameraTransform() {
    if (!mainCamera) {
        if (Camera* main = Camera::main()) mainCamera = &main->transform();
    }
    return mainCamera.get();
}

void qvBillboard::Update() {
    Transform* cam = MainCameraTransform();
    Transform* t = tr.get();
    if (!cam || !t) return;
    // Looking at (position + camera forward) is facing along the camera's forward.
    t->SetRotation(Quat::LookRotation(cam->forward(), cam->up()));
}

}  // namespace sawari
