/*
 * Shows animation clips on humanoid figures next to a motorcycle prop. BuildHumanoidSandbox makes
 * one controller from the list of names and gives it to a performer, then gives an extended copy
 * to two rows of figures that each repeat one state. The performer steps through a timed list,
 * writes the animator's parameters, and in its IK pass ties hands and feet to points on the prop.
 * Its steps and its prop must be set before the first Update. The camera follows in LateUpdate,
 * once the performer has moved.
 */
#include "game/sandboxes/HumanoidSandbox.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/characters/HumanoidTemplate.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
// Each name is passed to the library to add a state, so a performer's step has to use one listed
// here.
const char* const kMotions[] = {
    "idle",
    "Locomotion",
    "Crouch",
    "jump",
    "fall",
    "land",
    "Riding",
    "Acceptcall",
    "handshake",
    "cutanim",
    "GetOnMotorcycle_L_Near",
    "GetOnMotorcycle_R_Near",
    "GetOnMotorcycle_L_Far",
    "GetOnMotorcycle_R_Far",
    "GetOffMotorcycle_L",
    "GetOffMotorcycle_R",
    "GetOnMotorcycle_Dummy",
    "GetOffMotorcycle_Dummy",
    // The arms' clips of the upper-body layer, shown here over a standing figure.
    "WeakAttack",
    "StrongAttack",
    "Block",
    "DrawMelee",
    "HideMelee",
    "DrawFirearm",
    "HideFirearm",
    "Aim",
    "Shoot",
    "Reload",
    "HitRecoil",
};

AnimatorController DemoController() {
    AnimatorController c;
    // Performer writes these parameters by name, so a rename has to be made in both places.
    c.AddFloat("InputMagnitude");
    c.AddFloat("InputHorizontal");
    c.AddFloat("InputVertical");
    AnimatorLayer& base = c.AddLayer("Base Layer");
    for (const char* m : kMotions) AnimationLibrary::Shared().AddState(base, m);
    base.defaultState = "idle";
    return c;
}

GameObject& Solid(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, Vector3 at,
                  Color color, Transform* parent = nullptr) {
    GameObject& g = scene.CreateObject(name, parent);
    g.transform().SetLocalPosition(at);
    g.AddComponent<MeshFilter>(std::move(mesh));
    g.AddComponent<MeshRenderer>().material.color = color;
    return g;
}

// A motorcycle-sized prop: seat top 0.8 m up, grips and pegs where a rider reaches them.
struct Bike {
    // The pointers refer to transforms of scene objects; copying a Bike copies the pointers, not
    // the prop.
    Transform* root;
    Transform *leftGrip, *rightGrip, *leftPeg, *rightPeg;
};
Bike BuildBike(Scene& scene, const Vector3& at) {
    GameObject& bike = scene.CreateObject("Motorcycle");
    bike.transform().SetPosition(at);
    Transform* t = &bike.transform();
    const Color tyre{0.08f, 0.08f, 0.08f, 1}, metal{0.7f, 0.7f, 0.72f, 1};
    auto wheel = [&](float z) {
        GameObject& w =
            Solid(scene, "Wheel", Meshes::Cylinder(0.32f, 0.12f), {0, 0.32f, z}, tyre, t);
        // Rolls the cylinder's axis from upright to sideways, as an axle. Its centre is 0.32 m up,
        // equal to the radius, so the wheel touches the ground.
        w.transform().SetLocalEulerAngles({0, 0, 90});
    };
    wheel(0.72f);
    wheel(-0.72f);
    // The top is at 0.75 + 0.1 / 2 = 0.8 m, the height PlacePoint uses for the seat; change both
    // together.
    Solid(scene, "Seat", Meshes::Box({0.28f, 0.1f, 0.62f}), {0, 0.75f, -0.05f}, tyre, t);
    Solid(scene, "Tank", Meshes::Box({0.3f, 0.24f, 0.5f}), {0, 0.8f, 0.45f}, {0.1f, 0.35f, 0.7f, 1},
          t);
    Solid(scene, "Frame", Meshes::Box({0.16f, 0.22f, 1.1f}), {0, 0.52f, 0.05f}, metal, t);
    GameObject& fork =
        Solid(scene, "Fork", Meshes::Box({0.07f, 0.75f, 0.07f}), {0, 0.7f, 0.68f}, metal, t);
    fork.transform().SetLocalEulerAngles({-22, 0, 0});
    Solid(scene, "Handlebar", Meshes::Box({0.72f, 0.035f, 0.035f}), {0, 1.06f, 0.55f}, metal, t);
    auto point = [&](const char* name, Vector3 p) {
        GameObject& g = scene.CreateObject(name, t);
        g.transform().SetLocalPosition(p);
        return &g.transform();
    };
    Bike b{t, point("GripL", {-0.3f, 1.06f, 0.55f}), point("GripR", {0.3f, 1.06f, 0.55f}),
           point("PegL", {-0.2f, 0.36f, 0.05f}), point("PegR", {0.2f, 0.36f, 0.05f})};
    Solid(scene, "PegLShape", Meshes::Box({0.12f, 0.03f, 0.03f}), {-0.2f, 0.33f, 0.05f}, metal, t);
    Solid(scene, "PegRShape", Meshes::Box({0.12f, 0.03f, 0.03f}), {0.2f, 0.33f, 0.05f}, metal, t);
    return b;
}

// Plays the motions in turn, placing the figure where each begins (a rider's matching would).
class Performer final : public Behaviour {
public:
    struct Step {
        const char* state;
        // Must be above zero, as Update divides by it.
        float seconds;
        int place;  // 0 stay, 1 left ground point, 2 seat, 3 right ground point, 4 far right
    };
    std::vector<Step> steps;
    Bike bike{};
    size_t index = 0;
    float elapsed = 0;
    bool started = false;

    Vector3 PlacePoint(int place) const {
        Vector3 seat = bike.root->TransformPoint({0, 0.8f, -0.1f});
        if (place == 2) return seat;
        if (place == 1) return bike.root->TransformPoint({-0.5f, 0, -0.1f});
        if (place == 3) return bike.root->TransformPoint({0.5f, 0, -0.1f});
        // A far mount starts a step further back: its clip walks 0.25 m forward.
        return bike.root->TransformPoint({0.5f, 0, -0.35f});
    }
    void Begin() {
        const Step& s = steps[index];
        // With place 0 the figure carries on from where the last step left it. Any other place
        // also turns it to face the way the motorcycle does.
        if (s.place) {
            transform().SetPosition(PlacePoint(s.place));
            transform().SetRotation(bike.root->rotation());
        }
        // The first state starts at once, since there is no earlier pose to blend from; later ones
        // fade in over 0.25 s.
        GetComponent<Animator>()->CrossFadeInFixedTime(s.state, started ? 0.25f : 0);
        started = true;
        elapsed = 0;
    }
    void Update() override {
        if (!started) Begin();
        elapsed += Time::deltaTime();
        Animator& a = *GetComponent<Animator>();
        const Step& s = steps[index];
        std::string_view state = s.state;
        float k = elapsed / s.seconds;
        // Speeds up evenly and is capped at 1.5 from k = 0.83, so a 5 s step spends about its last
        // 0.8 s at the cap.
        if (state == "Locomotion") a.SetFloat("InputMagnitude", std::fmin(1.5f, k * 1.8f));
        if (state == "Crouch") a.SetFloat("InputMagnitude", k < 0.4f ? 0 : 0.5f);
        if (state == "Riding") {
            a.SetFloat("InputHorizontal", std::sin(k * 2 * Mathf::PI));
            // Scaled to stay within 0 to 1: it starts at 0.5, peaks at 1 when k = 1/6 and drops to
            // 0 when k = 0.5.
            a.SetFloat("InputVertical", std::sin(k * Mathf::PI * 3) * 0.5f + 0.5f);
        }
        if (elapsed >= s.seconds) {
            // Wraps round to the first step. Begin may move the figure and sets elapsed to 0, so
            // time past the end of the step is dropped.
            index = (index + 1) % steps.size();
            Begin();
        }
    }
    // Hands on the grips and feet on the pegs while riding; otherwise the head follows the
    // camera.
    void OnAnimatorIK(int) override {
        Animator& a = *GetComponent<Animator>();
        // During the cross-fade in or out the weights stay 0, so the limbs follow the clips until
        // the figure has settled on the seat.
        bool riding = a.GetCurrentAnimatorStateInfo(0).IsName("Riding") && !a.IsInTransition(0);
        struct {
            AvatarIKGoal goal;
            Transform* target;
        } goals[] = {{AvatarIKGoal::LeftHand, bike.leftGrip},
                     {AvatarIKGoal::RightHand, bike.rightGrip},
                     {AvatarIKGoal::LeftFoot, bike.leftPeg},
                     {AvatarIKGoal::RightFoot, bike.rightPeg}};
        for (const auto& g : goals) {
            a.SetIKPosition(g.goal, g.target->position());
            a.SetIKPositionWeight(g.goal, riding ? 1 : 0);
        }
        // Only idle counts, so the head does not turn to the camera while, say, walking.
        bool onFoot = a.GetCurrentAnimatorStateInfo(0).IsName("idle");
        if (Camera* cam = scene().FindObjectOfType<Camera>()) {
            a.SetLookAtPosition(cam->transform().position());
        }
        a.SetLookAtWeight(onFoot ? 1 : 0);
    }
};

// Keeps the performer in view from the front left.
class FollowView final : public Behaviour {
public:
    Ref<Transform> target;
    Vector3 offset{-2.4f, 1.5f, 3.4f};  // m from the target's feet
    void LateUpdate() override {
        if (!target) return;
        Vector3 feet = target->position();
        // Dropping the height keeps the view level when the figure jumps or sits on the seat.
        feet.y = 0;
        Vector3 look = feet + Vector3(0, 0.9f, 0);
        // The offset is in world axes, so the camera does not swing round when the figure turns.
        transform().SetPosition(feet + offset);
        transform().SetRotation(Quat::LookRotation(look - transform().position()));
    }
};

// Replays a clip that does not loop, so a row figure keeps showing it.
class Replay final : public Behaviour {
public:
    void Update() override {
        Animator& a = *GetComponent<Animator>();
        // Normalized time is 1 at the end of the clip, so the last pose is held for another 0.3 of
        // its length: a 2 s clip restarts after 2.6 s.
        if (a.GetCurrentAnimatorStateInfo(0).normalizedTime > 1.3f)
            a.Play(a.GetCurrentStateName(0), 0, 0);
    }
};
}  // namespace

void BuildHumanoidSandbox(Scene& scene) {
    Scene::BuildScope build(scene);
    Solid(scene, "Ground", Meshes::Plane(60, 60), {0, 0, 0}, {0.45f, 0.55f, 0.35f, 1})
        .GetComponent<MeshRenderer>()
        ->castShadows = false;
    GameObject& sun = scene.CreateObject("Sun");
    // A yaw of 150 sends the light towards -z, onto the fronts of figures that face +z.
    sun.transform().SetEulerAngles({50, 150, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = true;

    Bike bike = BuildBike(scene, {1.2f, 0, 0});
    const AnimatorController controller = DemoController();
    GameObject& performer = scene.Instantiate(HumanoidTemplate());
    performer.transform().SetPosition({-1, 0, 0});
    Animator& animator = *performer.GetComponent<Animator>();
    animator.SetController(controller);
    animator.applyRootMotion = true;
    Performer& p = performer.AddComponent<Performer>();
    p.bike = bike;
    // One round takes 38.5 s. The order matters: each mount is followed by Riding on the seat, and
    // each dismount starts from the seat.
    p.steps = {{"idle", 3, 0},
               {"Locomotion", 5, 0},
               {"Crouch", 4, 0},
               {"jump", 0.6f, 0},
               {"fall", 1.0f, 0},
               {"land", 0.8f, 0},
               {"GetOnMotorcycle_L_Near", 2.0f, 1},
               {"Riding", 6, 2},
               {"GetOffMotorcycle_L", 1.8f, 2},
               {"GetOnMotorcycle_R_Far", 2.6f, 4},
               {"Riding", 2, 2},
               {"GetOffMotorcycle_R", 1.8f, 2},
               {"Acceptcall", 3, 1},
               {"handshake", 2.5f, 0},
               {"cutanim", 1.2f, 0},
               {"cutanim", 1.2f, 0}};

    // The row: one figure per clip, facing the camera.
    const char* row[] = {"idle", "walk", "run",        "sprint",    "Crouch", "jump",
                         "fall", "land", "Acceptcall", "handshake", "cutanim"};
    // A copy, so the three states added here exist for the rows and not for the performer.
    AnimatorController rowController = controller;
    for (const char* m : {"walk", "run", "sprint"}) {
        AnimationLibrary::Shared().AddState(rowController.layers[0], m);
    }
    HumanoidLook look;
    look.shirt = {0.9f, 0.85f, 0.75f, 1};
    // Behind it, the fighting clips.
    const char* armsRow[] = {"WeakAttack",  "StrongAttack", "Block", "DrawMelee", "HideMelee",
                             "DrawFirearm", "Aim",          "Shoot", "Reload",    "HitRecoil"};
    std::vector<std::pair<const char*, Vector3>> figures;
    int i = 0;
    // Eleven figures 1.5 m apart run from -7.5 to 7.5, centred on x = 0; the ten behind run from
    // -6.75 to 6.75.
    for (const char* name : row) figures.push_back({name, {-7.5f + 1.5f * i++, 0, -4}});
    i = 0;
    for (const char* name : armsRow) figures.push_back({name, {-6.75f + 1.5f * i++, 0, -6}});
    for (auto [name, at] : figures) {
        GameObject& g = scene.Instantiate(HumanoidTemplate(look));
        // ReportHumanoidSandbox looks for "Humanoid", so the row figures get another name to keep
        // them from being found in the performer's place.
        g.SetName(std::string("Row ") + name);
        g.transform().SetPosition(at);
        Animator& a = *g.GetComponent<Animator>();
        a.SetController(rowController);
        a.Play(name, 0, 0);
        if (std::string_view(name) == "Crouch") a.SetFloat("InputMagnitude", 0.5f);
        g.AddComponent<Replay>();
    }

    GameObject& cam = scene.CreateObject("Camera");
    cam.AddComponent<Camera>().fieldOfView = 55;
    cam.AddComponent<FollowView>().target = &performer.transform();
}

void ReportHumanoidSandbox(Scene& scene, int seconds) {
    GameObject* g = scene.Find("Humanoid");
    Animator* a = g ? g->GetComponent<Animator>() : nullptr;
    if (!a) return;
    Vector3 p = g->transform().position();
    std::printf("t=%2ds  %-24s at (%.2f, %.2f, %.2f)\n", seconds, a->GetCurrentStateName(0).c_str(),
                p.x, p.y, p.z);
}

}  // namespace sawari
