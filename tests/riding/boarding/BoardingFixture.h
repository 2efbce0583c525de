/*
 * Supplies a world and the helpers that take a rider through boarding and leaving step by step.
 * StartEnter() claims a seat, EnterActionState() makes it occupied, and Leave() calls ExitEntry()
 * and then ExitActionState() to free it. Calls from the vehicle side land in the rider's text log,
 * where tests look them up with Called(). SpawnCar() has to come first, because Entry() and the
 * boarding helpers work through the car pointer it sets.
 */
#pragma once
// A hatchback from the game's template on flat ground, scripted riders that board it the way
// the seated rider does (condition, enter, seated; condition, exit, outside), and the scene's
// vehicle camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/VehicleCameraTemplate.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/boarding/qvVehicleCamera.h"
#include "riding/boarding/qvVehicleRiderBase.h"
#include "support/TestWorld.h"

namespace sawari::test {

// Records what the vehicle side asks of it; leaving by ragdoll or at once ends its ride.
class ScriptedRider final : public qvVehicleRiderBase {
public:
    // Kept in call order. Called() compares whole strings, so rewording an entry here also means
    // changing the tests that look for it.
    std::vector<std::string> calls;
    // True while the rider is on foot: StartEnter() clears it once the car has accepted, and each
    // way out sets it again.
    bool ridingStateNone = true;
    Ref<GameObject> thirdPersonCamera;
    Camera* characterCamera = nullptr;
    Vector3 ragdollDirection{0, 0, 0};
    float ragdollForce = 0;

    bool IsRidingStateNone() const override { return ridingStateNone; }
    // Both forms leave on the spot; the flag changes only the text in the log, and no animation is
    // waited for.
    void ExitEntry(bool useAnimation) override {
        calls.push_back(useAnimation ? "ExitEntry animated" : "ExitEntry instant");
        Leave();
    }
    void ExitByRagdoll(const Damage& damage, const Vector3& direction, float force) override {
        calls.push_back(damage.activeRagdoll ? "ExitByRagdoll limp" : "ExitByRagdoll");
        ragdollDirection = direction;
        ragdollForce = force;
        // Unlike Leave(), this path does not call the two exit steps itself: Interrupt() tells the
        // car that the ride was cut short and leaves the seat to it.
        if (vehicleAssistant) vehicleAssistant->Interrupt(this);
        ridingStateNone = true;
    }
    void ChangeGear(bool up) override { calls.push_back(up ? "GearUp" : "GearDown"); }
    void ChangeRidingDirection(bool forward) override {
        calls.push_back(forward ? "Forward" : "Backward");
    }
    void SetHeadTrackCamera(Camera*) override { calls.push_back("SetHeadTrackCamera"); }
    void ResetHeadTrackCamera() override { calls.push_back("ResetHeadTrackCamera"); }
    void SetCharacterCamera(Camera* c) override { characterCamera = c; }
    void ResetCharacterCamera() override { characterCamera = nullptr; }
    void LockAllInput(bool lock) override { calls.push_back(lock ? "LockAllInput" : "Unlock"); }
    GameObject* ThirdPersonCameraObject() const override { return thirdPersonCamera.get(); }
    void InitThirdPersonCamera() override { calls.push_back("InitThirdPersonCamera"); }

    bool Called(const std::string& c) const {
        for (const std::string& s : calls) {
            if (s == c) return true;
        }
        return false;
    }
    // The exit steps need both the car and the entry; with either one null the rider is just
    // marked as on foot. The two pointers and the seat index keep their values afterwards. The
    // seat passed is 0, so this suits riders in the first seat of an entry.
    void Leave() {
        if (vehicleAssistant && vehicleEntry) {
            vehicleAssistant->ExitEntry(vehicleEntry, this, 0);
            vehicleAssistant->ExitActionState(vehicleEntry, this);
        }
        ridingStateNone = true;
    }
};

class BoardingTest : public ::testing::Test {
protected:
    BoardingTest() { world.CreateGround(400); }

    // The pointers follow the last car spawned, so after a second call the helpers work on the new
    // one.
    qvCarAssistant& SpawnCar(const Vector3& at = {0, 0.02f, 0}) {
        carObject = &world.scene().Instantiate(CarTemplate(), at, Quat::identity);
        car = carObject->GetComponent<qvCarAssistant>();
        world.Simulate(1.0f);  // settled on its springs, triggers bound
        return *car;
    }
    GameObject& SpawnVehicleCamera() { return world.scene().Instantiate(VehicleCameraTemplate()); }
    ScriptedRider& SpawnRider(const std::string& name, bool player, const Vector3& at) {
        GameObject& g = world.Create(name);
        g.SetLayer(GameLayer::Player);
        g.SetTag("Player");
        g.transform().SetPosition(at);
        auto& capsule = g.AddComponent<CapsuleCollider>();
        // A capsule 1.8 m high centred at 0.9 m reaches from 0 to 1.8 m, so `at` is where the feet
        // stand.
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetHeight(1.8f);
        capsule.SetRadius(0.3f);
        auto& body = g.AddComponent<Rigidbody>();
        // Kinematic, so the rider stays where it was put while the world is simulated.
        body.isKinematic = true;
        auto& rider = g.AddComponent<ScriptedRider>();
        rider.isPlayer = player;
        // The rider's own collider list is what the car goes by when it switches collisions off; a
        // collider left out of it would go on hitting the car.
        rider.colliders.emplace_back(&capsule);
        return rider;
    }
    // Null if the car has no entry of that name. "FrontLeft" is asked for with the seat "Driver"
    // and any other name with "Passenger"; the seat index found is dropped.
    qvVehicleEntry* Entry(const std::string& name) const {
        qvVehicleEntry* entry = nullptr;
        int seat = -1;
        VehicleEntryExtension::GetEntry(car->entryList, name,
                                        name == "FrontLeft" ? "Driver" : "Passenger", entry, seat);
        return entry;
    }
    // The seated rider's road in: asked, entering, then seated after the enter animation.
    bool StartEnter(ScriptedRider& rider, qvVehicleEntry* entry, int seat = 0) {
        // Filled in before the car is asked, and left as they are on a refusal, so a refused rider
        // still points at the car and the entry it wanted.
        rider.vehicleAssistant = car;
        rider.vehicleEntry = entry;
        rider.seatIndex = seat;
        if (!car->EnterEntryCondition()) return false;
        if (!car->EnterEntry(entry, &rider)) return false;
        // Cleared only after both questions have been answered with yes, so a refused rider still
        // counts as on foot.
        rider.ridingStateNone = false;
        return true;
    }
    bool GetIn(ScriptedRider& rider, qvVehicleEntry* entry, int seat = 0) {
        if (!StartEnter(rider, entry, seat)) return false;
        // Stands in for the time of the enter animation. The seat stays in Enter throughout and
        // becomes Occupied with the call that follows.
        world.Simulate(1.0f);
        car->EnterActionState(&rider);
        return true;
    }
    // Refused (and still seated) or out.
    bool TryGetOut(ScriptedRider& rider) {
        if (!car->ExitEntryCondition()) return false;
        rider.Leave();
        return true;
    }
    // Looks at the first seat of the entry only, and needs an entry name that exists.
    VehicleSeatState SeatState(const std::string& entry) const {
        return Entry(entry)->seatList[0].seatState;
    }

    TestWorld world;
    // Plain pointers into the scene: they do not notice when the car is destroyed, so a test that
    // outlives the car has to hold a Ref.
    GameObject* carObject = nullptr;
    qvCarAssistant* car = nullptr;
};

}  // namespace sawari::test
