#pragma once
#include <string>

#include "platform/core/Object.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class Transform;

// Keeps its object parallel to the main camera's view plane.
class qvBillboard : public qvRidingBehaviour {
public:
    std::string comment;  // a note for scene authors
    Ref<Transform> tr;

    void Start() override;
    void Update() override;
    // The main camera's transform, looked up again while none is cached; none without one.
    Transform* MainCameraTransform();

private:
    Ref<Transform> mainCamera;
};

}  // namespace sawari
