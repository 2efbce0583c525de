/*
 * Completes a motorcycle already built from its prefab, and makes the grounds its tyres know.
 * MakeMotorcycleGrounds pairs surface materials with tyre friction read from asset files; its data
 * can be passed to FinishMotorcycle, and its materials to CreateGroundPatch for ground to ride on.
 * FinishMotorcycle first checks for the parts it cannot do without, then attaches what the prefab
 * lacks. Its steps depend on their order, because the riding places work on IK goals and an input
 * component added earlier.
 */
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/MotorcycleHitFeedback.h"

#include "game/vehicles/DialFace.h"

#include <utility>
#include "game/vehicles/MotorcycleEffects.h"
#include "game/vehicles/MotorcycleRiding.h"
#include "game/vehicles/TyreGrip.h"
#include "game/vehicles/VehiclePart.h"
#include "game/vehicles/WorldGrounds.h"
#include "platform/assets/AssetCache.h"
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
#include "riding/effects/qvParticleEmitter.h"
#include "riding/effects/qvSkidmark.h"
#include "riding/effects/qvSkidmarkManager.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/motorcycle/qvRearAxle.h"
#include "riding/motorcycle/qvShockAbsorber.h"

namespace sawari {

namespace {

// The engine's sounds are made by code; the prefab holds their sources.
void GiveEngineSounds(GameObject& root) {
    const AudioClips& clips = AudioClips::Shared();
    auto* sound = root.GetComponent<qvEngineSound>();
    // A prefab without this component gets no engine clips and no error line, and the rest of the
    // finishing goes on.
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
    // Paths start at the root. A loop whose object or AudioSource is absent is passed over, and
    // the others still get their clips.
    for (const auto& [path, clip] : loops) {
        Transform* t = root.transform().Find(path);
        if (auto* source = t ? t->gameObject().GetComponent<AudioSource>() : nullptr) {
            source->clip = clip;
        }
    }
}

// The IK goals the rider's hands and feet reach for, on the handlebar and the body; the riding
// places put them where the grips and pegs are (MotorcycleRiding.cpp).
void AddIKGoals(Scene& scene, qvMotorcycle& vc, Transform& body, Transform& bar) {
    // The grips are children of the bar and so turn with the steering, while the pegs stay with
    // the body.
    vc.ikLeftHand = &VehiclePart(scene, "LeftGrip", bar, Vec3::zero).transform();
    vc.ikRightHand = &VehiclePart(scene, "RightGrip", bar, Vec3::zero).transform();
    vc.ikLeftFoot = &VehiclePart(scene, "LeftPeg", body, Vec3::zero).transform();
    vc.ikRightFoot = &VehiclePart(scene, "RightPeg", body, Vec3::zero).transform();
}

}  // namespace

MotorcycleGrounds MakeMotorcycleGrounds(const AssetCache& assets) {
    MotorcycleGrounds g;
    g.asphalt = std::make_shared<PhysicMaterial>();
    g.asphalt->name = "Asphalt";
    g.asphalt->dynamicFriction = g.asphalt->staticFriction = 0.9f;
    g.grass = std::make_shared<PhysicMaterial>();
    g.grass->name = "Grass";
    g.grass->dynamicFriction = g.grass->staticFriction = 0.5f;
    g.data = std::make_shared<qvGroundData>();
    // The tyre takes these grounds as it takes the world's asphalt and grass.
    std::vector<SceneProblem> problems;
    // The order here fixes the indices in groundFrictions: asphalt has to stay first, as entry 0
    // is also the fallback.
    for (auto [path, material] :
         {std::pair{kAsphaltMaterial, g.asphalt}, std::pair{kGrassMaterial, g.grass}}) {
        GroundFrictions ground = ReadTyreGrip(assets, path, problems);
        // Ties the friction read from the file to the material made above, the same one a caller
        // can put on a ground patch.
        ground.physicsMaterial = material;
        g.data->groundFrictions.push_back(std::move(ground));
    }
    // Problems from both files are gathered into one message. The data is returned even so, with
    // both entries in it.
    if (!problems.empty()) Debug::LogError("Motorcycle grounds: ", FormatProblems(problems));
    return g;
}

GameObject& CreateGroundPatch(Scene& scene, const std::string& name,
                              std::shared_ptr<PhysicMaterial> material, const Vector3& center,
                              const Vector3& size, const Color& color) {
    GameObject& g = scene.CreateObject(name);
    // The position is the middle of the box, so the surface lies at center.y + size.y / 2: a patch
    // 0.2 m thick with its top at 0 needs a center.y of -0.1.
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
    // Checked before anything is added, so a prefab lacking one of these is left as it was and not
    // half finished.
    if (!vc || !body || !bar) {
        Debug::LogError("Motorcycle: the prefab's root needs a qvMotorcycle, a Body and a ",
                        "Body/Handlebar");
        return;
    }
    GiveEngineSounds(root);
    vc->groundData = std::move(grounds);
    // Each motorcycle gets its own wheel friction data, while the ground data is shared with
    // whoever else holds the pointer.
    vc->wheelFrictionData = std::make_shared<qvWheelFrictionData>();
    AddIKGoals(scene, *vc, *body, *bar);
    for (const char* name : {"FrontWheel", "RearWheel"}) {
        Transform* holder = root.transform().Find(name);
        auto* wheel = holder ? holder->gameObject().GetComponent<qvMotorcycleWheel>() : nullptr;
        if (!wheel) continue;
        // A function and not a ready object: the skidmark manager comes into being only when this
        // is called, in the scene passed to it.
        wheel->skidmarkManagerPrefab = [](Scene& s) -> GameObject& {
            GameObject& g = s.CreateObject("Skidmarks");
            g.AddComponent<qvSkidmarkManager>();
            return g;
        };
    }
    root.AddComponent<qvMotorcycleInput>();
    AddMotorcycleEffects(root, *body);
    // Sets the pad buttons on the input and moves the four IK goals from their parents' origins to
    // the grips and pegs. It skips whatever it does not find without a message, so a wrong order
    // here would show only in play.
    AddRidingPlaces(scene, root);
    // A child of its own, 0.6 m up, so the thump sounds from the machine's middle and not from the
    // ground; the feedback finds the Rigidbody through the parents.
    GameObject& hit = scene.CreateObject("Hit sound", &root.transform());
    hit.transform().SetLocalPosition({0, 0.6f, 0});
    hit.AddComponent<MotorcycleHitFeedback>();
}

}  // namespace sawari
