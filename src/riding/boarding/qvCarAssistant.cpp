/*
 * Ties boarding to a drivable car. Taking a driving seat starts the engine, frees the body and
 * hands over control; leaving takes this back and starts a wait for the car to come to rest. The
 * physics step measures speed through the base class and then tests for a crash, while the frame
 * update holds the brakes on an idle car, throws riders out of an overturned one and reports gear
 * changes. Much of it depends on carController, which is dropped when the car dies, so later steps
 * test it first.
 */
#include "riding/boarding/qvCarAssistant.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/boarding/qvVehicleCamera.h"
#include "riding/boarding/qvVehicleRiderBase.h"

namespace sawari {

// Asking may run the ground cast that the base class put off in its physics step; the distance
// limit is inclusive.
bool qvCarAssistant::IsGrounded() const {
    const qvTarnBoxCast& ground = MeasuredGround();
    return ground.isDetected && ground.distance <= minGroundDistance;
}

// The assistant becomes available here only if a CarController is found on the object.
void qvCarAssistant::Awake() {
    qvVehicleAssistant::Awake();
    carController = GetComponent<CarController>();
    if (carController) SetIsAvailable(true);
}

// Records the mass that later hand-overs restore, then parks the car. With a null rider no entry
// is found, so the engine is shut down only if all seats are empty.
void qvCarAssistant::Start() {
    qvVehicleAssistant::Start();
    if (!IsAvailable() || !carController) return;
    if (rb) originMass = rb->mass;
    originCarUseDamage = carController->useDamage;
    carController->canControl = false;
    SetVehicleController(nullptr, false, false);
}

bool qvCarAssistant::EnterEntryCondition() {
    return IsAvailable() && currentHealth() > 0 && !entryList.empty() && !IsOverturned();
}

// Too much speed refuses the exit before the ground is looked at. A car killed through its health
// has lost its controller, so the speed limit no longer applies and isDead() lets riders out even
// in the air.
bool qvCarAssistant::ExitEntryCondition() {
    if (carController && speed > maxExitVehicleSpeed) {
        if (debugMode) {
            Debug::LogWarning("[Tarn-CarRider]The current speed exeeds the maxGetOffVehicleSpeed");
        }
        return false;
    }
    return IsGrounded() || isDead();
}

// The base call rejects a null rider, so rider can be used after it. The link to this car is set
// only once the seat is granted.
bool qvCarAssistant::EnterEntry(qvVehicleEntry* entry, qvVehicleRiderBase* rider) {
    if (!qvVehicleAssistant::EnterEntry(entry, rider)) return false;
    rider->vehicleAssistant = this;
    return true;
}

// Runs when the rider has sat down. EnterEntry already put the rider in the seat, which is how
// SetVehicleController finds the entry; the seat turns Occupied before OnStartAction, so listeners
// see it taken.
void qvCarAssistant::EnterActionState(qvVehicleRiderBase* rider) {
    if (!rider) return;
    SetIsOnAction(true);
    SetVehicleController(rider, true, false);
    if (rider->isPlayer) {
        isPlayerOnBoard = true;
        SetVehicleCameraController(rider, true);
    }
    SetEntry(rider->vehicleEntry, rider, VehicleSeatState::Occupied);
    OnStartAction.Invoke();
}

void qvCarAssistant::ShutDown() {
    if (carController->engineRunning()) carController->KillEngine();
    SetVehicleRigidbody(false, false);
}

// Once the car has stopped, restores its mass and freezes the body if useFreeze is set. A wait
// already under way is kept rather than doubled.
void qvCarAssistant::StartRestWait() {
    if (CarSettings::autoReset || Running(WaitUntilStabledCoroutine)) return;
    WaitUntilStabledCoroutine = StartCoroutine(WaitUntilStabled([this] {
        if (rb) rb->mass = originMass;
        SetVehicleRigidbody(false, useFreeze);
    }));
}

void qvCarAssistant::SetVehicleController(qvVehicleRiderBase* rider, bool enable, bool autoDrive) {
    CarController* car = carController.get();
    if (!car) return;
    qvVehicleEntry* entry = VehicleEntryExtension::GetRiderEntry(entryList, rider);
    if (enable) {
        // A wait left from the last exit would freeze the body under the new driver when useFreeze
        // is set. The handle is cleared here because a stopped routine does not reach the line
        // that clears it.
        if (Running(WaitUntilStabledCoroutine)) StopCoroutine(WaitUntilStabledCoroutine);
        WaitUntilStabledCoroutine = {};
        if (rb) rb->mass = originMass;
        if (autoDrive || (entry && entry->canDrive)) {
            car->canControl = true;
            if (!car->engineRunning()) car->StartEngine();
            SetVehicleRigidbody(static_cast<bool>(rb), true);
            // Taking the current gear as known keeps ReportGear from announcing a change the
            // driver did not make.
            lastGear = car->currentGear();
            if (autoDrive) SetIsOnAction(true);
        }
        return;
    }
    speed = 0;
    bool shutDown = false;
    if (autoDrive) {
        car->canControl = false;
        shutDown = true;
    } else if (entry && entry->canDrive) {
        if (rider && rider->isPlayer) car->canControl = false;
        shutDown = true;
    } else {
        // A passenger leaving, or a call without a rider, stops the engine only when all seats are
        // None. During ExitEntry the leaving passenger's seat is still Exit, so the engine runs
        // on.
        shutDown = VehicleEntryExtension::IsAllSeatsEmpty(entryList);
    }
    if (shutDown) {
        ShutDown();
        if (autoDrive) SetIsOnAction(false);
    }
    StartRestWait();
}

// Enabling works for a player only and gives up if no vehicle camera is found. Disabling restores
// the player's own camera, then switches off the vehicle camera for whichever rider was passed and
// forgets it, so the next enabling searches again.
void qvCarAssistant::SetVehicleCameraController(qvVehicleRiderBase* rider, bool enable) {
    if (enable) {
        if (!rider || !rider->isPlayer) return;
        if (!vehicleCamera && !FindVehicleCamera()) return;
        if (rb) rb->interpolation = RigidbodyInterpolation::Interpolate;
        VehicleEntrySeat* seat = rider->Seat();
        vehicleCamera->SetMainTarget(tr.get(), defaultCameraMode,
                                     seat ? seat->cameraPivot.get() : nullptr, outsidePivot.get(),
                                     insideModeData, outsideModeData, orbitModeData);
        vehicleCamera->gameObject().SetActive(true);
        if (GameObject* thirdPerson = rider->ThirdPersonCameraObject()) {
            thirdPerson->SetActive(false);
            rider->InitThirdPersonCamera();
        }
        if (vehicleMainCamera) {
            rider->SetHeadTrackCamera(vehicleMainCamera.get());
            rider->SetCharacterCamera(vehicleMainCamera.get());
        }
        return;
    }
    if (rider && rider->isPlayer) {
        if (rb) rb->interpolation = RigidbodyInterpolation::None;
        if (GameObject* thirdPerson = rider->ThirdPersonCameraObject())
            thirdPerson->SetActive(true);
        if (vehicleMainCamera) {
            rider->ResetHeadTrackCamera();
            rider->ResetCharacterCamera();
        }
    }
    if (vehicleCamera) {
        vehicleCamera->SetMainTarget(nullptr, VehicleCameraMode::None, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
        vehicleCamera->gameObject().SetActive(false);
        vehicleCamera.reset();
    }
}

void qvCarAssistant::OnReceiveDamage(const Damage& damage) {
    // The base class deals with the riders first, while carController is still set; only then are
    // the wheels disabled and the controller destroyed.
    qvVehicleAssistant::OnReceiveDamage(damage);
    if (!useHealth || !isDead() || !carController) return;
    for (const Ref<WheelCollider>& wheel : carController->wheelColliders) {
        if (wheel) wheel->SetEnabled(false);
    }
    scene().Destroy(*carController);
    carController.reset();
}

void qvCarAssistant::FixedUpdate() {
    qvVehicleAssistant::FixedUpdate();
    if (!IsAvailable() || !IsOnAction()) return;
    // The cast answers only a crash fast enough to throw the driver: slower, nobody reads it.
    if (!useCrashRagdoll || speed < crashVelocity.origin) return;
    crashCaster.Cast(*tr, tr->forward(), tr->rotation(), tr->lossyScale(), obstacleLayerMask,
                     QueryTriggerInteraction::Ignore, this);
    if (!crashCaster.isDetected) return;
    crashVelocity.current = speed;
    // An origin of 0 would divide by zero, so the ratio is 0 then.
    float ratio = crashVelocity.origin == 0 ? 0.0f : std::min(speed / crashVelocity.origin, 1.0f);
    if (crashDamageByVelocity) {
        crashDamage.damageValue =
            static_cast<int>(static_cast<float>(crashDamage.damageValue) * ratio);
    }
    float force = crashForceByVelocity ? ratio * crashRagdollForce : crashRagdollForce;
    Transform* struck = crashCaster.hit.collider ? &crashCaster.hit.collider->transform() : nullptr;
    crashDamage.sender = struck ? &struck->gameObject() : nullptr;
    crashDamage.activeRagdoll = true;
    // Up and out over the bonnet, whichever way the car faces (a pitch about the world's X
    // axis would tip a car heading east sideways, and positive angles point down).
    Vector3 direction = Quat::AngleAxis(-upwardAngle, tr->right()) * tr->forward();
    // With the car level and upwardAngle at 30, the direction is about 0.87 forward and 0.5 up.
    // The call also zeroes speed, so the crash test stays quiet until speed is measured again.
    ApplyRagdollForce(crashDamage, ragdollMass, direction, force);
}

// Needs a carController; Update checks that. A player hears of each change as a shift up or down.
// Another driver going from 1 to -1 gets ChangeRidingDirection(false), and from 1 to 2
// ChangeGear(true). The gear is remembered even without a driver, so a later one is not told of
// old changes.
void qvCarAssistant::ReportGear() {
    int gear = carController->currentGear();
    if (gear == lastGear) return;
    if (qvVehicleRiderBase* driver = VehicleEntryExtension::GetDriver(entryList)) {
        if (driver->isPlayer) {
            driver->ChangeGear(gear > lastGear);
        } else if ((gear < 0) != (lastGear < 0)) {
            driver->ChangeRidingDirection(gear >= 0);
        } else {
            driver->ChangeGear(gear > lastGear);
        }
    }
    lastGear = gear;
}

void qvCarAssistant::Update() {
    qvVehicleAssistant::Update();
    if (!IsAvailable()) return;
    CarController* car = carController.get();
    if (!IsOnAction()) {
        if (car) {
            // Written again each frame, so a car without action stays braked.
            car->brakeInput = 1;
            car->handbrakeInput = 1;
        }
        return;
    }
    if (IsOverturned() && useOverturnedRagdoll) {
        float maxSpeed = car ? car->maxspeed : 0.0f;
        float ratio = maxSpeed == 0 ? 0.0f : std::min(speed / maxSpeed, 1.0f);
        if (overturnedDamageByVelocity) {
            overturnedDamage.damageValue =
                static_cast<int>(static_cast<float>(overturnedDamage.damageValue) * ratio);
        }
        // At speed 10 with maxspeed 40 the ratio is 0.25, and a force of 10 becomes 2.5. Without a
        // controller the ratio is 0.
        float force =
            overturnedForceByVelocity ? ratio * overturnedRagdollForce : overturnedRagdollForce;
        overturnedDamage.sender = &gameObject();
        overturnedDamage.activeRagdoll = true;
        ApplyRagdollForce(overturnedDamage, ragdollMass, Vec3::up, force);
    }
    if (car) ReportGear();
}

}  // namespace sawari
