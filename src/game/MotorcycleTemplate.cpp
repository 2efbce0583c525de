/*
 * Builds the motorcycle in code, as a Template that makes a complete machine in the scene it is
 * given. The root carries the rigid body, the capsule, the sounds and the wheel colliders; a Body
 * child carries the painted parts and the wheel models, and leans. The small helpers each add one
 * group of parts and wire it to the riding components. Wheels must exist before the rear linkage
 * and the wheel list, which refer to them. MakeMotorcycleGrounds supplies the surface data for the
 * machine and the materials for the ground patches.
 */
#include "game/MotorcycleTemplate.h"

#include "game/MotorcycleEffects.h"
#include "game/MotorcycleRiding.h"
#include "game/vehicles/DialFace.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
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

// Sets the Vehicle layer on the object itself, so parts made through here carry it however deep
// they sit.
GameObject& Child(Scene& scene, const std::string& name, Transform& parent, const Vector3& at) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    g.SetLayer(GameLayer::Vehicle);
    return g;
}

// A visible part: a built-in mesh in one colour, at a local pose under `parent`.
void Part(Scene& scene, const std::string& name, Transform& parent, std::shared_ptr<Mesh> mesh,
          const Vector3& at, const Vector3& euler, const Color& color) {
    GameObject& g = Child(scene, name, parent, at);
    g.transform().SetLocalEulerAngles(euler);
    g.AddComponent<MeshFilter>(std::move(mesh));
    g.AddComponent<MeshRenderer>().material.color = color;
}

constexpr Color kTyreColor{0.08f, 0.08f, 0.09f, 1};
constexpr Color kPaintColor{0.75f, 0.12f, 0.1f, 1};
constexpr Color kMetalColor{0.6f, 0.6f, 0.62f, 1};

// The source starts silent, with volume 0 and no play on awake, so nothing is heard until a
// component plays it and raises the volume.
Ref<AudioSource> Loop(Scene& scene, Transform& parent, const std::string& name,
                      std::shared_ptr<const AudioClip> clip) {
    auto& source = Child(scene, name, parent, Vec3::zero).AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.playOnAwake = false;
    source.spatialBlend = 1;
    source.volume = 0;
    source.engine = true;
    return &source;
}

// Five loops sit on one holder 0.4 m above the root and are fully spatial. The one-shot source has
// a spatialBlend of 0 instead, so its loudness does not depend on where the listener stands.
void AddEngineSound(Scene& scene, GameObject& root) {
    const AudioClips& clips = AudioClips::Shared();
    auto& sound = root.AddComponent<qvEngineSound>();
    sound.acEngineStart = clips.engineStart;
    sound.acEngineStop = clips.engineStop;
    sound.acBrake = clips.brake;
    sound.acGearShift = clips.gearShift;
    Transform& holder = Child(scene, "EngineSound", root.transform(), {0, 0.4f, 0}).transform();
    sound.idleAudioSource = Loop(scene, holder, "Idle", clips.engineIdle);
    sound.lowAudioSource = Loop(scene, holder, "Low", clips.engineLow);
    sound.midAudioSource = Loop(scene, holder, "Mid", clips.engineMid);
    sound.highAudioSource = Loop(scene, holder, "High", clips.engineHigh);
    sound.reverseAudioSource = Loop(scene, holder, "Reverse", clips.engineReverse);
    auto& oneShots = Child(scene, "OneShots", holder, Vec3::zero).AddComponent<AudioSource>();
    oneShots.playOnAwake = false;
    oneShots.spatialBlend = 0;
    oneShots.engine = true;  // the engine's start and stop
    sound.nonSpatialSource = &oneShots;
}

// The two bars, placed at -84 and -98, are 14 apart and 8 high, which leaves a gap of 6 between
// them.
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
    // The bars hang under the background, so hiding it hides them along with the dial.
    Transform& bg = face.background->transform();
    speedometer.healthSlider = &Bar(scene, bg, "Health", {0, -84});
    speedometer.staminaSlider = &Bar(scene, bg, "Stamina", {0, -98});
}

struct WheelSetup {
    const char* name;
    float z;  // m along the machine
    bool front;
};

// Makes a wheel in two halves under different parents. The model hangs on the suspension part
// under the leaning body; the WheelCollider and qvMotorcycleWheel sit on a holder straight under
// the root, so leaning the body does not tilt the physics. wheelModel and suspension link the
// halves, and the returned component is what the linkage and the wheel list need.
qvMotorcycleWheel& AddWheel(Scene& scene, GameObject& root, Transform& body,
                            const MotorcycleTuning& tuning, const WheelSetup& setup) {
    std::string name = setup.name;
    const float radius = tuning.wheelRadius;
    // The visible wheel rides on a suspension part under the leaning body.
    GameObject& suspension = Child(scene, name + "Suspension", body, {0, radius, setup.z});
    GameObject& model = Child(scene, name + "Model", suspension.transform(), Vec3::zero);
    auto& solid = model.AddComponent<SphereCollider>();
    solid.SetRadius(radius);
    // The tyre's axis along the model's X, about which the wheel spins.
    Part(scene, name + "Tyre", model.transform(), Meshes::Cylinder(radius, 0.14f), Vec3::zero,
         {0, 0, 90}, kTyreColor);
    Part(scene, name + "Hub", model.transform(), Meshes::Box({0.16f, 0.12f, 0.12f}), Vec3::zero,
         Vec3::zero, kMetalColor);

    GameObject& holder =
        Child(scene, name, root.transform(), {0, tuning.wheelColliderHeight(), setup.z});
    auto& collider = holder.AddComponent<WheelCollider>();
    collider.radius = radius;
    collider.suspensionDistance = tuning.suspensionTravel;
    // Tyre forces act at the height of the centre of mass: they neither roll nor pitch the body.
    collider.forceAppPointDistance = tuning.centerOfMassHeight;
    collider.suspensionSpring.spring = tuning.spring();
    collider.suspensionSpring.damper = tuning.damper();
    // Half of the travel: with 0.2 m the target lies 0.1 m from either end, leaving room for bumps
    // and dips alike.
    collider.suspensionSpring.targetPosition = 0.5f;
    // No clip is set here; each ground entry carries its skid clip in acSkid.
    auto& skid = holder.AddComponent<AudioSource>();
    skid.loop = true;
    skid.playOnAwake = false;
    skid.spatialBlend = 1;

    auto& wheel = holder.AddComponent<qvMotorcycleWheel>();
    wheel.wheelModel = &model.transform();
    wheel.suspension = &suspension.transform();
    wheel.isFrontWheel = setup.front;
    // Only the front wheel overrides the sideways grip; the rear keeps the default of its class.
    if (setup.front) wheel.maxSidewaysStiffness = tuning.frontSidewaysGrip;
    wheel.hasSteer = setup.front;
    wheel.hasPower = !setup.front;
    wheel.hasBrake = true;
    wheel.hasHandbrake = !setup.front;
    // A prefab here is a function: no skidmark object exists until it is called, and it goes into
    // the scene passed then.
    wheel.skidmarkManagerPrefab = [](Scene& s) -> GameObject& {
        GameObject& g = s.CreateObject("Skidmarks");
        g.AddComponent<qvSkidmarkManager>();
        return g;
    };
    return wheel;
}

// rear must come from AddWheel, which sets the wheelModel that both parts copy. The pivots are
// given in the body's space, so the linkage leans with it. The last two lines link back from the
// wheel to its axle and shock.
void AddRearLinkage(Scene& scene, Transform& body, qvMotorcycleWheel& rear) {
    GameObject& armPivot = Child(scene, "SwingArmPivot", body, {0, 0.45f, -0.1f});
    auto& axle =
        Child(scene, "SwingArm", armPivot.transform(), Vec3::zero).AddComponent<qvRearAxle>();
    axle.wheelModel = rear.wheelModel;
    GameObject& shockPivot = Child(scene, "ShockPivot", body, {0, 0.75f, -0.25f});
    auto& shock =
        Child(scene, "Shock", shockPivot.transform(), Vec3::zero).AddComponent<qvShockAbsorber>();
    shock.wheelModel = rear.wheelModel;
    shock.offset = {0, 0, 0.1f};
    rear.rearAxle = &axle;
    rear.rearShockAbsorber = &shock;
}

// What a slipping tyre raises: grey rubber smoke on asphalt, earth-coloured dust on grass.
Template SlipSmoke(const char* name, const Color& color) {
    // The closure copies only the pointer name, not the text, so name has to outlive the template;
    // a string literal does.
    return [name, color](Scene& scene) -> GameObject& {
        GameObject& g = scene.CreateObject(name);
        auto& particles = g.AddComponent<ParticleSystem>();
        particles.main.startLifetime = 1.5f;
        particles.main.startSpeed = 0.6f;
        particles.main.startSize = 0.5f;
        particles.main.startColor = color;
        // World space leaves the smoke where it rose instead of dragging it along with the wheel.
        particles.main.simulationSpace = ParticleSystem::SimulationSpace::World;
        // At 40 a second and a life of 1.5 s, steady emission keeps about 60 particles alive.
        particles.emission.rateOverTimeMultiplier = 40;
        particles.shape.radius = 0.1f;
        particles.overLifetime.enabled = true;
        // A puff grows from 0.5 m to 1.25 m over its life while the next line fades its alpha to
        // 0.
        particles.overLifetime.endSizeMultiplier = 2.5f;
        particles.overLifetime.endColorMultiplier = {1, 1, 1, 0};
        g.AddComponent<qvParticleEmitter>();
        return g;
    };
}

// The MeshFilter starts without a mesh, so the object shows nothing until one is assigned.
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

// Each call makes new materials. The entries hold the same material objects as the asphalt and
// grass members, so ground patches and motorcycles that belong together should take theirs from
// one result.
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
    // Order matters: the first entry is also the fallback, so asphalt goes in before grass.
    g.data->groundFrictions.push_back(asphalt);

    // Grass lets the tyre slip more before it marks, and rolls heavier.
    GroundFrictions grass = asphalt;
    // Grass starts as a copy of asphalt, so it keeps the skid clip, the skidmark template and
    // whatever else is not set below.
    grass.physicsMaterial = g.grass;
    grass.slip = 0.4f;
    grass.wheelDampingRate = 2;
    grass.volume = 0.25f;
    grass.slipSmokePrefab = SlipSmoke("SlipDust", {0.55f, 0.47f, 0.33f, 0.45f});
    g.data->groundFrictions.push_back(grass);
    return g;
}

// The object stands at the box's middle, so the surface lies half the height above it: a center y
// of -0.5 with a height of 1 puts the ground at 0.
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

// Loads the tuning once, when the template is made; the motorcycles it builds later reuse those
// numbers.
Template MotorcycleTemplate(std::shared_ptr<qvGroundData> grounds) {
    return MotorcycleTemplate(std::move(grounds), MotorcycleTuning::Load());
}

// Both arguments are captured by value, so the template can outlive this call. The copied pointer
// still leads to one ground data object, which all motorcycles from this template share.
Template MotorcycleTemplate(std::shared_ptr<qvGroundData> grounds, MotorcycleTuning tuning) {
    return [grounds, tuning](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        GameObject& root = scene.CreateObject("Motorcycle");
        root.SetLayer(GameLayer::Vehicle);
        auto& rb = root.AddComponent<Rigidbody>();
        rb.mass = tuning.bodyMass;
        rb.interpolation = RigidbodyInterpolation::Interpolate;
        auto& capsule = root.AddComponent<CapsuleCollider>();
        capsule.SetCenter({0, tuning.capsuleHeight, 0});
        capsule.SetRadius(tuning.capsuleRadius);
        capsule.SetHeight(tuning.capsuleLength);
        // Direction 2 lays the capsule along z, the machine's length.
        capsule.SetDirection(2);
        AddEngineSound(scene, root);

        auto& vc = root.AddComponent<qvMotorcycle>();
        vc.groundData = grounds;
        vc.maxMotorTorque = tuning.motorTorque();
        vc.maxBrakeTorque = tuning.brakeTorque();
        vc.downForce = tuning.downForce();
        // Made inside the closure, so each motorcycle has its own, unlike groundData.
        vc.wheelFrictionData = std::make_shared<qvWheelFrictionData>();
        vc.centerOfMass = &Child(scene, "CenterOfMass", root.transform(),
                                 {0, tuning.centerOfMassHeight, tuning.centerOfMassBack})
                               .transform();
        Transform& body = Child(scene, "Body", root.transform(), Vec3::zero).transform();
        vc.bodyTransform = &body;
        Part(scene, "Tank", body, Meshes::Box({0.32f, 0.26f, 0.8f}), {0, 0.8f, 0.1f}, Vec3::zero,
             kPaintColor);
        Part(scene, "Seat", body, Meshes::Box({0.28f, 0.1f, 0.6f}), {0, 0.82f, -0.45f}, Vec3::zero,
             kTyreColor);
        Part(scene, "Engine", body, Meshes::Box({0.3f, 0.3f, 0.45f}), {0, 0.45f, 0.05f}, Vec3::zero,
             kMetalColor);
        // The grips are children of the bar and turn with it, while the pegs stay with the body.
        // At 0.32 m to each side the grips sit just inside the ends of the 0.7 m bar, at 0.35 m.
        Transform& bar = Child(scene, "Handlebar", body, {0, 1.0f, 0.55f}).transform();
        vc.steeringWheel = &bar;
        Part(scene, "Bar", bar, Meshes::Box({0.7f, 0.04f, 0.04f}), Vec3::zero, Vec3::zero,
             kMetalColor);
        vc.ikLeftHand = &Child(scene, "LeftGrip", bar, {-0.32f, 0.04f, -0.05f}).transform();
        vc.ikRightHand = &Child(scene, "RightGrip", bar, {0.32f, 0.04f, -0.05f}).transform();
        vc.ikLeftFoot = &Child(scene, "LeftPeg", body, {-0.2f, 0.3f, -0.15f}).transform();
        vc.ikRightFoot = &Child(scene, "RightPeg", body, {0.2f, 0.3f, -0.15f}).transform();

        qvMotorcycleWheel& front =
            AddWheel(scene, root, body, tuning, {"FrontWheel", tuning.wheelbaseHalf, true});
        qvMotorcycleWheel& rear =
            AddWheel(scene, root, body, tuning, {"RearWheel", -tuning.wheelbaseHalf, false});
        AddRearLinkage(scene, body, rear);
        vc.wheelList = {&front, &rear};
        AddSpeedometer(scene, root);
        root.AddComponent<qvMotorcycleInput>();
        AddMotorcycleEffects(scene, root, body);
        AddRidingPlaces(scene, root);
        return root;
    };
}

}  // namespace sawari
