#pragma once
// The view while the player drives: inside from the seat, outside from a pivot on the car, or
// orbiting it. A button cycles the modes; walls between the car and the camera pull it in.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/packages/character/GenericInput.h"
#include "riding/boarding/BoardingEnums.h"
#include "riding/common/qvTarnCast.h"

namespace sawari {

class Camera;
class Collider;
class Transform;
struct qvInsideModeData;
struct qvOutsideModeData;
struct qvOrbitModeData;

class qvVehicleCamera : public Behaviour, public ITarnColliderFilter {
public:
    GenericInput changeCameraViewInput{"C", "Back", ""};  // Back: the pad's view button
    GenericInput cameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
    GenericInput cameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
    GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
    bool invertCameraInputHorizontal = false;
    bool invertCameraInputVertical = true;
    bool lockCameraInput = false;
    Ref<Camera> localCamera;
    VehicleCameraMode cameraMode = VehicleCameraMode::None;
    std::shared_ptr<qvInsideModeData> insideModeData;
    std::shared_ptr<qvOutsideModeData> outsideModeData;
    std::shared_ptr<qvOrbitModeData> orbitModeData;
    bool debugMode = false;
    Ref<Transform> mainTarget;
    Ref<Transform> insidePivot;
    Ref<Transform> outsidePivot;
    Vector2 input{0, 0};  // this frame's look: x horizontal, y vertical
    Vector2 look{0, 0};   // accumulated, degrees: x yaw, y pitch
    float xLimitProportion = 0;
    float yMaxLimitProportion = 0;

    // Keeping walls out of the view (outside and orbit): a sphere swept from the car's middle
    // to the camera stops the camera short of what it hits.
    qvTarnSphereCast collisionCaster{0.2f};
    int32_t collisionLayerMask = 1;
    float collisionOffset = 0.1f;      // m kept between the camera and the wall
    Vector3 collisionOrigin{0, 1, 0};  // the car's middle, from its position, in world axes

    void SetMainTarget(Transform* target, VehicleCameraMode mode, Transform* inside,
                       Transform* outside, std::shared_ptr<qvInsideModeData> insideData,
                       std::shared_ptr<qvOutsideModeData> outsideData,
                       std::shared_ptr<qvOrbitModeData> orbitData);

    // Hooks.
    void FixedUpdate() final;
    void Update() override;
    void LateUpdate() override;

    virtual void UpdateCameraMode(qvUpdateMode loop);
    void ChangeCameraViewInput();
    void CameraInput();
    void InsideCameraMode(float dt);
    void OutsideCameraMode(float dt);
    void OrbitCameraMode(float dt);
    virtual void CameraZoomInput();

    bool FilterCollider(const Collider* collider) override;

private:
    bool Ready() const;
    void Detach();
    void AttachTo(Transform* pivot);
    bool Available(VehicleCameraMode mode) const;
    void SwitchTo(VehicleCameraMode mode);
    void PullIn();

    std::vector<Ref<Collider>> targetColliders_;
};

}  // namespace sawari
