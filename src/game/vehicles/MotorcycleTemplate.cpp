#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/MotorcycleHitFeedback.h"

#include "game/vehicles/DialFace.h"

#include <utility>
#include "game/content/GameContent.h"
#include "game/vehicles/MotorcycleEffects.h"
#include "game/vehicles/MotorcycleRiding.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "riding/effects/qvParticleEmitter.h"
#include "riding/effects/qvSkidmark.h"
#include "riding/effects/qvSkidmarkManager.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/motorcycle/qvRearAxle.h"
#include "riding/motorcycle/qvShockAbsorber.h"
#include "riding/motorcycle/qvSpeedometer.h"

namespace sawari {

namespace {

GameObject& Child(Scene& scene, const std::string& name, Transform& parent, const Vector3& at) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    g.SetLayer(GameLayer::Vehicle);
    return g;
}

// The engine's sounds are made by code; the prefab holds their sources.
void GiveEngineSounds(GameObject& root) {
    const AudioClips& clips = AudioClips::Shared();
    auto* sound = root.GetComponent<qvEngineSound>();
    if (!sound) return;
    sound->acEngineStart = clips.engineStart;
    sound->acEngineStop = clips.engineStop;
    sound->acBrake = clips.brake;
    sound->acGearShift = clips.gearShift;
    const std::pair<const char*, std::shared_ptr<const AudioClip>> loops[] = {
        {"EngineSound/Idle", clips.engineIdle},
        {"EngineSound/Low", clips.engineLow},
        {"EngineSound/Mid", clips.engineMid},
        {"EngineSound/High", clips.engineHigh},
        {"EngineSound/Reverse", clips.engineReverse}};
    for (const auto& [path, clip] : loops) {
        Transform* t = root.transform().Find(path);
        if (auto* source = t ? t->gameObject().GetComponent<AudioSource>() : nullptr) {
            source->clip = clip;
        }
    }
}

Slider& Bar(Scene& scene, Transform& parent, const std::string& name, const Vector2& at) {
    GameObject& g = Child(scene, name, parent, Vec3::zero);
    auto& rect = g.AddComponent<RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = {120, 8};
    return g.AddComponent<Slider>();
}

void AddSpeedometer(Scene& scene, GameObject& root) {
    GameObject& dial = DialCanvas(scene, root.transform());
    auto& speedometer = dial.AddComponent<qvSpeedometer>();
    DialFace face = BuildDialFace(scene, dial.transform());
    face.background->SetActive(false);  // shown while the engine runs
    speedometer.speedometerBG = face.background;
    speedometer.needleTransform = face.needle;
    speedometer.speedText = face.speed;
    speedometer.gearText = face.gear;
    Transform& bg = face.background->transform();
    speedometer.healthSlider = &Bar(scene, bg, "Health", {0, -84});
    speedometer.staminaSlider = &Bar(scene, bg, "Stamina", {0, -98});
}

// The IK goals the rider's hands and feet reach for (placed again by the riding places).
void AddIKGoals(Scene& scene, qvMotorcycle& vc, Transform& body, Transform& bar) {
    vc.ikLeftHand = &Child(scene, "LeftGrip", bar, {-0.32f, 0.04f, -0.05f}).transform();
    vc.ikRightHand = &Child(scene, "RightGrip", bar, {0.32f, 0.04f, -0.05f}).transform();
    vc.ikLeftFoot = &Child(scene, "LeftPeg", body, {-0.2f, 0.3f, -0.15f}).transform();
    vc.ikRightFoot = &Child(scene, "RightPeg", body, {0.2f, 0.3f, -0.15f}).transform();
}

// What a slipping tyre raises: grey rubber smoke on asphalt, earth-coloured dust on grass.
Template SlipSmoke(const char* name, const Color& color) {
    return [name, color](Scene& scene) -> GameObject& {
        GameObject& g = scene.CreateObject(name);
        auto& particles = g.AddComponent<ParticleSystem>();
        particles.main.startLifetime = 1.5f;
        particles.main.startSpeed = 0.6f;
        particles.main.startSize = 0.5f;
        particles.main.startColor = color;
        particles.main.simulationSpace = ParticleSystem::SimulationSpace::World;
        particles.emission.rateOverTimeMultiplier = 40;
        particles.shape.radius = 0.1f;
        particles.overLifetime.enabled = true;
        particles.overLifetime.endSizeMultiplier = 2.5f;
        particles.overLifetime.endColorMultiplier = {1, 1, 1, 0};
        g.AddComponent<qvParticleEmitter>();
        return g;
    };
}

Template SkidmarkMesh() {
    return [](Scene& scene) -> GameObject& {
        GameObject& g = scene.CreateObject("Skidmark");
        g.AddComponent<MeshFilter>();
        auto& look = g.AddComponent<MeshRenderer>();
        look.material.color = {0.05f, 0.05f, 0.05f, 1};
        look.material.vertexColors = true;  // the vertex alpha is the mark's intensity
        look.material.transparent = true;
        look.castShadows = false;
        g.AddComponent<qvSkidmark>();
        return g;
    };
}

}  // namespace

MotorcycleGrounds MakeMotorcycleGrounds() {
    MotorcycleGrounds g;
    g.asphalt = std::make_shared<PhysicMaterial>();
    g.asphalt->name = "Asphalt";
    g.asphalt->dynamicFriction = g.asphalt->staticFriction = 0.9f;
    g.grass = std::make_shared<PhysicMaterial>();
    g.grass->name = "Grass";
    g.grass->dynamicFriction = g.grass->staticFriction = 0.5f;
    g.data = std::make_shared<qvGroundData>();

    GroundFrictions asphalt;
    asphalt.physicsMaterial = g.asphalt;
    asphalt.slip = 0.25f;
    asphalt.wheelDampingRate = 1;
    asphalt.volume = 0.5f;
    asphalt.slipSmokePrefab = SlipSmoke("SlipSmoke", {0.85f, 0.85f, 0.85f, 0.5f});
    asphalt.acSkid = AudioClips::Shared().tyreSkid;
    asphalt.skidmark = SkidmarkMesh();
    g.data->groundFrictions.push_back(asphalt);

    // Grass lets the tyre slip more before it marks, and rolls heavier.
    GroundFrictions grass = asphalt;
    grass.physicsMaterial = g.grass;
    grass.slip = 0.4f;
    grass.wheelDampingRate = 2;
    grass.volume = 0.25f;
    grass.slipSmokePrefab = SlipSmoke("SlipDust", {0.55f, 0.47f, 0.33f, 0.45f});
    g.data->groundFrictions.push_back(grass);
    return g;
}

GameObject& CreateGroundPatch(Scene& scene, const std::string& name,
                              std::shared_ptr<PhysicMaterial> material, const Vector3& center,
                              const Vector3& size, const Color& color) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetPosition(center);
    g.AddComponent<MeshFilter>(Meshes::Box(size));
    g.AddComponent<MeshRenderer>().material.color = color;
    auto& box = g.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetSharedMaterial(std::move(material));
    return g;
}

void FinishMotorcycle(Scene& scene, GameObject& root, std::shared_ptr<qvGroundData> grounds) {
    auto* vc = root.GetComponent<qvMotorcycle>();
    Transform* body = root.transform().Find("Body");
    Transform* bar = root.transform().Find("Body/Handlebar");
    if (!vc || !body || !bar) {
        Debug::LogError("Motorcycle: the prefab's root needs a qvMotorcycle, a Body and a ",
                        "Body/Handlebar");
        return;
    }
    GiveEngineSounds(root);
    vc->groundData = std::move(grounds);
    vc->wheelFrictionData = std::make_shared<qvWheelFrictionData>();
    AddIKGoals(scene, *vc, *body, *bar);
    for (const char* name : {"FrontWheel", "RearWheel"}) {
        Transform* holder = root.transform().Find(name);
        auto* wheel = holder ? holder->gameObject().GetComponent<qvMotorcycleWheel>() : nullptr;
        if (!wheel) continue;
        wheel->skidmarkManagerPrefab = [](Scene& s) -> GameObject& {
            GameObject& g = s.CreateObject("Skidmarks");
            g.AddComponent<qvSkidmarkManager>();
            return g;
        };
    }
    AddSpeedometer(scene, root);
    root.AddComponent<qvMotorcycleInput>();
    AddMotorcycleEffects(scene, root, *body);
    AddRidingPlaces(scene, root);
    GameObject& hit = scene.CreateObject("Hit sound", &root.transform());
    hit.transform().SetLocalPosition({0, 0.6f, 0});
    hit.AddComponent<MotorcycleHitFeedback>();
}

Template MotorcycleTemplate(std::shared_ptr<qvGroundData> grounds) {
    return [grounds](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        SceneLoadResult r = SharedGameContent().loader.Instantiate(scene, kMotorcyclePrefab);
        if (!r.ok()) Debug::LogError("Motorcycle: ", r.Report());
        if (r.roots.empty() || !r.roots[0]) return scene.CreateObject("Motorcycle");
        GameObject& root = *r.roots[0];
        FinishMotorcycle(scene, root, grounds);
        return root;
    };
}

}  // namespace sawari
