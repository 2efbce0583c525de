#include "game/vehicles/CarBoardingParts.h"

#include <memory>
#include <string>

#include "game/world/Layers.h"
#include "platform/assets/AssetCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/boarding/qvInsideModeData.h"
#include "riding/boarding/qvOrbitModeData.h"
#include "riding/boarding/qvOutsideModeData.h"
#include "riding/boarding/qvVehicleEntryTrigger.h"

namespace sawari {

namespace {

constexpr Color kPaint{0.1f, 0.28f, 0.66f, 1};  // the body's paint in the car prefab
constexpr Color kChrome{0.78f, 0.79f, 0.82f, 1};
constexpr float kDoorOpenAngle = 65;  // degrees
constexpr float kDoorSeconds = 0.5f;

GameObject& Child(Scene& scene, const std::string& name, Transform& parent, const Vector3& at) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    g.SetLayer(GameLayer::Vehicle);
    return g;
}

// A door hinged at its front edge; side -1 left, +1 right. Opening swings the back edge out.
Transform& Door(Scene& scene, AssetCache& assets, Transform& car, const std::string& name,
                float side, float hingeZ) {
    GameObject& hinge = Child(scene, name, car, {side * 0.87f, 0.78f, hingeZ});
    // The model's panels run back from the hinge; front doors are the longer ones.
    const bool front = hingeZ > 0;
    GameObject& panel = Child(scene, name + "Panel", hinge.transform(), Vec3::zero);
    panel.AddComponent<MeshFilter>(
        assets.GetMesh(front ? "models/car.gltf#DoorFront" : "models/car.gltf#DoorRear"));
    panel.AddComponent<MeshRenderer>().material.color = kPaint;
    GameObject& handle = Child(scene, name + "Handle", hinge.transform(), {side * 0.02f, 0, 0});
    handle.AddComponent<MeshFilter>(assets.GetMesh(front ? "models/car.gltf#DoorHandleFront"
                                                         : "models/car.gltf#DoorHandleRear"));
    handle.AddComponent<MeshRenderer>().material.color = kChrome;
    return hinge.transform();
}

// The seat point on the front cushion's top (models/car.gltf), where the seated clip puts the
// figure's hips 0.1 m above: lower, the driver sinks out of sight behind the backrest and the
// legs come out under the body.
constexpr float kSeatHeight = 0.62f;  // m above the car's ground point

struct Side {
    const char* entryName;
    const char* seatName;
    float x;  // -1 left (the driver's), +1 right
    bool canDrive;
    EnterAnimation enter;
    ExitAnimation exit;
};

void AddFrontEntry(Scene& scene, GameObject& root, qvCarAssistant& assistant, const Side& s,
                   Transform& door) {
    Transform& car = root.transform();
    auto entry = std::make_unique<qvVehicleEntry>();
    entry->entryName = s.entryName;
    entry->canDrive = s.canDrive;
    entry->doorModel = &door;
    entry->doorOperationType = DoorOperation::Hinge;
    entry->doorAxis = {0, -s.x, 0};  // the back edge swings outward on either side
    entry->doorOpenCurve = AnimationCurve::EaseInOut(0, 0, kDoorSeconds, kDoorOpenAngle);
    entry->doorCloseCurve = AnimationCurve::EaseInOut(0, kDoorOpenAngle, kDoorSeconds, 0);
    entry->exitCheckPoint =
        &Child(scene, std::string("Exit") + s.seatName, car, {s.x * 1.4f, 0, -0.1f}).transform();
    VehicleEntrySeat seat(s.seatName);
    GameObject& seatObject =
        Child(scene, std::string("Seat") + s.seatName, car, {s.x * 0.38f, kSeatHeight, -0.1f});
    seat.seat = &seatObject.transform();
    // At the eyes of the seated figure, just ahead of its face: the inside view is the driver's.
    seat.cameraPivot = &Child(scene, std::string("CameraPivot") + s.seatName,
                              seatObject.transform(), {0, 0.8f, 0.22f})
                            .transform();
    seat.enterAnimation = s.enter;
    seat.exitAnimation = s.exit;
    // From standing at the door, over the sill and across into the seat (car space): low
    // until the ducked head is under the roof.
    seat.spline.controlPoints = {{s.x * 1.25f, 0, 0.05f},
                                 {s.x * 1.0f, 0.05f, 0.0f},
                                 {s.x * 0.75f, 0.25f, -0.05f},
                                 {s.x * 0.5f, kSeatHeight, -0.1f},
                                 {s.x * 0.38f, kSeatHeight, -0.1f}};
    seat.spline.GenerateSplinePoints();
    // Yaw against the car's: facing the car at the door, forward in the seat, out again.
    seat.enterRotationCurve = AnimationCurve::Linear(0, -s.x * 90, 1, 0);
    seat.exitRotationCurve = AnimationCurve::Linear(0, 0, 1, s.x * 90);
    if (s.canDrive) {
        seat.ikLeftHand = &Child(scene, "IKLeftHand", car, {-0.56f, 1.15f, 0.42f}).transform();
        seat.ikRightHand = &Child(scene, "IKRightHand", car, {-0.2f, 1.15f, 0.42f}).transform();
    }
    entry->seatList.push_back(std::move(seat));
    assistant.entryList.push_back(std::move(entry));

    GameObject& volume =
        Child(scene, std::string("DoorTrigger") + s.entryName, car, {s.x * 1.35f, 0.9f, 0.05f});
    volume.SetTag("CarDoor");
    auto& box = volume.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);

    box.SetSize({1.0f, 1.8f, 1.3f});
    auto& trigger = volume.AddComponent<qvVehicleEntryTrigger>();
    trigger.entryName = s.entryName;
    trigger.seatName = s.seatName;
}

}  // namespace

void AddCarBoarding(Scene& scene, GameObject& root, AssetCache& assets) {
    Transform& car = root.transform();
    auto& assistant = root.AddComponent<qvCarAssistant>();
    assistant.vehicleType = qvVehicleAssistant::VehicleType::Car;
    assistant.debugMode = true;  // refusals and a missing camera show in the log
    assistant.defaultCameraMode = VehicleCameraMode::Outside;
    assistant.insideModeData = std::make_shared<qvInsideModeData>();
    assistant.outsideModeData = std::make_shared<qvOutsideModeData>();
    assistant.orbitModeData = std::make_shared<qvOrbitModeData>();
    // Ground under the floor pan: about 0.2 m down on its wheels.
    assistant.groundCaster.origin = {0, 0.25f, 0};
    assistant.groundCaster.halfExtents = {0.7f, 0.05f, 1.6f};
    assistant.groundCaster.maxDistance = 2;
    assistant.groundLayerMask = LayerMask::Of(GameLayer::Default);
    // What the nose is about to hit.
    assistant.crashCaster.origin = {0, 0.75f, 2.0f};
    assistant.crashCaster.halfExtents = {0.8f, 0.3f, 0.05f};
    assistant.crashCaster.maxDistance = 0.6f;
    assistant.obstacleLayerMask = LayerMask::Of(GameLayer::Default);
    GameObject& outside = Child(scene, "OutsidePivot", car, {0, 2.3f, -6.0f});
    outside.transform().SetLocalEulerAngles({12, 0, 0});
    assistant.outsidePivot = &outside.transform();

    Transform& frontLeft = Door(scene, assets, car, "DoorFrontLeft", -1, 0.55f);
    Transform& frontRight = Door(scene, assets, car, "DoorFrontRight", 1, 0.55f);
    Door(scene, assets, car, "DoorRearLeft", -1, -0.5f);
    Door(scene, assets, car, "DoorRearRight", 1, -0.5f);
    AddFrontEntry(
        scene, root, assistant,
        {"FrontLeft", "Driver", -1, true, EnterAnimation::Low_Enter_L, ExitAnimation::Low_Exit_L},
        frontLeft);
    AddFrontEntry(scene, root, assistant,
                  {"FrontRight", "Passenger", 1, false, EnterAnimation::Low_Enter_R,
                   ExitAnimation::Low_Exit_R},
                  frontRight);
    Child(scene, "TowPoint", car, {0, 0.45f, -2.15f});
}

}  // namespace sawari
