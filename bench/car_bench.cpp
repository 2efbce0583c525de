// Cost of one driven car with its boarding assistant (ground and crash casts) and the vehicle
// camera following it, per physics step, and heap allocations per step after warm-up.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/VehicleCameraTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/packages/car/CarController.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/boarding/qvVehicleCamera.h"
#include "riding/boarding/qvVehicleRiderBase.h"

namespace sawari {
namespace {

// Sits and drives; the keys are scripted: full throttle round a circle (so the car stays on
// the ground however long the bench runs), or weaving on it, the steering swung between 15 %
// and 45 % every 1.5 s.
class BenchDriver final : public qvVehicleRiderBase {
public:
    bool weave = false;
    void Update() override {
        bool firstHalf = (Time::frameCount() / 90) % 2 == 0;
        Input::Script().SetAxis("Vertical", 1);
        Input::Script().SetAxis("Horizontal", weave ? (firstHalf ? 0.15f : 0.45f) : 0.3f);
    }
    bool IsRidingStateNone() const override { return false; }
    void ExitEntry(bool) override {}
    void ExitByRagdoll(const Damage&, const Vector3&, float) override {}
    void ChangeGear(bool) override {}
    void ChangeRidingDirection(bool) override {}
    void SetHeadTrackCamera(Camera*) override {}
    void ResetHeadTrackCamera() override {}
    void SetCharacterCamera(Camera*) override {}
    void ResetCharacterCamera() override {}
    void LockAllInput(bool) override {}
    GameObject* ThirdPersonCameraObject() const override { return nullptr; }
    void InitThirdPersonCamera() override {}
};

std::unique_ptr<Scene> MakeDrive(bool weave, VehicleCameraMode view) {
    auto scene = std::make_unique<Scene>();
    scene->MakeCurrent();
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    qvCarAssistant* car = nullptr;
    BenchDriver* driver = nullptr;
    {
        Scene::BuildScope build(*scene);
        CreateGroundPatch(*scene, "Asphalt", grounds.asphalt, {0, -0.5f, 0}, {3000, 1, 3000});
        scene->Instantiate(VehicleCameraTemplate());
        GameObject& root = scene->Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
        car = root.GetComponent<qvCarAssistant>();
        car->defaultCameraMode = view;
        driver = &scene->CreateObject("Driver").AddComponent<BenchDriver>();
        driver->isPlayer = true;
        driver->weave = weave;
    }
    scene->frameLength = Time::fixedDeltaTime();  // one physics step per frame
    scene->Simulate(0.5f);
    driver->vehicleAssistant = car;
    driver->vehicleEntry = car->entryList.front().get();
    driver->seatIndex = 0;
    car->EnterEntry(driver->vehicleEntry, driver);
    scene->Simulate(1.0f);
    car->EnterActionState(driver);
    scene->Simulate(6.0f);  // engine on, door shut, up to speed
    return scene;
}

// range(0): 0 circling, 1 weaving; range(1): the camera mode (1 inside, 2 outside, 3 orbit).
void BM_DrivenCar(benchmark::State& state) {
    auto scene = MakeDrive(state.range(0) == 1, static_cast<VehicleCameraMode>(state.range(1)));
    long long allocations = 0;
    long long steps = 0;
    for (auto _ : state) {
        long long before = AllocationCount();
        scene->Step();
        allocations += AllocationCount() - before;
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(steps);
    // Still driving at the end, not parked or upside down.
    auto* car = scene->FindObjectOfType<CarController>();
    state.counters["kmh"] = car ? car->speed() : 0;
}
BENCHMARK(BM_DrivenCar)
    ->Args({0, 2})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
