#include "game/sandboxes/ShowcaseScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "game/GameContent.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/HumanoidFigure.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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

}  // namespace

void RegisterShowcaseComponents(ComponentRegistry& registry) {
    registry.Register<ShowcaseWalker>("ShowcaseWalker")
        .Field("walkSpeed", &ShowcaseWalker::walkSpeed, "m/s")
        .Field("sprintSpeed", &ShowcaseWalker::sprintSpeed, "m/s")
        .Reference("view", &ShowcaseWalker::view, "Transform");
    registry.Register<ShowcaseOrbit>("ShowcaseOrbit")
        .Reference("target", &ShowcaseOrbit::target, "Transform")
        .Field("distance", &ShowcaseOrbit::distance, "m")
        .Field("yaw", &ShowcaseOrbit::yaw, "degrees")
        .Field("pitch", &ShowcaseOrbit::pitch, "degrees")
        .Field("stickDegreesPerSecond", &ShowcaseOrbit::stickDegreesPerSecond, "degrees/s");
    registry.Register<ShowcaseHud>("ShowcaseHud")
        .Reference("readout", &ShowcaseHud::readout, "Text")
        .Reference("dial", &ShowcaseHud::dial, "Image")
        .Reference("needle", &ShowcaseHud::needle, "Transform")
        .Reference("walker", &ShowcaseHud::walker, "ShowcaseWalker")
        .Reference("brake", &ShowcaseHud::brake, "LensFlare")
        .Reference("slider", &ShowcaseHud::slider, "Slider")
        .Reference("lamp", &ShowcaseHud::lamp, "Light");
}

void BuildShowcaseScene(Scene& scene) {
    Scene::BuildScope build(scene);
    GameContent content;
    SceneLoadResult loaded = content.loader.Load(scene, kShowcaseSceneFile);
    if (!loaded.ok()) Debug::LogError("Showcase: ", loaded.Report());

    // What is made in code: the pin's pixels, the rider's grips and pegs, the button's palette.
    if (GameObject* panel = scene.Find("Message panel")) {
        Transform* icon = panel->transform().Find("Marker icon");
        if (Image* image = icon ? icon->gameObject().GetComponent<Image>() : nullptr) {
            image->sprite = MarkerIcon();
        }
    }
    GameObject* bike = scene.Find("Motorcycle");
    Transform* rider = bike ? bike->transform().Find("Rider") : nullptr;
    if (Animator* ik = rider ? rider->gameObject().GetComponent<Animator>() : nullptr) {
        const struct {
            AvatarIKGoal goal;
            Vector3 local;
        } goals[] = {{AvatarIKGoal::LeftHand, {-0.32f, 1.1f, 0.48f}},
                     {AvatarIKGoal::RightHand, {0.32f, 1.1f, 0.48f}},
                     {AvatarIKGoal::LeftFoot, {-0.22f, 0.35f, -0.05f}},
                     {AvatarIKGoal::RightFoot, {0.22f, 0.35f, -0.05f}}};
        for (const auto& g : goals) {
            ik->SetIKPosition(g.goal, bike->transform().TransformPoint(g.local));
            ik->SetIKPositionWeight(g.goal, 1);
        }
    }
    GameObject* player = scene.Find("Player");
    Button* button = scene.FindObjectOfType<Button>(true);
    if (!player || !button) return;
    struct Recolour {
        Ref<Renderer> target;
        int next = 0;
    };
    auto recolour = std::make_shared<Recolour>();
    recolour->target = player->GetComponent<HumanoidFigure>();
    static const Color palette[] = {{0.2f, 0.6f, 0.9f, 1},
                                    {0.95f, 0.8f, 0.2f, 1},
                                    {0.6f, 0.3f, 0.8f, 1},
                                    {0.9f, 0.2f, 0.2f, 1}};
    button->onClick.AddListener([recolour] {
        if (Renderer* r = recolour->target.get()) {
            r->material.color = palette[recolour->next++ % 4];
        }
    });
}

}  // namespace sawari
