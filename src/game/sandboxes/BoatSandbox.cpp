#include "game/sandboxes/BoatSandbox.h"

#include "game/content/SharedPrefabs.h"
#include "game/sandboxes/ChaseCamera.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/vehicles/BoatTemplate.h"
#include "game/world/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/packages/ocean/Ocean.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "watercraft/BoatController.h"
#include "watercraft/ExampleScene.h"

namespace sawari {

namespace {

constexpr float kFloorLevel = -12;      // m: the sea floor
constexpr float kSandbarLevel = -1.5f;  // m: the top of the sandbar, deep enough to cross
constexpr Vector3 kSandbarCenter{-35, 0, 45};
constexpr Vector3 kSandbarSize{30, 0, 24};  // m, x and z
constexpr float kThrottleTilt = 0.6f;       // g of forward tilt: full keyboard tilt
constexpr float kSteerTilt = 0.5f;          // g of roll while turning
constexpr float kStraightSeconds = 3;       // before the first turn
constexpr float kLatestSinking = 45;        // s: when a crate sinks if no eight was driven

// Tilts the device (through the scripted input; a window's own devices win) to drive a figure
// of eight: a full turn right, a full turn left, and again. When the first eight closes one
// crate sinks.
class ScriptedHelm final : public Behaviour {
public:
    Ref<BoatController> boat;
    Ref<Boyancy> crate;  // the one that sinks

    void Update() override {
        if (!boat) return;
        float yaw = boat->transform().eulerAngles().y;
        if (started_) turned_ += Mathf::DeltaAngle(lastYaw_, yaw);
        lastYaw_ = yaw;
        started_ = true;
        float steer = 0;
        if (Time::time() >= kStraightSeconds) {
            if (right_ && turned_ >= 360) right_ = false;
            if (!right_ && turned_ <= 0) {
                right_ = true;
                SinkCrate();
            }
            steer = right_ ? kSteerTilt : -kSteerTilt;
        } else {
            turned_ = 0;
        }
        if (Time::time() >= kLatestSinking) SinkCrate();
        Input::Script().SetAcceleration({steer, -1 - kThrottleTilt, 0});
    }

private:
    void SinkCrate() {
        if (crate && !crate->sink) {
            crate->Sink(true);
            std::printf("a crate sinks\n");
            std::fflush(stdout);
        }
    }
    float lastYaw_ = 0;
    float turned_ = 0;  // degrees, right positive, since the first turn began
    bool started_ = false;
    bool right_ = true;
};

bool OnSandbar(float x, float z) {
    return std::fabs(x - kSandbarCenter.x) < kSandbarSize.x / 2 &&
           std::fabs(z - kSandbarCenter.z) < kSandbarSize.z / 2;
}

void StaticBox(Scene& scene, const std::string& name, const Vector3& center, const Vector3& size) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetPosition(center);
    g.AddComponent<BoxCollider>().SetSize(size);
}

// A labelled button in the top right corner, `row` buttons down.
Button& MenuButton(Scene& scene, Transform& canvas, const char* name, const char* label, int row) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetParent(&canvas, false);
    RectTransform& rt = g.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
    rt.anchoredPosition = {-20, -20.0f - 60.0f * static_cast<float>(row)};
    rt.sizeDelta = {240, 48};
    g.AddComponent<Image>().color = {0.1f, 0.25f, 0.45f, 0.85f};
    GameObject& text = scene.CreateObject("Label");
    text.transform().SetParent(&g.transform(), false);
    RectTransform& tr = text.AddComponent<RectTransform>();
    tr.sizeDelta = {230, 44};
    Text& t = text.AddComponent<Text>();
    t.text = label;
    t.fontSize = 22;
    t.alignment = TextAnchor::MiddleCenter;
    return g.AddComponent<Button>();
}

// The boat scene's menu: take the present tilt as level, and leave.
void BuildMenu(Scene& scene, BoatController& boat) {
    GameObject& canvas = scene.CreateObject("Menu");
    canvas.AddComponent<Canvas>();
    auto& menu = canvas.AddComponent<ExampleScene>();
    Ref<BoatController> driven = &boat;
    MenuButton(scene, canvas.transform(), "Level", "समतल करें  Level", 0)
        .onClick.AddListener([driven] {
            if (driven) driven->initPosition();
        });
    MenuButton(scene, canvas.transform(), "Quit", "बाहर निकलें  Quit", 1)
        .onClick.AddListener(&menu, &ExampleScene::quit);
}

}  // namespace

void BuildBoatSandbox(Scene& scene) {
    Scene::BuildScope build(scene);
    StaticBox(scene, "SeaFloor", {0, kFloorLevel - 0.5f, 0}, {1000, 1, 1000});
    float sandbarHeight = kSandbarLevel - kFloorLevel;
    StaticBox(scene, "Sandbar",
              {kSandbarCenter.x, kFloorLevel + sandbarHeight / 2, kSandbarCenter.z},
              {kSandbarSize.x, sandbarHeight, kSandbarSize.z});

    GameObject& boatObject = scene.Instantiate(BoatTemplate(), {0, 0, 0}, Quat::identity);
    Ref<Boyancy> sinking;
    const Vector3 crates[] = {{6, 0, 14}, {-5, 0, 22}, {12, 0, -8}, {-14, 0, 4}, {3, 0, 34}};
    for (const Vector3& at : crates) {
        GameObject& crate = scene.Instantiate(CrateTemplate(), at, Quat::Euler(0, at.x * 7, 0));
        if (!sinking) sinking = crate.GetComponent<Boyancy>();
    }
    auto& helm = scene.CreateObject("Helm").AddComponent<ScriptedHelm>();
    helm.boat = boatObject.GetComponent<BoatController>();
    helm.crate = sinking;
    BuildMenu(scene, *helm.boat);

    SandboxStage stage = AddSunAndChaseCamera(scene, boatObject.transform(), 40);
    // The far water fogs into a sky of the fog's own colour.
    stage.camera.backgroundColor = scene.System<RenderSystem>().fogColor;
    stage.chase.distance = 9;
    stage.chase.height = 3.5f;
    stage.chase.lookHeight = 0.5f;
    stage.camera.transform().SetPosition({0, 3.5f, -9});

    // After the camera, so the grid follows where it has just moved.
    GameObject& sea = scene.CreateObject("Ocean");
    sea.SetLayer(GameLayer::Water);
    auto& ocean = sea.AddComponent<Ocean>();
    ocean.seabed = [](float x, float z) { return OnSandbar(x, z) ? kSandbarLevel : kFloorLevel; };
}

void ReportBoatSandbox(Scene& scene, int seconds) {
    auto* boat = scene.FindObjectOfType<BoatController>();
    Ocean* ocean = Ocean::Instance(scene);
    if (!boat || !ocean || !boat->m_rigidbody) return;
    const Transform& t = boat->transform();
    // The buoyancy samples lie on the hull's bottom.
    Vector3 bottom = t.TransformPoint({0, boat->ypos, 0});
    float draft = ocean->GetWaterHeight(bottom.x, bottom.z) - bottom.y;
    Vector3 v = boat->m_rigidbody->velocity();
    std::printf("%2ds  speed %5.1f km/h  heading %3.0f deg  draft %.2f m", seconds,
                Vec3::Magnitude({v.x, 0, v.z}) * 3.6f, t.eulerAngles().y, draft);
    for (Boyancy* b : scene.FindObjectsOfType<Boyancy>()) {
        if (!b->sink) continue;
        Vector3 p = b->transform().position();
        std::printf("  sinking crate %.1f m under", ocean->GetWaterHeight(p.x, p.z) - p.y);
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace sawari
