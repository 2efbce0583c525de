#include "game/sandboxes/CarSandbox.h"

#include <cstdio>
#include <iterator>

#include "game/CarTemplate.h"
#include "game/MotorcycleTemplate.h"
#include "game/sandboxes/ChaseCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/onscreen/DrivingControls.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "riding/boarding/qvCarAssistant.h"

namespace sawari {

namespace {

// One stretch of the drive, held until `until` seconds; the pedal is the "Vertical" axis.
struct DriveSegment {
    float until;  // s
    float steer;  // -1..1
    float pedal;  // -1..1: down brakes, and held at a stop reverses
};

// Away, a long right-hand loop, brake to a stop, back up, and off again.
constexpr DriveSegment kDrive[] = {
    {10, 0, 1}, {22, 0.35f, 0.6f}, {27, 0, -1}, {31, 0, -1}, {33, 0, 0}, {40, -0.2f, 1},
};

// Hands the car to the player's keys without anyone boarding, once the car's assistant has
// parked it at its start.
class AutoDrive final : public Behaviour {
public:
    Ref<qvCarAssistant> assistant;
    void Start() override {
        if (assistant) assistant->SetVehicleController(nullptr, true, true);
    }
};

// Presses the keys a driver would; a window's real devices take precedence over it.
class ScriptedDriver final : public Behaviour {
public:
    void Update() override {
        float t = Time::time();
        const DriveSegment* s = &kDrive[std::size(kDrive) - 1];
        for (const DriveSegment& d : kDrive) {
            if (t < d.until) {
                s = &d;
                break;
            }
        }
        Input::Script().SetAxis("Horizontal", s->steer);
        Input::Script().SetAxis("Vertical", s->pedal);
    }
};

}  // namespace

void BuildCarSandbox(Scene& scene) {
    Scene::BuildScope build(scene);
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    CreateGroundPatch(scene, "Asphalt", grounds.asphalt, {0, -0.5f, 0}, {1200, 1, 1200});
    GameObject& root = scene.Instantiate(CarTemplate(), {0, 0.05f, 0}, Quat::identity);
    GameObject& driver = scene.CreateObject("Driver");
    driver.AddComponent<AutoDrive>().assistant = root.GetComponent<qvCarAssistant>();
    driver.AddComponent<ScriptedDriver>();

    ChaseCamera& chase = AddSunAndChaseCamera(scene, root.transform()).chase;
    chase.distance = 7;
    chase.height = 2.8f;
    // Drag the stick and hold the pedals with the mouse, as on a phone.
    CreateDrivingControls(scene);
}

void ReportCarSandbox(Scene& scene, int seconds) {
    auto* car = scene.FindObjectOfType<CarController>();
    if (!car) return;
    std::printf("%2ds  speed %6.1f km/h  gear %2d  rpm %5.0f\n", seconds, car->speed(),
                car->currentGear(), car->engineRPM());
    std::fflush(stdout);
}

}  // namespace sawari
