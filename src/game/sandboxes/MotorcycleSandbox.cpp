#include "game/sandboxes/MotorcycleSandbox.h"

#include <cstdio>
#include <iterator>

#include "game/content/SharedPrefabs.h"
#include "game/sandboxes/ChaseCamera.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "riding/motorcycle/qvJumpForce.h"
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
        riderState = MotorcycleRiderState::Riding;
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
    void ExitEntry(bool) override { riderState = MotorcycleRiderState::OnFoot; }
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

// Loose crates beside the spot where the ride jumps, for its gust to blow away.
void AddCrates(Scene& scene) {
    const Vector3 jumpSpot{86, 0, 57};
    const Vector3 offsets[] = {{-2, 0, 3},  {1, 0, 3.5f},  {3.5f, 0, 2.5f},
                               {-2, 0, -3}, {1, 0, -3.5f}, {3.5f, 0, -2.5f}};
    auto mesh = Meshes::Box({0.6f, 0.6f, 0.6f});
    for (const Vector3& o : offsets) {
        GameObject& crate = scene.CreateObject("Crate");
        crate.transform().SetPosition(jumpSpot + o + Vector3{0, 0.3f, 0});
        crate.AddComponent<MeshFilter>(mesh);
        crate.AddComponent<MeshRenderer>().material.color = {0.62f, 0.45f, 0.25f, 1};
        crate.AddComponent<BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
        crate.AddComponent<Rigidbody>().mass = 15;
        crate.AddComponent<qvJumpForceTarget>();
    }
}

void Build(Scene& scene, bool dusk) {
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

    AddCrates(scene);

    SandboxStage stage = AddSunAndChaseCamera(scene, bike.transform(), dusk ? 6.0f : 50.0f);
    Light& light = stage.sun;
    Camera& camera = stage.camera;
    if (dusk) {
        // The sun just above the horizon: a low orange light, a dark blue sky and fog, so the
        // head light's cone and the flares read.
        light.color = {1.0f, 0.55f, 0.3f, 1};
        light.intensity = 0.35f;
        camera.backgroundColor = {0.1f, 0.12f, 0.22f, 1};
        RenderSystem& render = scene.System<RenderSystem>();
        render.ambientColor = {0.1f, 0.1f, 0.16f, 1};
        render.fogColor = {0.1f, 0.12f, 0.22f, 1};
    }
}
}  // namespace

void BuildMotorcycleSandbox(Scene& scene) {
    Build(scene, false);
}

void BuildMotorcycleDuskSandbox(Scene& scene) {
    Build(scene, true);
}

void ReportMotorcycleSandbox(Scene& scene, int seconds) {
    auto* vc = scene.FindObjectOfType<qvMotorcycle>();
    if (!vc) return;
    const char* gear = vc->gear > 0 ? "D" : vc->gear < 0 ? "R" : "N";
    Vector3 at = vc->transform().position();
    std::printf("%2ds  speed %5.1f km/h  gear %s  rpm %5.0f  at (%.0f, %.0f)\n", seconds,
                vc->maxSpeed.current, gear, vc->engineRPM.current, at.x, at.z);
    std::fflush(stdout);
}

}  // namespace sawari
