/*
 * Builds the car's doors, seats, triggers and camera pivots in two passes. AddCarBoarding creates
 * the objects at zero offsets and fills the qvCarAssistant with entries, then PlaceCarBoarding
 * moves everything to the rig's figures. The second pass finds its objects by name, so the names
 * put together in both passes must agree. It adds no objects or components, so it can run again
 * when the figures change. kSides feeds both passes with what differs between the driver's side
 * and the passenger's.
 */
#include "game/vehicles/CarBoardingParts.h"

#include <memory>
#include <string>

#include "game/vehicles/CarBoardingRig.h"
#include "game/vehicles/VehiclePart.h"
#include "game/world/Layers.h"
#include "platform/assets/AssetCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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

// A right-side figure on side -1 (left) or +1 (right).
Vector3 OnSide(const Vector3& v, float side) {
    // Only x changes sign: {0.87, 0.78, 0.55} on side -1 becomes {-0.87, 0.78, 0.55}.
    return {side * v.x, v.y, v.z};
}

// A door hinged at its front edge; side -1 left, +1 right. Opening swings the back edge out.
Transform& Door(Scene& scene, AssetCache& assets, Transform& car, const std::string& name,
                float side, bool front) {
    // Panel and handle are children of the hinge, so turning the hinge swings both.
    // PlaceCarBoarding looks them up as name/namePanel and name/nameHandle, so the suffixes must
    // match there.
    GameObject& hinge = VehiclePart(scene, name, car, Vec3::zero);
    // The model's panels run back from the hinge; front doors are the longer ones.
    GameObject& panel = VehiclePart(scene, name + "Panel", hinge.transform(), Vec3::zero);
    panel.AddComponent<MeshFilter>(
        assets.GetMesh(front ? "models/car.gltf#DoorFront" : "models/car.gltf#DoorRear"));
    panel.AddComponent<MeshRenderer>();  // painted as the body when placed
    // Set 0.02 m outward from the hinge: towards -x on a left door, +x on a right one.
    GameObject& handle =
        VehiclePart(scene, name + "Handle", hinge.transform(), {side * 0.02f, 0, 0});
    handle.AddComponent<MeshFilter>(assets.GetMesh(front ? "models/car.gltf#DoorHandleFront"
                                                         : "models/car.gltf#DoorHandleRear"));
    handle.AddComponent<MeshRenderer>();
    return hinge.transform();
}

// What differs between the two front entries. The names are also parts of object names ("Seat" +
// "Driver"), and both passes read them from here.
struct Side {
    const char* entryName;
    const char* seatName;
    // Multiplies positions, the door axis and the yaw angles, so it has to be exactly -1 or +1.
    float x;  // -1 left (the driver's), +1 right
    bool canDrive;
    EnterAnimation enter;
    ExitAnimation exit;
};

// AddCarBoarding pairs index 0 with the left front door and index 1 with the right one, so the
// order matters.
constexpr Side kSides[] = {
    {"FrontLeft", "Driver", -1, true, EnterAnimation::Low_Enter_L, ExitAnimation::Low_Exit_L},
    {"FrontRight", "Passenger", 1, false, EnterAnimation::Low_Enter_R, ExitAnimation::Low_Exit_R},
};

// The entry's objects and seat; PlaceCarBoarding puts them where the rig says.
void AddFrontEntry(Scene& scene, GameObject& root, qvCarAssistant& assistant, const Side& s,
                   Transform& door) {
    Transform& car = root.transform();
    auto entry = std::make_unique<qvVehicleEntry>();
    entry->entryName = s.entryName;
    entry->canDrive = s.canDrive;
    // The hinge returned by Door, not the panel, so that the handle turns along.
    entry->doorModel = &door;
    entry->doorOperationType = DoorOperation::Hinge;
    // The left door gets {0, 1, 0} and the right one {0, -1, 0}; with the axis mirrored, one
    // positive opening angle serves both.
    entry->doorAxis = {0, -s.x, 0};  // the back edge swings outward on either side
    // Exit, seat and camera objects carry the seat's name, while the trigger further down carries
    // the entry's: SeatDriver, but DoorTriggerFrontLeft.
    entry->exitCheckPoint =
        &VehiclePart(scene, std::string("Exit") + s.seatName, car, Vec3::zero).transform();
    VehicleEntrySeat seat(s.seatName);
    GameObject& seatObject = VehiclePart(scene, std::string("Seat") + s.seatName, car, Vec3::zero);
    seat.seat = &seatObject.transform();
    // At the eyes of the seated figure, just ahead of its face: the inside view is the driver's.
    seat.cameraPivot = &VehiclePart(scene, std::string("CameraPivot") + s.seatName,
                                    seatObject.transform(), Vec3::zero)
                            .transform();
    seat.enterAnimation = s.enter;
    seat.exitAnimation = s.exit;
    // Yaw against the car's: facing the car at the door, forward in the seat, out again.
    seat.enterRotationCurve = AnimationCurve::Linear(0, -s.x * 90, 1, 0);
    // On the left, where s.x is -1, the yaw runs from 90 to 0 getting in and from 0 to -90 getting
    // out; the right side has the signs swapped.
    seat.exitRotationCurve = AnimationCurve::Linear(0, 0, 1, s.x * 90);
    // The hand targets hang from the car, not the seat, because the rig gives them in the car's
    // frame.
    if (s.canDrive) {
        seat.ikLeftHand = &VehiclePart(scene, "IKLeftHand", car, Vec3::zero).transform();
        seat.ikRightHand = &VehiclePart(scene, "IKRightHand", car, Vec3::zero).transform();
    }
    // The seat is moved into the entry and the entry into the assistant; `entry` is null
    // afterwards, so whatever is to be set on either must be set above.
    entry->seatList.push_back(std::move(seat));
    assistant.entryList.push_back(std::move(entry));

    GameObject& volume =
        VehiclePart(scene, std::string("DoorTrigger") + s.entryName, car, Vec3::zero);
    volume.SetTag("CarDoor");
    auto& box = volume.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    // Holds names rather than pointers, taken from the same strings as the entry and seat above so
    // that they agree.
    auto& trigger = volume.AddComponent<qvVehicleEntryTrigger>();
    trigger.entryName = s.entryName;
    trigger.seatName = s.seatName;
}

}  // namespace

// Meant to run once per car, since it adds an assistant without looking for an existing one.
void AddCarBoarding(Scene& scene, GameObject& root, AssetCache& assets) {
    // Checked before anything is added, so a root without a rig is not left half built.
    const CarBoardingRig* rig = root.GetComponent<CarBoardingRig>();
    if (!rig) {
        Debug::LogError("Car: the prefab's root needs a CarBoardingRig");
        return;
    }
    Transform& car = root.transform();
    auto& assistant = root.AddComponent<qvCarAssistant>();
    assistant.vehicleType = qvVehicleAssistant::VehicleType::Car;
    assistant.debugMode = true;  // refusals and a missing camera show in the log
    assistant.defaultCameraMode = VehicleCameraMode::Outside;
    // Fresh camera data for each car, so a change to one car's view does not reach another's.
    assistant.insideModeData = std::make_shared<qvInsideModeData>();
    assistant.outsideModeData = std::make_shared<qvOutsideModeData>();
    assistant.orbitModeData = std::make_shared<qvOrbitModeData>();
    assistant.groundLayerMask = LayerMask::Of(GameLayer::Default);
    assistant.obstacleLayerMask = LayerMask::Of(GameLayer::Default);
    assistant.outsidePivot = &VehiclePart(scene, "OutsidePivot", car, Vec3::zero).transform();

    // The front hinges are kept because the entries open them; the rear doors are hinged and
    // painted alike but get no entry.
    Transform& frontLeft = Door(scene, assets, car, "DoorFrontLeft", -1, true);
    Transform& frontRight = Door(scene, assets, car, "DoorFrontRight", 1, true);
    Door(scene, assets, car, "DoorRearLeft", -1, false);
    Door(scene, assets, car, "DoorRearRight", 1, false);
    AddFrontEntry(scene, root, assistant, kSides[0], frontLeft);
    AddFrontEntry(scene, root, assistant, kSides[1], frontRight);
    VehiclePart(scene, "TowPoint", car, Vec3::zero);
    // Comes last because it skips parts it cannot find: one created after this call would stay at
    // its zero offset.
    PlaceCarBoarding(root, *rig);
}

// Called at the end of AddCarBoarding and from the rig's Awake, in either order: if Awake comes
// first there is no assistant, and the build does the placing later. Figures are assigned, not
// added to what is there, so a repeat with the same rig gives the same layout.
void PlaceCarBoarding(GameObject& root, const CarBoardingRig& rig) {
    auto* assistant = root.GetComponent<qvCarAssistant>();
    if (!assistant) return;  // not built yet
    Transform& car = root.transform();
    // `at` is in the frame of the part's parent. A part that is not found gives null, which
    // callers use to skip the steps that depend on it.
    auto place = [&car](const std::string& path, const Vector3& at) -> Transform* {
        Transform* t = car.Find(path);
        if (t) t->SetLocalPosition(at);
        return t;
    };
    assistant->groundCaster.origin = rig.groundCasterOrigin;
    assistant->groundCaster.halfExtents = rig.groundCasterHalfExtents;
    assistant->groundCaster.maxDistance = rig.groundCasterDistance;
    // What the nose is about to hit.
    assistant->crashCaster.origin = rig.crashCasterOrigin;
    assistant->crashCaster.halfExtents = rig.crashCasterHalfExtents;
    assistant->crashCaster.maxDistance = rig.crashCasterDistance;
    if (Transform* outside = place("OutsidePivot", rig.outsidePivot)) {
        outside->SetLocalEulerAngles({rig.outsidePivotPitch, 0, 0});
    }
    // The doors are the body's panels: they wear its paint, whatever a file or scene gives it.
    const Transform* body = car.Find("Body");
    // Null when Body or its renderer is missing; the panels then keep the material they have and
    // only the handles are coloured.
    const MeshRenderer* paint = body ? body->gameObject().GetComponent<MeshRenderer>() : nullptr;
    auto dress = [&car, paint, &rig](const std::string& door) {
        if (Transform* panel = car.Find(door + "/" + door + "Panel")) {
            auto* r = panel->gameObject().GetComponent<MeshRenderer>();
            if (r && paint) r->material = paint->material;
        }
        // A handle keeps its own material and takes just the rig's colour, unlike the panel, which
        // takes over the body's material.
        if (Transform* handle = car.Find(door + "/" + door + "Handle")) {
            auto* r = handle->gameObject().GetComponent<MeshRenderer>();
            if (r) r->material.color = rig.doorHandleColor;
        }
    };
    if (!paint) Debug::LogError("Car: no painted Body to paint its doors like");
    for (float side : {-1.0f, 1.0f}) {
        const std::string lr = side < 0 ? "Left" : "Right";
        place("DoorFront" + lr, OnSide(rig.frontHinge, side));
        place("DoorRear" + lr, OnSide(rig.rearHinge, side));
        dress("DoorFront" + lr);
        dress("DoorRear" + lr);
    }
    for (const Side& s : kSides) {
        const std::string seatName = s.seatName;
        place("Exit" + seatName, OnSide(rig.exitCheck, s.x));
        place("Seat" + seatName, OnSide(rig.seat, s.x));
        // Not mirrored: it is in the seat's frame, so an x other than 0 would shift both cameras
        // the same way.
        place("Seat" + seatName + "/CameraPivot" + seatName, rig.cameraPivot);
        if (Transform* v = place(std::string("DoorTrigger") + s.entryName,
                                 OnSide(rig.doorVolumeCenter, s.x))) {
            if (auto* box = v->gameObject().GetComponent<BoxCollider>()) {
                box->SetSize(rig.doorVolumeSize);
            }
        }
        // Matched by name, so the order of the assistant's entries does not matter here.
        for (const auto& entry : assistant->entryList) {
            if (entry->entryName != s.entryName) continue;
            // Closing is opening run backwards in the same time: with the defaults, 0 to 65
            // degrees in 0.5 s, then 65 to 0.
            entry->doorOpenCurve =
                AnimationCurve::EaseInOut(0, 0, rig.doorSeconds, rig.doorOpenAngle);
            entry->doorCloseCurve =
                AnimationCurve::EaseInOut(0, rig.doorOpenAngle, rig.doorSeconds, 0);
            for (VehicleEntrySeat& seat : entry->seatList) {
                // From standing at the door, over the sill and across into the seat (car space).
                seat.spline.controlPoints.clear();
                // The points were cleared first, or a second placing would append the path again.
                // On the left, the default first point {1.25, 0, 0.05} becomes {-1.25, 0, 0.05}.
                for (const Vector3& p : rig.seatPath) {
                    seat.spline.controlPoints.push_back(OnSide(p, s.x));
                }
                // Follows the last control point, so that the spline is made from the whole path.
                seat.spline.GenerateSplinePoints();
            }
        }
    }
    // The default hands lie at x -0.56 and -0.2, 0.18 m either side of the driver's seat at -0.38;
    // moving that seat sideways calls for moving them too.
    place("IKLeftHand", rig.leftHandOnWheel);
    place("IKRightHand", rig.rightHandOnWheel);
    place("TowPoint", rig.towPoint);
}

}  // namespace sawari
