#pragma once
// Moves its object from `from` to `to` over `duration` seconds while it is shown, eased at both
// ends, always looking at `lookAt` (or along the path when `lookAt` is the object's own point):
// one shot of the opening fly-over. Showing the object again starts the shot over.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class CameraDolly : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Vector3 from{0, 10, 0};
    Vector3 to{0, 10, 10};
    Vector3 lookAt{0, 0, 0};
    Vector3 lookAtEnd{0, 0, 0};  // where it looks at the end; the look pans between the two
    float duration = 4;          // s

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();
    float elapsed_ = 0;
};

}  // namespace sawari
