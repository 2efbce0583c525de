#include "riding/character/qvSimpleFollowTopDown.h"

#include <algorithm>

#include "platform/math/Math.h"

namespace sawari {

void qvSimpleFollowTopDown::Update() {
    Transform* t = target.get();
    if (!t) return;
    CameraZoomInput();
    transform().SetPosition(t->position() + Vec3::up * height.current);
}

void qvSimpleFollowTopDown::CameraZoomInput() {
    if (!cameraZoomInput.useInput) return;
    // Scrolling forward brings the rig down toward the target.
    height.current =
        std::clamp(height.current - cameraZoomInput.GetAxis() * zoomSpeed, height.min, height.max);
}

}  // namespace sawari
