// Cost of one driven car with its boarding assistant (ground and crash casts) and the vehicle
// camera following it, per physics step, and heap allocations per step after warm-up.
#include <benchmark/benchmark.h>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "MallocCounter.h"
#include "game/content/SharedPrefabs.h"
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

// `count` cars circling 40 m apart, each with its own driver; the first is the player's, with
// the vehicle camera outside.
struct Drives {
    std::unique_ptr<Scene> scene;
    std::vector<qvCarAssistant*> cars;
};

Drives MakeDrives(int count) {
    Drives d;
    d.scene = std::make_unique<Scene>();
    Scene& scene = *d.scene;
    scene.MakeCurrent();
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    std::vector<BenchDriver*> drivers;
    {
        Scene::BuildScope build(scene);
        CreateGroundPatch(scene, "Asphalt", grounds.asphalt, {0, -0.5f, 0}, {3000, 1, 3000});
        scene.Instantiate(VehicleCameraTemplate());
        for (int i = 0; i < count; ++i) {
            Vector3 at{static_cast<float>(i % 10) * 40.0f, 0.02f,
                       static_cast<float>(i / 10) * 40.0f};
            GameObject& root = scene.Instantiate(CarTemplate(), at, Quat::identity);
            auto* car = root.GetComponent<qvCarAssistant>();
            car->defaultCameraMode = VehicleCameraMode::Outside;
            d.cars.push_back(car);
            auto* driver = &scene.CreateObject("Driver").AddComponent<BenchDriver>();
            driver->isPlayer = i == 0;
            drivers.push_back(driver);
        }
    }
    scene.frameLength = Time::fixedDeltaTime();  // one physics step per frame
    scene.Simulate(0.5f);
    for (int i = 0; i < count; ++i) {
        BenchDriver* driver = drivers[static_cast<size_t>(i)];
        qvCarAssistant* car = d.cars[static_cast<size_t>(i)];
        driver->vehicleAssistant = car;
        driver->vehicleEntry = car->entryList.front().get();
        driver->seatIndex = 0;
        car->EnterEntry(driver->vehicleEntry, driver);
    }
    scene.Simulate(1.0f);
    for (int i = 0; i < count; ++i)
        d.cars[static_cast<size_t>(i)]->EnterActionState(drivers[static_cast<size_t>(i)]);
    scene.Simulate(6.0f);  // engines on, doors shut, up to speed
    return d;
}

// A fixed number of steps with callgrind collecting only inside Scene::Step (see
// scripts/bench_car_ir.sh); mallocs_per_step counts every malloc, Bullet's included.
void BM_CarStepInstructions(benchmark::State& state) {
    Drives d = MakeDrives(static_cast<int>(state.range(0)));
    long long steps = 0, mallocs = 0;
    for (auto _ : state) {
        long long before = MallocCount();
        CALLGRIND_TOGGLE_COLLECT;
        d.scene->Step();
        CALLGRIND_TOGGLE_COLLECT;
        mallocs += MallocCount() - before;
        ++steps;
    }
    if (RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "collected cars=%lld steps=%lld\n",
                     static_cast<long long>(state.range(0)), steps);
    }
    state.counters["mallocs_per_step"] = static_cast<double>(mallocs) / static_cast<double>(steps);
    double kmh = 0;
    for (qvCarAssistant* car : d.cars) kmh += car->speed * 3.6f;
    state.counters["mean_kmh"] = kmh / static_cast<double>(d.cars.size());
}
BENCHMARK(BM_CarStepInstructions)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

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
