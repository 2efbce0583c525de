#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class Transform;

// A map marker, child of what it marks: over its parent each frame, then held inside the square
// the map camera shows, so a far place sits on the map's edge in its direction.
class MiniMapSquare : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<Transform> MinimapCam;
    float MinimapSize = 0;  // m: half the side of the square the map camera shows
    Vector3 TempV3{0, 0, 0};

    void Update() override;
    void LateUpdate() override;
};

}  // namespace sawari
