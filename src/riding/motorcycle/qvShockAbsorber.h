#pragma once
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class ComponentRegistry;

class qvMotorcycleInput;

// Stretches the visible shock absorber between its pivot and the wheel and aims it there.
class qvShockAbsorber : public qvRidingBehaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<Transform> wheelModel;
    Vector3 offset{0, 0, 0};  // m: in the wheel's frame for the length, in world axes for the aim
    bool hasPivotParent = true;

    void Awake() override;
    void Start() override;
    void UpdateScale();

    // The wheel's attachment point in world space.
    Vector3 WheelPoint() const;
    // m, from the pivot to the attachment point.
    float WheelDistance() const;

    Ref<qvMotorcycleInput> vcInput;
    bool isOnAction = false;
    Ref<Transform> pivot;
    float originDistance = 0;  // m, rest length measured at creation
};

}  // namespace sawari
