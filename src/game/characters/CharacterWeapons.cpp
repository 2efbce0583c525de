/*
 * Builds the stick and the pistol from boxes and balls and hangs them on the character's bones.
 * Each weapon is a pair: the object in the hand, which carries the weapon component, and a
 * separate shape at its carrying place, which the component knows as its holster. ArmCharacter
 * makes both pairs, hands the components to the character's managers and switches the hand objects
 * off.
 */
#include "game/characters/CharacterWeapons.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/packages/character/Bones.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/render/MeshRenderer.h"
#include "riding/character/qvShooterWeapon.h"

namespace sawari {

namespace {
// Made on first use and shared by all the boxes here, so size and colour belong on the object, not
// on the mesh.
const std::shared_ptr<Mesh>& UnitBox() {
    static const std::shared_ptr<Mesh> mesh = Meshes::Box();
    return mesh;
}
const std::shared_ptr<Mesh>& UnitSphere() {
    // Radius 0.5 makes the ball 1 across, so a scale of 0.06 draws it 6 cm wide.
    static const std::shared_ptr<Mesh> mesh = Meshes::Sphere(0.5f, 10, 6);
    return mesh;
}

// `at` is in the parent's frame. Copying the layer down puts a weapon and its shapes on the layer
// of the bone they hang from.
GameObject& Part(Scene& scene, const char* name, Transform* parent, const Vector3& at) {
    GameObject& g = scene.CreateObject(name, parent);
    if (parent) g.SetLayer(parent->gameObject().layer());
    g.transform().SetLocalPosition(at);
    return g;
}

// A drawn box or ball under `parent`, sized by its own scale.
void Look(Scene& scene, Transform& parent, const char* name, const Vector3& center,
          const Vector3& size, const Color& color, bool ball = false) {
    GameObject& g = Part(scene, name, &parent, center);
    // Only the shape is scaled, not `parent`, so points placed beside it, such as the muzzle, stay
    // in metres.
    g.transform().SetLocalScale(size);
    g.AddComponent<MeshFilter>(ball ? UnitSphere() : UnitBox());
    g.AddComponent<MeshRenderer>().material.color = color;
}

const Color kWood{0.45f, 0.3f, 0.16f, 1};
const Color kSteel{0.18f, 0.18f, 0.2f, 1};
const Color kFlash{1.0f, 0.85f, 0.3f, 1};

// Given to the pistol as a function: each call makes a new mark without a parent, which the caller
// has to place.
GameObject& ImpactMark(Scene& scene) {
    GameObject& mark = scene.CreateObject("ImpactMark");
    // Thin along +Z, which faces out of the struck surface.
    Look(scene, mark.transform(), "ImpactMarkShape", {0, 0, 0}, {0.07f, 0.07f, 0.005f},
         {0.08f, 0.07f, 0.06f, 1});
    return mark;
}
}  // namespace

CharacterWeapons ArmCharacter(Scene& scene, GameObject& character) {
    Scene::BuildScope build(scene);
    Transform& root = character.transform();
    Transform* leftHand = FindBone(root, "LeftHand");
    Transform* rightHand = FindBone(root, "RightHand");
    Transform* chest = FindBone(root, "Chest");
    Transform* hips = FindBone(root, "Hips");
    CharacterWeapons out;

    // The stick, held in the fist and pointing ahead of the hanging hand.
    GameObject& stick = Part(scene, "Lathi", leftHand ? leftHand : &root,
                             leftHand ? Vector3{0, -0.06f, 0} : Vector3{-0.25f, 0.85f, 0.1f});
    Look(scene, stick.transform(), "LathiShape", {0, 0, 0.35f}, {0.035f, 0.035f, 1.0f}, kWood);
    auto& blade = stick.AddComponent<MeleeWeapon>();
    blade.leftHand = true;
    // The stick's shape is 1 m long and centred at z 0.35, so it runs from -0.15 to 0.85: hitEnd
    // is its tip and hitStart leaves out the part near the fist. Change them together with the
    // shape.
    blade.hitStart = {0, 0, 0.2f};
    blade.hitEnd = {0, 0, 0.85f};
    blade.hitRadius = 0.05f;
    blade.damage.damageValue = 15;
    GameObject& onBack = Part(scene, "LathiOnBack", chest ? chest : &root,
                              chest ? Vector3{0, 0.1f, -0.14f} : Vector3{0, 1.3f, -0.14f});
    // This shape is long in Y, unlike the one in the hand, so a turn about Z lays it slantwise
    // across the back.
    onBack.transform().SetLocalEulerAngles({0, 0, 40});
    Look(scene, onBack.transform(), "LathiOnBackShape", {0, 0, 0}, {0.035f, 1.0f, 0.035f}, kWood);
    blade.holster = &onBack;
    out.stick = &blade;

    // The pistol, barrel along the hand's forward.
    GameObject& pistol = Part(scene, "Pistol", rightHand ? rightHand : &root,
                              rightHand ? Vector3{0, -0.07f, 0.04f} : Vector3{0.25f, 0.85f, 0.1f});
    Look(scene, pistol.transform(), "PistolShape", {0, 0.02f, 0.06f}, {0.035f, 0.05f, 0.17f},
         kSteel);
    Look(scene, pistol.transform(), "PistolGripShape", {0, -0.03f, 0}, {0.03f, 0.08f, 0.04f},
         kSteel);
    auto& gun = pistol.AddComponent<qvShooterWeapon>();
    gun.damage = 25;
    // Starts with a full clip of 8; the 24 in reserve fill three more.
    gun.clipSize = gun.ammo = 8;
    gun.reserveAmmo = 24;
    gun.fireRate = 3;
    gun.impactMarkTemplate = ImpactMark;
    // The barrel ends at z 0.06 + 0.17 / 2 = 0.145, so the muzzle sits 1.5 cm ahead of it, at the
    // same height.
    GameObject& muzzle = Part(scene, "Muzzle", &pistol.transform(), {0, 0.02f, 0.16f});
    gun.muzzle = &muzzle.transform();
    GameObject& flash = Part(scene, "MuzzleFlash", &muzzle.transform(), {0, 0, 0.03f});
    Look(scene, flash.transform(), "MuzzleFlashShape", {0, 0, 0}, {0.06f, 0.06f, 0.1f}, kFlash,
         true);
    gun.muzzleFlash = &flash;
    // The left hand cups the grip from below and in front.
    gun.supportHandGrip =
        &Part(scene, "SupportGrip", &pistol.transform(), {-0.03f, -0.05f, 0.02f}).transform();
    GameObject& atHip = Part(scene, "PistolAtHip", hips ? hips : &root,
                             hips ? Vector3{0.19f, -0.06f, 0} : Vector3{0.19f, 0.89f, 0});
    // Turns the barrel from level to pointing down along the leg.
    atHip.transform().SetLocalEulerAngles({90, 0, 0});
    Look(scene, atHip.transform(), "PistolAtHipShape", {0, 0, 0.05f}, {0.035f, 0.05f, 0.15f},
         kSteel);
    gun.holster = &atHip;
    out.pistol = &gun;

    // Without the matching manager a weapon is still built and returned, but has to be handed over
    // by the caller.
    if (MeleeManager* m = character.GetComponent<MeleeManager>()) m->SetWeapon(blade);
    if (ShooterManager* s = character.GetComponent<ShooterManager>()) s->SetWeapon(gun);
    // Put away until drawn.
    stick.SetActive(false);
    pistol.SetActive(false);
    return out;
}

}  // namespace sawari
