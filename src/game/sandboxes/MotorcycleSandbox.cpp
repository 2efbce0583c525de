#include "game/sandboxes/MotorcycleSandbox.h"

#include <cstdio>
#include <iterator>

#include "game/MotorcycleTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

namespace {

// One stretch of the ride: held until `until` seconds.
struct RideSegment {
    float until;     // s
    float steer;     // -1..1
    float throttle;  // -1..1
    bool boost;      // "LeftShift"
    bool jump;       // tap "LeftControl" once at the start of the segment
};

// Accelerate, lean through a bend, boost, brake to a stop, back up, ride off and jump, then
// circle for as long as the run lasts (the last segment is held).
constexpr RideSegment kRide[] = {
    {5, 0, 1, false, false},      {8, 0.15f, 1, false, false}, {12, 0, 1, true, false},
    {14.5f, 0, -1, false, false}, {16, 0, -1, false, false},   {18, 0, 1, false, false},
    {20, 0, 1, false, true},      {21, 0.3f, 1, false, false},
};

// Sits on the machine from the start and feeds it the ride above, as a rider would: the stick
// every physics step, the buttons through the real bindings.
class ScriptedRider final : public qvMotorcycleRider {
public:
    Ref<qvMotorcycleInput> bike;

    void Start() override {
        riderState = kRidingState;
        if (bike && bike->vc) bike->vc->EnterActionState(this);
    }
    void Update() override {
        const RideSegment& s = Current();
        Input::Script().SetKey("LeftShift", s.boost);
        if (s.jump && &s != lastJump_) {
            Input::Script().TapKey("LeftControl");
            lastJump_ = &s;
        }
    }
    void FixedUpdate() override {
        const RideSegment& s = Current();
        if (bike) bike->MoveInput({s.steer, 0, s.throttle});
    }
    void ExitEntry(bool) override { riderState = 0; }
    void ExitActionState(bool) override {}

private:
    const RideSegment& Current() const {
        float t = Time::time();
        for (const RideSegment& s : kRide) {
            if (t < s.until) return s;
        }
        return kRide[std::size(kRide) - 1];
    }
    const RideSegment* lastJump_ = nullptr;
};

// Follows the machine from behind and above, turning with it.
class ChaseCamera final : public Behaviour {
public:
    Ref<Transform> target;
    float distance = 6;   // m behind
    float height = 2.5f;  // m above

    void LateUpdate() override {
        if (!target) return;
        Vector3 back = target->forward();
        back.y = 0;
        back = Vec3::Normalize(back);
        Vector3 eye = target->position() - back * distance + Vector3{0, height, 0};
        transform().SetPosition(eye);
        transform().SetRotation(
            Quat::LookRotation(target->position() + Vector3{0, 0.8f, 0} - eye, Vec3::up));
    }
};

}  // namespace

void BuildMotorcycleSandbox(Scene& scene) {
    Scene::BuildScope build(scene);
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    // Asphalt with a grass strip across the road 100 m ahead; the tops are level. The ride
    // ends circling about 200 m out, well inside the 1 km square.
    CreateGroundPatch(scene, "Asphalt", grounds.asphalt, {0, -0.5f, -200}, {1000, 1, 600});
    CreateGroundPatch(scene, "Grass", grounds.grass, {0, -0.5f, 120}, {1000, 1, 40},
                      {0.25f, 0.55f, 0.2f, 1});
    CreateGroundPatch(scene, "Asphalt", grounds.asphalt, {0, -0.5f, 320}, {1000, 1, 360});
    GameObject& bike =
        scene.Instantiate(MotorcycleTemplate(grounds.data), {0, 0.05f, 0}, Quat::identity);
    auto& rider = scene.CreateObject("Rider").AddComponent<ScriptedRider>();
    rider.bike = bike.GetComponent<qvMotorcycleInput>();

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = true;
    GameObject& eye = scene.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    eye.AddComponent<ChaseCamera>().target = &bike.transform();
}

void ReportMotorcycleSandbox(Scene& scene, int seconds) {
    auto* vc = scene.FindObjectOfType<qvMotorcycle>();
    if (!vc) return;
    const char* gear = vc->gear > 0 ? "D" : vc->gear < 0 ? "R" : "N";
    std::printf("%2ds  speed %5.1f km/h  gear %s  rpm %5.0f\n", seconds, vc->maxSpeed.current, gear,
                vc->engineRPM.current);
    std::fflush(stdout);
}

}  // namespace sawari
