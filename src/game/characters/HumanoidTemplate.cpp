/*
 * Draws a figure from rigid parts, each a mesh of one shared model hung under a bone and coloured
 * from a HumanoidLook or from the model's own material. HumanoidTemplate builds the skeleton, the
 * parts and the animating components; DressHumanoid later finds those parts again by name and
 * changes only their colours. The kBody table drives the building, the repainting and the check
 * made when the model is first read, so a part added there takes part in all three.
 */
#include "game/characters/HumanoidTemplate.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/HumanoidBones.h"
#include "platform/animation/HumanoidPose.h"
#include "platform/assets/AssetCache.h"
#include "platform/assets/Model.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
constexpr const char* kBodyModel = "models/character.gltf";

// Which of the look's colours a part wears; Own keeps the model's (eyes, lips, belt, soles).
enum class Paint { Skin, Shirt, Trousers, Shoes, Hair, Own };

// Bone and mesh together identify a part, since one mesh can serve both sides: "Sleeve" is listed
// for the left and the right upper arm.
struct BodyPart {
    HumanoidBone bone;
    const char* mesh;  // in the model, made in the bone's frame
    Paint paint;
};

constexpr BodyPart kBody[] = {
    {HumanoidBone::Hips, "Pelvis", Paint::Trousers},
    {HumanoidBone::Hips, "Belt", Paint::Own},
    {HumanoidBone::Spine, "Abdomen", Paint::Shirt},
    {HumanoidBone::Chest, "Chest", Paint::Shirt},
    {HumanoidBone::Chest, "Collar", Paint::Shirt},
    {HumanoidBone::Neck, "Neck", Paint::Skin},
    {HumanoidBone::Head, "Head", Paint::Skin},
    {HumanoidBone::Head, "Hair", Paint::Hair},
    {HumanoidBone::Head, "Eyes", Paint::Own},
    {HumanoidBone::Head, "Irises", Paint::Own},
    {HumanoidBone::Head, "Brows", Paint::Hair},
    {HumanoidBone::Head, "Nose", Paint::Skin},
    {HumanoidBone::Head, "Mouth", Paint::Own},
    {HumanoidBone::Head, "Ears", Paint::Skin},
    {HumanoidBone::LeftUpperArm, "Sleeve", Paint::Shirt},
    {HumanoidBone::LeftUpperArm, "UpperArm", Paint::Skin},
    {HumanoidBone::LeftLowerArm, "LowerArm", Paint::Skin},
    {HumanoidBone::LeftHand, "LeftHand", Paint::Skin},
    {HumanoidBone::RightUpperArm, "Sleeve", Paint::Shirt},
    {HumanoidBone::RightUpperArm, "UpperArm", Paint::Skin},
    {HumanoidBone::RightLowerArm, "LowerArm", Paint::Skin},
    {HumanoidBone::RightHand, "RightHand", Paint::Skin},
    {HumanoidBone::LeftUpperLeg, "UpperLeg", Paint::Trousers},
    {HumanoidBone::LeftLowerLeg, "LowerLeg", Paint::Trousers},
    {HumanoidBone::LeftFoot, "Shoe", Paint::Shoes},
    {HumanoidBone::LeftFoot, "Sole", Paint::Own},
    {HumanoidBone::RightUpperLeg, "UpperLeg", Paint::Trousers},
    {HumanoidBone::RightLowerLeg, "LowerLeg", Paint::Trousers},
    {HumanoidBone::RightFoot, "Shoe", Paint::Shoes},
    {HumanoidBone::RightFoot, "Sole", Paint::Own},
};

// The body model, read once; a missing file or part is reported once, here, and that part
// is drawn as the placeholder.
const Model& BodyModel() {
    // The lambda runs once, on the first call. Its cache is gone when it returns, and this pointer
    // then keeps the model for the rest of the run, so the returned reference stays valid.
    static const std::shared_ptr<const Model> model = [] {
        AssetCache cache;
        std::shared_ptr<const Model> m = cache.GetModel(kBodyModel);
        for (const BodyPart& part : kBody) {
            if (!m->FindMesh(part.mesh)) {
                Debug::LogError("Humanoid: ", kBodyModel, " has no part '", part.mesh, "'");
            }
        }
        return m;
    }();
    return *model;
}

// A mesh gets one colour, that of its first primitive's material. The index is checked at both
// ends: with 3 materials, 0 to 2 are accepted, while -1 or 3 is passed over. White is the answer
// when no mesh of that name yields a colour.
Color OwnColor(const Model& model, const char* mesh) {
    for (const ModelMesh& m : model.meshes) {
        if (m.name != mesh || m.primitives.empty()) continue;
        int material = m.primitives.front().material;
        if (material >= 0 && material < static_cast<int>(model.materials.size()))
            return model.materials[static_cast<size_t>(material)].baseColor;
    }
    return Color::White();
}

// `model` and `mesh` matter only for Own, which leaves the switch for the model's colour. With no
// default label, a compiler can warn when a new Paint has no case.
Color PaintOf(Paint paint, const HumanoidLook& look, const Model& model, const char* mesh) {
    switch (paint) {
        case Paint::Skin:
            return look.skin;
        case Paint::Shirt:
            return look.shirt;
        case Paint::Trousers:
            return look.trousers;
        case Paint::Shoes:
            return look.shoes;
        case Paint::Hair:
            return look.hair;
        case Paint::Own:
            break;
    }
    return OwnColor(model, mesh);
}

// Searches depth first, trying a child before that child's own children, and does not test `t`
// itself. The first match wins, so a bone's name must not be reused by another object under the
// root.
Transform* FindNamed(Transform& t, std::string_view name) {
    for (Transform* c : t.children()) {
        if (c->name() == name) return c;
        if (Transform* f = FindNamed(*c, name)) return f;
    }
    return nullptr;
}

// A drawn part under a bone, named "<bone><part>Shape" so it is never taken for a bone.
void Dress(Transform& bone, const BodyPart& part, const HumanoidLook& look, const Model& model) {
    // No position is set: the mesh is made in the bone's frame, so it fits at the bone's origin.
    GameObject& g =
        bone.gameObject().scene().CreateObject(bone.name() + part.mesh + "Shape", &bone);
    g.SetLayer(bone.gameObject().layer());
    std::shared_ptr<Mesh> mesh = model.FindMesh(part.mesh);
    g.AddComponent<MeshFilter>(mesh ? mesh : AssetCache::PlaceholderMesh());
    g.AddComponent<MeshRenderer>().material.color = PaintOf(part.paint, look, model, part.mesh);
}
}  // namespace

// A missing bone, shape or renderer skips that part, and the rest are still painted. Own parts are
// written too, so a colour set on them by hand goes back to the model's.
void DressHumanoid(Transform& root, const HumanoidLook& look) {
    const Model& model = BodyModel();
    for (const BodyPart& part : kBody) {
        const char* bone = HumanoidBoneData(part.bone).name;
        Transform* b = FindNamed(root, bone);
        // Has to spell the name just as Dress does: a bone called LeftUpperArm with the mesh
        // "Sleeve" gives "LeftUpperArmSleeveShape". If the two differ, the part keeps its old
        // colour and nothing is reported.
        Transform* shape = b ? b->Find(std::string(bone) + part.mesh + "Shape") : nullptr;
        MeshRenderer* r = shape ? shape->gameObject().GetComponent<MeshRenderer>() : nullptr;
        if (r) r->material.color = PaintOf(part.paint, look, model, part.mesh);
    }
}

Template HumanoidTemplate(const HumanoidLook& look) {
    // The look is copied into the template, which may outlive the caller's argument, as it does
    // with the default `{}`.
    return [look](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject(std::string(kHumanoidTemplateName));
        auto bones = BuildHumanoidSkeleton(root);
        const Model& model = BodyModel();
        for (const BodyPart& part : kBody) {
            // The skeleton's result is indexed by the HumanoidBone value, so each bone named in
            // kBody needs an entry there.
            Dress(*bones[static_cast<int>(part.bone)], part, look, model);
        }
        root.AddComponent<Animator>();
        root.AddComponent<HumanoidPose>();
        return root;
    };
}

}  // namespace sawari
