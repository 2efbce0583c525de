#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/packages/character/GenericInput.h"
#include "riding/common/qvFloatMinMax.h"

namespace sawari {

// A top-down camera rig that hangs above its target; the wheel changes the height.
class qvSimpleFollowTopDown : public Behaviour {
public:
    // Tunables.
    GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
    float zoomSpeed = 100;             // m of height per unit of the zoom axis
    qvFloatMinMax height{10, 300, 0};  // m above the target
    Ref<Transform> target;

    // Hooks.
    void Update() override;

    // Operations.
    virtual void CameraZoomInput();
};

}  // namespace sawari
