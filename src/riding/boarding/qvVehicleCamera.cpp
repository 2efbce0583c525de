/*
 * Drives a camera around a target vehicle in one of three modes: seated inside, mounted on an
 * outside pivot, or orbiting free of any parent. SetMainTarget must supply a target first; until
 * then the engine hooks return early. Update handles the mode button, turns input into the
 * accumulated look angles, and clamps them. The pose is then moved by the current mode's method,
 * in whichever of the three hooks that mode's data names. Outside and orbit finish with a sphere
 * cast that pulls the camera in front of walls.
 */
#include "riding/boarding/qvVehicleCamera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "riding/boarding/qvInsideModeData.h"
#include "riding/boarding/qvOrbitModeData.h"
#include "riding/boarding/qvOutsideModeData.h"

namespace sawari {

namespace {

// Blend weight for one step, capped at 1 so a long frame lands on the goal instead of
// overshooting. A rate of 10 gives 0.2 at dt 0.02, and 1 rather than 2 at dt 0.2.
float Factor(float rate, float dt) {
    return Mathf::Clamp01(rate * dt);
}

// The axes swap here: look.y is pitch, a turn about X, and look.x is yaw, a turn about Y.
Quaternion LookRotation(const Vector2& look) {
    return Quat::Euler(look.y, look.x, 0);
}

Transform& CameraTransform(const Ref<Camera>& c) {
    return c->transform();
}

}  // namespace

// The hooks check this first, which is what lets the mode methods dereference the camera and
// target unchecked.
bool qvVehicleCamera::Ready() const {
    return localCamera && mainTarget;
}

// Unparents with the world pose kept, so the view doesn't jump. Mode None then stops both the pose
// updates and the view button.
void qvVehicleCamera::Detach() {
    if (localCamera) CameraTransform(localCamera).SetParent(nullptr, true);
    cameraMode = VehicleCameraMode::None;
}

// The local pose is zeroed because the pivot itself defines the view. With a null pivot the camera
// keeps its present parent and pose.
void qvVehicleCamera::AttachTo(Transform* pivot) {
    if (!localCamera || !pivot) return;
    Transform& t = CameraTransform(localCamera);
    t.SetParent(pivot, false);
    t.SetLocalPosition(Vec3::zero);
    t.SetLocalRotation(Quat::identity);
    t.SetLocalScale(Vec3::one);
}

void qvVehicleCamera::SetMainTarget(Transform* target, VehicleCameraMode mode, Transform* inside,
                                    Transform* outside,
                                    std::shared_ptr<qvInsideModeData> insideData,
                                    std::shared_ptr<qvOutsideModeData> outsideData,
                                    std::shared_ptr<qvOrbitModeData> orbitData) {
    // Passing a null target releases the current one. Pivots and mode data stay stored, but
    // Ready() now fails, so the hooks leave them alone.
    if (mainTarget && !target) {
        Detach();
        mainTarget.reset();
        targetColliders_.clear();
        return;
    }
    const char* error = nullptr;
    if (!insideData && !outsideData && !orbitData) {
        error = "All camera modes are not available. Please set at least one!";
    } else if (mode == VehicleCameraMode::Inside && (!inside || !insideData)) {
        error = "Camera InsidePivot or InsideModeData is null";
    } else if (mode == VehicleCameraMode::Outside && (!outside || !outsideData)) {
        error = "Camera OutsidePivot or OutsideModeData is null";
    } else if (mode == VehicleCameraMode::Orbit && !orbitData) {
        error = "Camera OrbitModeData is null";
    }
    // A refused setup keeps the earlier target and data but ends in mode None, so the camera stops
    // following. The reason is logged only under debugMode.
    if (error) {
        Detach();
        if (debugMode) Debug::LogError(error);
        return;
    }
    mainTarget = target;
    insidePivot = inside;
    outsidePivot = outside;
    insideModeData = std::move(insideData);
    outsideModeData = std::move(outsideData);
    orbitModeData = std::move(orbitData);
    if (mode == VehicleCameraMode::Inside) AttachTo(inside);
    if (mode == VehicleCameraMode::Outside) AttachTo(outside);
    cameraMode = mode;
    if (orbitModeData) {
        float nearClip = localCamera ? localCamera->nearClipPlane : 0.0f;
        // Orbit starts midway through the zoom range, less the near clip distance: min 2, max 6
        // and near clip 0.3 give 3.7. This writes into the shared data object, so other holders of
        // it see the change.
        orbitModeData->distance.current =
            (orbitModeData->distance.min + orbitModeData->distance.max) * 0.5f - nearClip;
    }
    input = {0, 0};
    look = {0, 0};
    targetColliders_.clear();
    // Collected once per target for FilterCollider; colliders added to the vehicle later are not
    // in the list.
    if (target) {
        for (Collider* c : target->gameObject().GetComponentsInChildren<Collider>(true)) {
            targetColliders_.emplace_back(c);
        }
    }
}

void qvVehicleCamera::FixedUpdate() {
    if (!Ready()) return;
    UpdateCameraMode(qvUpdateMode::PhysicsStep);
}

void qvVehicleCamera::Update() {
    if (!Ready()) return;
    // The mode may change before the input is read, so the look angles are clamped to the new
    // mode's limits in the same frame.
    ChangeCameraViewInput();
    CameraInput();
    UpdateCameraMode(qvUpdateMode::Frame);
}

void qvVehicleCamera::LateUpdate() {
    if (!Ready()) return;
    UpdateCameraMode(qvUpdateMode::AfterFrame);
}

// Each mode's updateMode matches one hook, so its pose is eased once per pass of that loop, with
// that loop's time step. The null checks here cover the mode methods, which dereference their data
// directly.
void qvVehicleCamera::UpdateCameraMode(qvUpdateMode loop) {
    float dt = loop == qvUpdateMode::PhysicsStep ? Time::fixedDeltaTime() : Time::deltaTime();
    switch (cameraMode) {
        case VehicleCameraMode::Inside:
            if (insideModeData && insideModeData->updateMode == loop) InsideCameraMode(dt);
            break;
        case VehicleCameraMode::Outside:
            if (outsideModeData && outsideModeData->updateMode == loop) OutsideCameraMode(dt);
            break;
        case VehicleCameraMode::Orbit:
            if (orbitModeData && orbitModeData->updateMode == loop) OrbitCameraMode(dt);
            break;
        case VehicleCameraMode::None:
            break;
    }
}

bool qvVehicleCamera::Available(VehicleCameraMode mode) const {
    switch (mode) {
        case VehicleCameraMode::Inside:
            return insideModeData && insideModeData->useMode;
        case VehicleCameraMode::Outside:
            return outsideModeData && outsideModeData->useMode;
        case VehicleCameraMode::Orbit:
            return orbitModeData && orbitModeData->useMode;
        case VehicleCameraMode::None:
            return false;
    }
    return false;
}

// The look angles carry over between modes. Orbit needs the camera unparented because it places it
// in world space.
void qvVehicleCamera::SwitchTo(VehicleCameraMode mode) {
    if (mode == VehicleCameraMode::Inside) AttachTo(insidePivot.get());
    if (mode == VehicleCameraMode::Outside) AttachTo(outsidePivot.get());
    if (mode == VehicleCameraMode::Orbit && localCamera) {
        CameraTransform(localCamera).SetParent(nullptr, true);
    }
    cameraMode = mode;
}

void qvVehicleCamera::ChangeCameraViewInput() {
    if (lockCameraInput || cameraMode == VehicleCameraMode::None) return;
    if (!changeCameraViewInput.useInput || !changeCameraViewInput.GetButtonDown()) return;
    using M = VehicleCameraMode;
    // The cycle runs inside, outside, orbit, inside. An unavailable next mode is skipped for the
    // one after it, and if neither can be used the current mode stays.
    M first = M::None, second = M::None;
    switch (cameraMode) {
        case M::Inside:
            first = M::Outside, second = M::Orbit;
            break;
        case M::Outside:
            first = M::Orbit, second = M::Inside;
            break;
        case M::Orbit:
            first = M::Inside, second = M::Outside;
            break;
        case M::None:
            return;
    }
    if (Available(first)) {
        SwitchTo(first);
    } else if (Available(second)) {
        SwitchTo(second);
    }
}

void qvVehicleCamera::CameraInput() {
    if (lockCameraInput) {
        input = {0, 0};
    } else {
        input.x = cameraXInput.useInput ? cameraXInput.GetAxis() : 0.0f;
        input.y = cameraYInput.useInput ? cameraYInput.GetAxis() : 0.0f;
    }
    if (invertCameraInputHorizontal) input.x = -input.x;
    if (invertCameraInputVertical) input.y = -input.y;
    // Locked input adds zero, so the view holds its angles rather than recentring.
    look += input;
    const qvCameraRotationLimit* limit = nullptr;
    if (cameraMode == VehicleCameraMode::Inside && insideModeData) {
        limit = &insideModeData->rotationLimit;
    } else if (cameraMode == VehicleCameraMode::Outside && outsideModeData) {
        limit = &outsideModeData->rotationLimit;
    } else if (cameraMode == VehicleCameraMode::Orbit && orbitModeData) {
        limit = &orbitModeData->rotationLimit;
    }
    if (!limit) return;
    float h = limit->horizontal.origin;
    float vmin = limit->vertical.min, vmax = limit->vertical.max;
    look.y = Mathf::Clamp(look.y, vmin, vmax);
    // Orbit leaves yaw unclamped so the camera can circle the vehicle fully. The proportions
    // matter to the inside mode alone; -1 marks them as unused.
    if (cameraMode == VehicleCameraMode::Orbit) {
        xLimitProportion = yMaxLimitProportion = -1;
        return;
    }
    look.x = Mathf::Clamp(look.x, -h, h);
    if (cameraMode == VehicleCameraMode::Outside) {
        xLimitProportion = yMaxLimitProportion = -1;
        return;
    }
    // Share of the yaw limit in use, signed by side: a limit of 60 and a yaw of -30 give -0.5. The
    // zero check avoids dividing by a limit of 0.
    xLimitProportion = h == 0 ? 0.0f : std::min(std::fabs(look.x) / h, 1.0f);
    if (look.x < 0) xLimitProportion = -xLimitProportion;
    yMaxLimitProportion = 0;
    // Only positive pitch counts towards the vertical lean; negative pitch leaves it at 0.
    if (look.y > 0 && vmax != 0)
        yMaxLimitProportion = std::max(0.0f, std::min(look.y / vmax, 1.0f));
}

// Leans the seated camera sideways and vertically as the look nears its limits. A proportion of
// -0.5 with an xMoveLookRange of 0.2 asks for x = -0.1, which a dead range of 0.1 or more turns to
// 0. Depth shifts only while the vertical lean is outside its own dead range.
void qvVehicleCamera::InsideCameraMode(float dt) {
    const qvInsideModeData& d = *insideModeData;
    Transform& cam = CameraTransform(localCamera);
    Quaternion target = LookRotation(look);
    float x = xLimitProportion * d.xMoveLookRange;
    float y = yMaxLimitProportion * d.yMaxMoveLookRange;
    float z = 0;
    if (std::fabs(x) <= d.xMoveLookDeadRange) x = 0;
    if (std::fabs(y) > d.yMoveLookDeadRange) {
        z = insidePivot ? insidePivot->localPosition().z : 0.0f;
    } else {
        y = 0;
    }
    x = std::min(x, d.xMoveLookRange);
    y = std::min(y, d.yMaxMoveLookRange);
    Vector3 current = cam.localPosition();
    cam.SetLocalPosition(current + (Vector3(x, y, z) - current) * Factor(d.positioningSpeed, dt));
    cam.SetLocalRotation(
        Quat::Lerp(cam.localRotation(), target, Factor(d.rotationLimit.rotationSpeed, dt)));
}

// Resetting to the pivot before the cast undoes the previous step's pull, so the camera returns as
// soon as the wall is gone.
void qvVehicleCamera::OutsideCameraMode(float dt) {
    const qvOutsideModeData& d = *outsideModeData;
    Transform& cam = CameraTransform(localCamera);
    cam.SetLocalRotation(Quat::Lerp(cam.localRotation(), LookRotation(look),
                                    Factor(d.rotationLimit.rotationSpeed, dt)));
    // The pivot is where the camera would be; a wall in between brings it closer.
    cam.SetLocalPosition(Vec3::zero);
    PullIn();
}

void qvVehicleCamera::OrbitCameraMode(float dt) {
    qvOrbitModeData& d = *orbitModeData;
    Transform& cam = CameraTransform(localCamera);
    // Look angles are relative to the vehicle, so the orbit swings round as it turns.
    Quaternion desired = mainTarget->rotation() * LookRotation(look);
    cam.SetRotation(
        Quat::Slerp(cam.rotation(), desired, Factor(d.rotationLimit.rotationSpeed, dt)));
    // The offset follows the already smoothed rotation, not the desired one, which keeps position
    // and aim in step.
    Vector3 back = cam.rotation() * Vector3(0, 0, -1);
    CameraZoomInput();
    Vector3 goal = mainTarget->position() + d.mainTargetOffset + back * d.distance.current;
    Vector3 current = cam.position();
    // Easing starts from the last, possibly pulled-in position, so after a wall the camera drifts
    // back out at followSpeed.
    cam.SetPosition(current + (goal - current) * Factor(d.followSpeed, dt));
    PullIn();
}

void qvVehicleCamera::CameraZoomInput() {
    if (!cameraZoomInput.useInput || cameraMode != VehicleCameraMode::Orbit || !orbitModeData) {
        return;
    }
    qvFloatMinMax& distance = orbitModeData->distance;
    // Positive axis input moves closer. At distance 2.5 with min 2, a step of 1 gives 1.5, clamped
    // to 2.
    distance.current -= cameraZoomInput.GetAxis() * orbitModeData->zoomSpeed;
    distance.current = Mathf::Clamp(distance.current, distance.min, distance.max);
}

// True makes the cast pass over the vehicle's own colliders, which would otherwise block the view
// from its middle.
bool qvVehicleCamera::FilterCollider(const Collider* collider) {
    for (const Ref<Collider>& c : targetColliders_) {
        if (c.get() == collider) return true;
    }
    return false;
}

void qvVehicleCamera::PullIn() {
    if (!collisionCaster.useCast) return;
    Transform& cam = CameraTransform(localCamera);
    Vector3 from = mainTarget->position() + collisionOrigin;
    Vector3 toCamera = cam.position() - from;
    float length = Vec3::Magnitude(toCamera);
    // Too short to give a usable direction; dividing by a near-zero length would break the cast.
    if (length < 0.001f) return;
    Vector3 direction = toCamera / length;
    collisionCaster.origin = from;
    // Ending the sweep at the camera keeps walls behind it from counting.
    collisionCaster.maxDistance = length;
    collisionCaster.Cast(direction, collisionLayerMask, QueryTriggerInteraction::Ignore, this);
    if (!collisionCaster.isDetected) return;
    // The sphere's centre stops radius short of the wall; keep a little more air.
    float reach = std::max(0.0f, collisionCaster.hit.distance - collisionOffset);
    if (reach < length) cam.SetPosition(from + direction * reach);
}

}  // namespace sawari
