#pragma once
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class ComponentRegistry;

class qvMotorcycleInput;

// Aims the visible swing-arm at its wheel so it follows the suspension.
class qvRearAxle : public qvRidingBehaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<Transform> wheelModel;   // the wheel to aim at
    Vector3 offset{0, 0, 0};     // m, added in world axes to the wheel's position
    bool hasPivotParent = true;  // the parent turns, not this object

    void Awake() override;
    void Start() override;
    void UpdateRotation();

    Ref<qvMotorcycleInput> vcInput;
    bool isOnAction = false;  // an input component was found above
    Ref<Transform> pivot;
};

// Rotation that looks from `pivot` at `target`, with the machine's body lean taken back out so
// the part stays in the frame of the unleaned machine.
Quaternion qvAimAtWheel(const Transform& pivot, const Vector3& target,
                        const qvMotorcycleInput& input);

}  // namespace sawari
