#include "game/sandboxes/ShowcaseScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/HumanoidFigure.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {

// Walks on the XZ plane with the movement axes, relative to the camera's heading.
class ShowcaseWalker final : public Behaviour {
public:
    float walkSpeed = 4.0f;    // m/s
    float sprintSpeed = 9.0f;  // m/s with LeftShift
    Ref<Transform> view;
    float speed = 0;  // m/s this frame

    void Update() override {
        Vector3 input(Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical"));
        if (glm::length(input) > 1) input = glm::normalize(input);
        float yaw = view ? view->eulerAngles().y : 0.0f;
        Vector3 move = Quat::Euler({0, yaw, 0}) * input;
        float v = Input::GetKey("LeftShift") || Input::GetButton("RB") ? sprintSpeed : walkSpeed;
        Vector3 step = move * v * Time::deltaTime();
        transform().SetPosition(transform().position() + step);
        speed = Time::deltaTime() > 0 ? glm::length(step) / Time::deltaTime() : 0;
        if (glm::length(move) > 0.01f) transform().SetRotation(Quat::LookRotation(move, Vec3::up));
    }
};

// Orbits a target: the mouse with its right button held, or the right stick, turn it; the
// wheel zooms.
class ShowcaseOrbit final : public Behaviour {
public:
    Ref<Transform> target;
    float distance = 9;         // m
    float yaw = 0, pitch = 20;  // degrees
    float stickDegreesPerSecond = 120;

    void LateUpdate() override {
        float mouse = Input::GetKey("Mouse1") ? 3.0f : 0.0f;  // degrees per axis unit
        yaw += Input::GetAxis("Mouse X") * mouse +
               Input::GetAxis("RightAnalogHorizontal") * stickDegreesPerSecond * Time::deltaTime();
        pitch -= Input::GetAxis("Mouse Y") * mouse +
                 Input::GetAxis("RightAnalogVertical") * stickDegreesPerSecond * Time::deltaTime();
        pitch = Mathf::Clamp(pitch, 5.0f, 80.0f);
        distance = Mathf::Clamp(distance - Input::GetAxis("Mouse ScrollWheel") * 20, 3.0f, 30.0f);
        Vector3 centre = target ? target->position() + Vector3(0, 1, 0) : Vec3::zero;
        Quaternion q = Quat::Euler({pitch, yaw, 0});
        transform().SetPosition(centre - q * Vec3::forward * distance);
        transform().SetRotation(q);
    }
};

// Keeps the HUD lines, the dial and the brake light in step with the input.
class ShowcaseHud final : public Behaviour {
public:
    Ref<Text> readout;
    Ref<Image> dial;
    Ref<Transform> needle;
    Ref<ShowcaseWalker> walker;
    Ref<LensFlare> brake;
    Ref<Slider> slider;
    Ref<Light> lamp;

    void Update() override {
        float speedKmh = walker ? walker->speed * 3.6f : 0;
        if (dial) dial->fillAmount = Mathf::Clamp01(speedKmh / 40.0f);
        if (needle) needle->SetLocalEulerAngles({0, 0, 120 - 240 * Mathf::Clamp01(speedKmh / 40)});
        if (brake) brake->brightness = Input::GetAxis("Vertical") < -0.1f ? 1.5f : 0.0f;
        if (lamp && slider) lamp->intensity = slider->value() * 3;
        if (!readout) return;
        char line[256];
        std::snprintf(line, sizeof line,
                      "गति  Speed %d km/h\nHorizontal %.2f  Vertical %.2f\nMouse X %.2f  Y %.2f  "
                      "Wheel %.2f\nLeft stick %.2f %.2f  Tilt %.2f %.2f",
                      static_cast<int>(speedKmh), Input::GetAxis("Horizontal"),
                      Input::GetAxis("Vertical"), Input::GetAxis("Mouse X"),
                      Input::GetAxis("Mouse Y"), Input::GetAxis("Mouse ScrollWheel"),
                      Input::GetAxis("LeftAnalogHorizontal"), Input::GetAxis("LeftAnalogVertical"),
                      Input::acceleration().x, Input::acceleration().y);
        readout->text = line;
    }
};

GameObject& Solid(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, const Vector3& at,
                  const Color& color) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetPosition(at);
    g.AddComponent<MeshFilter>(std::move(mesh));
    g.AddComponent<MeshRenderer>().material.color = color;
    return g;
}

RectTransform& Place(GameObject& g, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rt = g.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

// A map pin drawn from pixels (white, to be tinted): a ring with a hole, pointing down.
std::shared_ptr<Sprite> MarkerIcon() {
    constexpr int kSize = 48;
    std::vector<uint8_t> px(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;  // 0 at the top
            const float d = std::hypot(u, v - 0.38f);
            // Inside the head (less its hole) or the tip's triangle below it.
            float inside = std::clamp((0.34f - d) * kSize, 0.0f, 1.0f) *
                           std::clamp((d - 0.13f) * kSize, 0.0f, 1.0f);
            if (v > 0.38f && v < 0.97f) {
                const float halfWidth = 0.3f * (0.97f - v) / 0.59f;
                inside =
                    std::max(inside, std::clamp((halfWidth - std::fabs(u)) * kSize, 0.0f, 1.0f) *
                                         std::clamp((d - 0.13f) * kSize, 0.0f, 1.0f));
            }
            px[(static_cast<size_t>(y) * kSize + x) * 4 + 3] =
                static_cast<uint8_t>(std::lround(inside * 255));
        }
    }
    return Sprite::FromPixels(kSize, kSize, std::move(px));
}

GameObject& UiChild(Scene& scene, const char* name, Transform& parent) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetParent(&parent, false);
    return g;
}

void BuildWorld(Scene& scene, GameObject& player) {
    Solid(scene, "Ground", Meshes::Plane(120, 120), {0, 0, 0}, {0.42f, 0.55f, 0.30f, 1})
        .GetComponent<MeshRenderer>()
        ->castShadows = false;
    Solid(scene, "Road", Meshes::Box({6, 0.02f, 120}), {0, 0.01f, 0}, {0.25f, 0.25f, 0.27f, 1});
    const Color walls[] = {{0.85f, 0.72f, 0.55f, 1},
                           {0.9f, 0.55f, 0.4f, 1},
                           {0.7f, 0.75f, 0.85f, 1},
                           {0.95f, 0.9f, 0.7f, 1}};
    for (int i = 0; i < 8; ++i) {
        float z = -28.0f + 8.0f * static_cast<float>(i);
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        float h = 3.0f + static_cast<float>(i % 3) * 2.0f;
        Solid(scene, "House", Meshes::Box({5, h, 6}), {side * 8, h / 2, z}, walls[i % 4]);
        Solid(scene, "Tree trunk", Meshes::Cylinder(0.25f, 2.5f), {-side * 5, 1.25f, z + 3},
              {0.45f, 0.3f, 0.2f, 1});
        Solid(scene, "Tree top", Meshes::Sphere(1.4f), {-side * 5, 3.3f, z + 3},
              {0.2f, 0.5f, 0.2f, 1});
    }
    player.AddComponent<Animator>();
    player.AddComponent<HumanoidFigure>().material.color = {0.9f, 0.2f, 0.2f, 1};

    // A parked motorcycle with a rider whose hands hold the grips and feet rest on the pegs.
    GameObject& bike = scene.CreateObject("Motorcycle");
    bike.transform().SetPosition({-2.5f, 0, 6});
    bike.transform().SetEulerAngles({0, 30, 0});
    auto part = [&](const char* name, std::shared_ptr<Mesh> mesh, Vector3 at, Vector3 euler,
                    Color color) {
        GameObject& g = Solid(scene, name, std::move(mesh), Vec3::zero, color);
        g.transform().SetParent(&bike.transform(), false);
        g.transform().SetLocalPosition(at);
        g.transform().SetLocalEulerAngles(euler);
    };
    const Color tyre{0.08f, 0.08f, 0.08f, 1};
    part("Front wheel", Meshes::Cylinder(0.33f, 0.12f), {0, 0.33f, 0.7f}, {0, 0, 90}, tyre);
    part("Rear wheel", Meshes::Cylinder(0.33f, 0.14f), {0, 0.33f, -0.7f}, {0, 0, 90}, tyre);
    part("Tank", Meshes::Box({0.3f, 0.25f, 0.9f}), {0, 0.8f, 0.1f}, {0, 0, 0},
         {0.6f, 0.05f, 0.05f, 1});
    part("Seat", Meshes::Box({0.28f, 0.1f, 0.6f}), {0, 0.82f, -0.45f}, {0, 0, 0}, tyre);
    part("Fork", Meshes::Box({0.08f, 0.8f, 0.08f}), {0, 0.72f, 0.62f}, {-20, 0, 0},
         {0.7f, 0.7f, 0.7f, 1});
    part("Handlebar", Meshes::Box({0.7f, 0.04f, 0.04f}), {0, 1.1f, 0.48f}, {0, 0, 0},
         {0.7f, 0.7f, 0.7f, 1});
    GameObject& rider = scene.CreateObject("Rider");
    rider.transform().SetParent(&bike.transform(), false);
    rider.transform().SetLocalPosition({0, -0.05f, -0.45f});
    Animator& ik = rider.AddComponent<Animator>();
    rider.AddComponent<HumanoidFigure>().material.color = {0.9f, 0.9f, 0.85f, 1};
    const struct {
        AvatarIKGoal goal;
        Vector3 local;
    } goals[] = {{AvatarIKGoal::LeftHand, {-0.32f, 1.1f, 0.48f}},
                 {AvatarIKGoal::RightHand, {0.32f, 1.1f, 0.48f}},
                 {AvatarIKGoal::LeftFoot, {-0.22f, 0.35f, -0.05f}},
                 {AvatarIKGoal::RightFoot, {0.22f, 0.35f, -0.05f}}};
    for (const auto& g : goals) {
        ik.SetIKPosition(g.goal, bike.transform().TransformPoint(g.local));
        ik.SetIKPositionWeight(g.goal, 1);
    }

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    Light& s = sun.AddComponent<Light>();
    s.type = LightType::Directional;
    s.color = {1, 0.96f, 0.88f, 1};
    s.shadows = true;

    // A parked car: spot head lights ahead, brake lights glowing when braking.
    GameObject& car =
        Solid(scene, "Car", Meshes::Box({1.8f, 1.2f, 4}), {3, 0.6f, 8}, {0.15f, 0.3f, 0.75f, 1});
    for (float x : {-0.6f, 0.6f}) {
        GameObject& head = scene.CreateObject("Head light");
        head.transform().SetParent(&car.transform(), false);
        head.transform().SetLocalPosition({x, 0.1f, 2.05f});
        head.transform().SetLocalEulerAngles({10, 0, 0});
        Light& l = head.AddComponent<Light>();
        l.type = LightType::Spot;
        l.range = 18;
        l.spotAngle = 50;
        l.intensity = 2;
        l.color = {1, 0.95f, 0.8f, 1};
        head.AddComponent<LensFlare>().color = {1, 0.95f, 0.8f, 1};
        GameObject& brake = scene.CreateObject("Brake light");
        brake.transform().SetParent(&car.transform(), false);
        brake.transform().SetLocalPosition({x, 0.1f, -2.05f});
        LensFlare& f = brake.AddComponent<LensFlare>();
        f.color = {1, 0.1f, 0.05f, 1};
        f.brightness = 0;
        f.size = 0.4f;
    }

    GameObject& chimney =
        Solid(scene, "Chimney", Meshes::Cylinder(0.4f, 2), {-8, 8, -4}, {0.5f, 0.5f, 0.5f, 1});
    GameObject& smoke = scene.CreateObject("Smoke");
    smoke.transform().SetParent(&chimney.transform(), false);
    smoke.transform().SetLocalPosition({0, 1.1f, 0});
    smoke.transform().SetLocalEulerAngles({-90, 0, 0});
    ParticleSystem& ps = smoke.AddComponent<ParticleSystem>();
    ps.main.startSpeed = MinMaxCurve(1.5f);
    ps.main.startLifetime = MinMaxCurve(3.0f);
    ps.main.startSize = MinMaxCurve(0.8f);
    ps.main.startColor = {0.8f, 0.8f, 0.8f, 0.5f};
    ps.main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps.emission.rateOverTimeMultiplier = 12;
    ps.shape.angle = 12;
    ps.shape.radius = 0.2f;
    ps.overLifetime.enabled = true;
    ps.overLifetime.endSizeMultiplier = 3;
    ps.overLifetime.endColorMultiplier = {1, 1, 1, 0};
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    Scene::BuildScope build(scene);
    GameObject& player = scene.CreateObject("Player");
    player.SetTag("Player");
    BuildWorld(scene, player);

    GameObject& lampPost =
        Solid(scene, "Lamp post", Meshes::Cylinder(0.1f, 4), {-3, 2, 4}, {0.2f, 0.2f, 0.2f, 1});
    GameObject& bulb = scene.CreateObject("Lamp");
    bulb.transform().SetParent(&lampPost.transform(), false);
    bulb.transform().SetLocalPosition({0, 2.2f, 0});
    Light& lamp = bulb.AddComponent<Light>();
    lamp.type = LightType::Point;
    lamp.color = {1, 0.8f, 0.45f, 1};
    lamp.range = 9;
    bulb.AddComponent<LensFlare>().color = {1, 0.85f, 0.5f, 1};

    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().farClipPlane = 400;
    ShowcaseOrbit& orbit = cam.AddComponent<ShowcaseOrbit>();
    orbit.target = &player.transform();
    ShowcaseWalker& walker = player.AddComponent<ShowcaseWalker>();
    walker.view = &cam.transform();

    // HUD.
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& banner = UiChild(scene, "Message panel", canvas.transform());
    Place(banner, {0.5f, 1}, {0, -20}, {760, 56});
    banner.AddComponent<Image>().color = {0, 0, 0, 0.55f};
    GameObject& message = UiChild(scene, "Message", banner.transform());
    Place(message, {0.5f, 0.5f}, {0, 0}, {740, 50});
    Text& mt = message.AddComponent<Text>();
    mt.text = "अपनी नई कार घर ले जाएं  Take Your New Car To Home";
    mt.fontSize = 28;
    mt.alignment = TextAnchor::MiddleCenter;

    GameObject& icon = UiChild(scene, "Marker icon", banner.transform());
    Place(icon, {0, 0.5f}, {8, 0}, {36, 36});
    Image& iconImage = icon.AddComponent<Image>();
    iconImage.sprite = MarkerIcon();
    iconImage.color = {1, 0.75f, 0.25f, 1};

    GameObject& info = UiChild(scene, "Readout", canvas.transform());
    Place(info, {0, 0}, {16, 16}, {520, 120});
    Text& readout = info.AddComponent<Text>();
    readout.fontSize = 18;
    readout.alignment = TextAnchor::LowerLeft;

    GameObject& dialBack = UiChild(scene, "Dial", canvas.transform());
    Place(dialBack, {1, 0}, {-24, 24}, {150, 150});
    dialBack.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    GameObject& dialFill = UiChild(scene, "Dial fill", dialBack.transform());
    Place(dialFill, {0.5f, 0.5f}, {0, 0}, {130, 130});
    Image& fill = dialFill.AddComponent<Image>();
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.color = {0.2f, 0.8f, 0.3f, 0.8f};
    fill.raycastTarget = false;
    GameObject& needle = UiChild(scene, "Needle", dialBack.transform());
    RectTransform& nr = Place(needle, {0.5f, 0.5f}, {0, 0}, {6, 62});
    nr.pivot = {0.5f, 0};
    needle.AddComponent<Image>().color = {1, 0.3f, 0.2f, 1};

    GameObject& button = UiChild(scene, "Colour button", canvas.transform());
    Place(button, {1, 1}, {-20, -96}, {260, 48});
    button.AddComponent<Image>().color = {0.15f, 0.35f, 0.6f, 0.9f};
    Button& b = button.AddComponent<Button>();
    GameObject& label = UiChild(scene, "Label", button.transform());
    Place(label, {0.5f, 0.5f}, {0, 0}, {250, 44});
    Text& lt = label.AddComponent<Text>();
    lt.text = "रंग बदलें  Change Colour";
    lt.fontSize = 22;
    lt.alignment = TextAnchor::MiddleCenter;
    struct Recolour {
        Ref<Renderer> target;
        int next = 0;
    };
    auto recolour = std::make_shared<Recolour>();
    recolour->target = player.GetComponent<HumanoidFigure>();
    static const Color palette[] = {{0.2f, 0.6f, 0.9f, 1},
                                    {0.95f, 0.8f, 0.2f, 1},
                                    {0.6f, 0.3f, 0.8f, 1},
                                    {0.9f, 0.2f, 0.2f, 1}};
    b.onClick.AddListener([recolour] {
        if (Renderer* r = recolour->target.get()) {
            r->material.color = palette[recolour->next++ % 4];
        }
    });

    GameObject& sliderObj = UiChild(scene, "Lamp slider", canvas.transform());
    Place(sliderObj, {1, 1}, {-20, -160}, {260, 28});
    Slider& slider = sliderObj.AddComponent<Slider>();
    slider.SetValueWithoutNotify(0.5f);
    GameObject& hint = UiChild(scene, "Hint", canvas.transform());
    Place(hint, {1, 1}, {-20, -196}, {260, 28});
    Text& ht = hint.AddComponent<Text>();
    ht.text = "F1 मदद  Help";
    ht.fontSize = 18;
    ht.alignment = TextAnchor::MiddleRight;

    ShowcaseHud& hud = canvas.AddComponent<ShowcaseHud>();
    hud.readout = &readout;
    hud.dial = &fill;
    hud.needle = &needle.transform();
    hud.walker = &walker;
    hud.slider = &slider;
    hud.lamp = &lamp;
    for (LensFlare* f : scene.FindObjectsOfType<LensFlare>(true)) {
        if (f->gameObject().name() == "Brake light") hud.brake = f;
    }
}

}  // namespace sawari
