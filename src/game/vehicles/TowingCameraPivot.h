#pragma once
// Moves the car's chase-camera pivot up and back while the car tows (while `load`, the hitched
// cart, is shown), so the cart sits low in the picture with the car and the road beyond it,
// and back to the pivot's own pose once it is gone. Eased at `rate`.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class GameObject;
class Transform;

class TowingCameraPivot : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> load;
    Ref<Transform> pivot;
    Vector3 towingPosition{0, 4.2f, -12.5f};  // m, in the car's frame
    Vector3 towingEuler{16, 0, 0};            // degrees
    float rate = 2;                           // 1/s

    void Start() override;
    void LateUpdate() override;

private:
    Vector3 alonePosition_{0};
    Quaternion aloneRotation_{1, 0, 0, 0};
    bool started_ = false;
};

}  // namespace sawari
