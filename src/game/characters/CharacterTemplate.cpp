#include "game/characters/CharacterTemplate.h"

#include <memory>

#include "game/characters/CharacterAnimator.h"
#include "game/characters/CharacterWeapons.h"
#include "game/content/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/HumanoidPose.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/Bones.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/Ragdoll.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ThrowManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/HumanoidFigure.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/boarding/qvVehicleRiderShooter.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvGenericAction.h"
#include "riding/character/qvLadderAction.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"
#include "riding/rider/qvMotorcycleRiderShooter.h"

namespace sawari {

namespace {

struct BoneDef {
    const char* name;
    const char* parent;  // empty: under the root
    Vector3 at;          // m, standing pose in the character's frame
};

// The humanoid's bones by the names every part of the game looks them up with.
constexpr BoneDef kBones[] = {
    {"Hips", "", {0, 0.92f, 0}},
    {"Spine", "Hips", {0, 1.05f, 0}},
    {"Chest", "Spine", {0, 1.25f, 0}},
    {"Neck", "Chest", {0, 1.47f, 0}},
    {"Head", "Neck", {0, 1.6f, 0}},
    {"LeftUpperArm", "Chest", {-0.2f, 1.42f, 0}},
    {"LeftLowerArm", "LeftUpperArm", {-0.2f, 1.13f, 0}},
    {"LeftHand", "LeftLowerArm", {-0.2f, 0.86f, 0}},
    {"RightUpperArm", "Chest", {0.2f, 1.42f, 0}},
    {"RightLowerArm", "RightUpperArm", {0.2f, 1.13f, 0}},
    {"RightHand", "RightLowerArm", {0.2f, 0.86f, 0}},
    {"LeftUpperLeg", "Hips", {-0.1f, 0.92f, 0}},
    {"LeftLowerLeg", "LeftUpperLeg", {-0.1f, 0.47f, 0}},
    {"LeftFoot", "LeftLowerLeg", {-0.1f, 0.05f, 0}},
    {"RightUpperLeg", "Hips", {0.1f, 0.92f, 0}},
    {"RightLowerLeg", "RightUpperLeg", {0.1f, 0.47f, 0}},
    {"RightFoot", "RightLowerLeg", {0.1f, 0.05f, 0}},
};

void AddBones(Scene& scene, GameObject& root) {
    for (const BoneDef& b : kBones) {
        // Parents come earlier in the table.
        Transform* parent = b.parent[0] ? FindBone(root.transform(), b.parent) : &root.transform();
        GameObject& g = scene.CreateObject(b.name, parent);
        g.SetLayer(root.layer());
        g.transform().SetPosition(root.transform().TransformPoint(b.at));
    }
}

// The character with the given riders; every character carries the weapon managers.
template <class Rider, class Seated>
GameObject& BuildCharacter(Scene& scene, const Template& humanoid, bool armed) {
    Scene::BuildScope build(scene);
    GameObject& root = humanoid ? humanoid(scene) : scene.CreateObject("Player");
    root.SetName("Player");
    root.SetTag("Player");
    root.SetLayer(GameLayer::Player);
    auto& rb = root.AddComponent<Rigidbody>();
    rb.mass = 70;
    rb.interpolation = RigidbodyInterpolation::Interpolate;
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetHeight(1.8f);
    capsule.SetRadius(0.3f);
    // The motor sets the velocity; friction would only glue the capsule to walls.
    static const auto slippery = [] {
        auto m = std::make_shared<PhysicMaterial>("Character");
        m->dynamicFriction = m->staticFriction = 0;
        return m;
    }();
    capsule.SetSharedMaterial(slippery);
    Animator* animator = root.GetComponent<Animator>();
    if (!animator) animator = &root.AddComponent<Animator>();
    animator->SetController(CharacterAnimatorController());
    // A seated shooter turns the upper body toward where the head looks.
    if (auto* pose = root.GetComponent<HumanoidPose>())
        pose->upperBodyYawParameter = "RotationMagnitude";
    if (!humanoid) {
        AddBones(scene, root);
        root.AddComponent<HumanoidFigure>().material.color = {0.85f, 0.25f, 0.2f, 1};
    }
    root.AddComponent<qvThirdPersonController>();
    root.AddComponent<qvShooterMeleeInput>();
    root.AddComponent<HeadTrack>();
    // Weapon handling; the hands stay empty until ArmCharacter gives them something.
    auto& melee = root.AddComponent<MeleeManager>();
    // Only what is meant to be fought takes a blow (not the vehicle under the rider).
    melee.hitProperties.hitDamageTags = {"Enemy"};
    melee.hitProperties.hitRecoilLayer = LayerMask::Of(GameLayer::Default);
    root.AddComponent<ShooterManager>();
    root.AddComponent<DrawHideMeleeWeapons>();
    root.AddComponent<qvDrawHideShooterWeapons>();
    GameObject& throwing = scene.CreateObject("ThrowManager", &root.transform());
    throwing.SetLayer(root.layer());
    throwing.transform().SetLocalPosition({0.25f, 1.5f, 0.3f});
    throwing.AddComponent<ThrowManager>().currentThrowables = 0;
    root.AddComponent<qvGenericAction>();
    root.AddComponent<qvLadderAction>();
    root.AddComponent<Ragdoll>();
    auto& rider = root.AddComponent<Rider>();
    // The riding capsule from the seat up to the head, clear of the wheels.
    rider.riderCenter = {0, 0.95f, 0};
    rider.riderHeight = 1.2f;
    // On a pad B gets on and off (only one of them applies in any rider state).
    rider.enterInput = GenericInput("E", "B");
    rider.exitInput = GenericInput("Q", "B");
    auto& seated = root.AddComponent<Seated>();
    seated.enterInput = GenericInput("E", "B");
    seated.exitInput = GenericInput("Q", "B");
    seated.debugMode = true;  // refused exits show in the log
    // Doors are found by their volumes; the probe in front of the character stays off.
    seated.doorCheckCaster.useCast = false;
    // What a person cannot step out into: the ground layer's solids and other vehicles.
    seated.exitObstacleLayerMask =
        LayerMask::Of(GameLayer::Default) | LayerMask::Of(GameLayer::Vehicle);
    seated.exitGroundLayerMask = LayerMask::Of(GameLayer::Default);
    if (armed) ArmCharacter(scene, root);
    return root;
}

}  // namespace

Template CharacterTemplate(Template humanoid) {
    return [humanoid](Scene& scene) -> GameObject& {
        return BuildCharacter<qvMotorcycleRiderBasic, qvVehicleRider>(scene, humanoid, false);
    };
}

Template ArmedCharacterTemplate(Template humanoid) {
    return [humanoid](Scene& scene) -> GameObject& {
        return BuildCharacter<qvMotorcycleRiderShooter, qvVehicleRiderShooter>(scene, humanoid,
                                                                               true);
    };
}

qvThirdPersonCamera& CreateCharacterCamera(Scene& scene, GameObject& character) {
    GameObject& eye = scene.CreateObject("PlayerCamera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    auto& cam = eye.AddComponent<qvThirdPersonCamera>();
    ThirdPersonCameraState normal;
    normal.name = "Default";
    normal.defaultDistance = 3;
    normal.height = 1.6f;
    ThirdPersonCameraState far;
    far.name = "Far";
    far.defaultDistance = 5.5f;
    far.height = 1.9f;
    far.maxDistance = 9;
    // Pulled back while getting in and out of a car, so the door and the car show.
    ThirdPersonCameraState boarding;
    boarding.name = "CarRider_Boarding";
    boarding.defaultDistance = 4.5f;
    boarding.height = 1.7f;
    boarding.maxDistance = 7;
    // On the motorcycle: low and close enough that machine and rider fill the lower middle.
    ThirdPersonCameraState riding;
    riding.name = "Riding";
    riding.defaultDistance = 6;
    riding.height = 2;
    riding.maxDistance = 9;
    riding.followDelay = 0.6f;  // behind the heading within a second or two of riding straight
    riding.followRate = 3;
    cam.states = {normal, far, boarding, riding};
    cam.target = &character.transform();
    return cam;
}

}  // namespace sawari
