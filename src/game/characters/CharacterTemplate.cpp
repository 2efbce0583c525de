/*
 * Turns a character prefab into a finished character: a loader builds the object tree on a
 * humanoid body, then Finish adds what is set in code. Two paths meet in Finish:
 * CharacterFromPrefab loads the file itself with a body of the caller's choice, while
 * FinishCharacter and FinishArmedCharacter take a root that is already built. The bones have to
 * exist by then, because the weapons are hung on them by name.
 */
#include "game/characters/CharacterTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "game/characters/CharacterAnimator.h"
#include "game/characters/CharacterWeapons.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/world/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/HumanoidPose.h"
#include "platform/assets/AssetCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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
#include "platform/render/HumanoidFigure.h"
#include "platform/scene/SceneLoader.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/boarding/qvVehicleRiderShooter.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvGenericAction.h"
#include "riding/character/qvLadderAction.h"
#include "riding/character/qvShooterMeleeInput.h"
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
        // Goes through the root's frame to a world position, so the parent's height is not added
        // again: with the root at the origin the head lands at 1.6, not at 1.47 + 1.6.
        g.transform().SetPosition(root.transform().TransformPoint(b.at));
    }
}

// The body a character prefab is built on when code gives none: the bones and a figure drawn
// from primitives.
GameObject& BareHumanoid(Scene& scene) {
    GameObject& root = scene.CreateObject("Player");
    // Set before AddBones, which copies the root's layer to each bone.
    root.SetLayer(GameLayer::Player);
    root.AddComponent<Animator>();
    AddBones(scene, root);
    root.AddComponent<HumanoidFigure>().material.color = {0.85f, 0.25f, 0.2f, 1};
    return root;
}

// Animator and HumanoidPose are both optional, and a body without one just misses that setting;
// BareHumanoid itself adds an Animator but no HumanoidPose.
void Finish(Scene& scene, GameObject& root, bool armed) {
    if (Animator* animator = root.GetComponent<Animator>()) {
        animator->SetController(CharacterAnimatorController());
    }
    // A seated shooter turns the upper body toward where the head looks.
    if (auto* pose = root.GetComponent<HumanoidPose>()) {
        pose->upperBodyYawParameter = "RotationMagnitude";
    }
    if (armed) ArmCharacter(scene, root);
}

}  // namespace

// The template keeps `registry` and `assets` by reference and `path` as a bare pointer, so all
// three must outlive it; `humanoid` is copied. Loading waits until the template is called.
Template CharacterFromPrefab(const ComponentRegistry& registry, AssetCache& assets,
                             const char* path, bool armed, Template humanoid) {
    return [&registry, &assets, path, humanoid, armed](Scene& scene) -> GameObject& {
        // One scope spans the load and Finish, so the weapons join the same build as the prefab's
        // objects.
        Scene::BuildScope build(scene);
        // The prefab's root is the "Humanoid" template: here the body the caller asks for.
        SceneLoader loader(registry, assets);
        // The loader is local to this call, so the body chosen here stands for "Humanoid" in this
        // character only.
        loader.AddTemplate(std::string(kHumanoidTemplateName),
                           humanoid ? humanoid : Template(BareHumanoid));
        SceneLoadResult r = loader.Instantiate(scene, path);
        // Problems are logged without stopping: a root that still came out is finished as usual.
        // Only when there is none does a plain "Player" object take its place, unfinished, so that
        // there is something to return.
        if (!r.ok()) Debug::LogError("Player: ", r.Report());
        if (r.roots.empty() || !r.roots[0]) return scene.CreateObject("Player");
        Finish(scene, *r.roots[0], armed);
        return *r.roots[0];
    };
}

void FinishCharacter(Scene& scene, GameObject& root) {
    Finish(scene, root, false);
}

// Call it once per character: ArmCharacter creates new objects each time, so a second call would
// add a second set of weapons.
void FinishArmedCharacter(Scene& scene, GameObject& root) {
    Finish(scene, root, true);
}

}  // namespace sawari
