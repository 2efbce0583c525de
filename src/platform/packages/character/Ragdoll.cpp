/*
 * Swaps a character for a set of jointed capsule bodies when a blow asks for it, and stands it up
 * again afterwards. Start builds the limbs once and keeps them inactive; ActivateRagdoll lays them
 * over the character, passes on its velocity and turns its own body off. While active_ is set,
 * FixedUpdate watches for the hips to come to rest and LateUpdate makes the skeleton follow the
 * limbs. GetUp undoes all this and moves the character to where the hips ended up.
 */
#include "platform/packages/character/Ragdoll.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/packages/character/Bones.h"
#include "platform/packages/character/HealthController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/HumanoidFigure.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {

// How a limb hangs on its parent: Cone limits swing and twist, Hinge bends about one axis, and
// None is for the hips, which have no parent.
enum class JointKind { None, Cone, Hinge };

// The start point doubles as the joint: it becomes the limb object's origin, and the capsule
// extends from there towards the end point.
struct LimbDef {
    const char* name;    // the humanoid bone the limb carries
    int parent;          // limb index, -1 for the hips
    Vector3 start, end;  // m in the standing character's frame
    float radius;        // m
    float massShare;     // of the total mass
    JointKind joint;
    float a, b, c;  // cone: swing1, swing2, twist; hinge: min, max (degrees)
    int look;       // 0 shirt, 1 skin, 2 trousers
};

// A standing figure of 1.8 m, matching the drawn humanoid's proportions.
constexpr LimbDef kLimbs[Ragdoll::kLimbCount] = {
    {"Hips", -1, {0, 0.85f, 0}, {0, 1.0f, 0}, 0.13f, 0.2f, JointKind::None, 0, 0, 0, 2},
    {"Chest", 0, {0, 1.0f, 0}, {0, 1.45f, 0}, 0.15f, 0.3f, JointKind::Cone, 25, 25, 15, 0},
    {"Head", 1, {0, 1.5f, 0}, {0, 1.75f, 0}, 0.11f, 0.08f, JointKind::Cone, 40, 40, 40, 1},
    {"LeftUpperArm",
     1,
     {-0.24f, 1.42f, 0},
     {-0.24f, 1.14f, 0},
     0.05f,
     0.04f,
     JointKind::Cone,
     80,
     80,
     30,
     0},
    {"LeftLowerArm",
     3,
     {-0.24f, 1.13f, 0},
     {-0.24f, 0.86f, 0},
     0.045f,
     0.03f,
     JointKind::Hinge,
     -130,
     0,
     0,
     1},
    {"RightUpperArm",
     1,
     {0.24f, 1.42f, 0},
     {0.24f, 1.14f, 0},
     0.05f,
     0.04f,
     JointKind::Cone,
     80,
     80,
     30,
     0},
    {"RightLowerArm",
     5,
     {0.24f, 1.13f, 0},
     {0.24f, 0.86f, 0},
     0.045f,
     0.03f,
     JointKind::Hinge,
     -130,
     0,
     0,
     1},
    {"LeftUpperLeg",
     0,
     {-0.1f, 0.9f, 0},
     {-0.1f, 0.47f, 0},
     0.075f,
     0.1f,
     JointKind::Cone,
     60,
     30,
     15,
     2},
    {"LeftLowerLeg",
     7,
     {-0.1f, 0.46f, 0},
     {-0.1f, 0.05f, 0},
     0.06f,
     0.05f,
     JointKind::Hinge,
     0,
     130,
     0,
     2},
    {"RightUpperLeg",
     0,
     {0.1f, 0.9f, 0},
     {0.1f, 0.47f, 0},
     0.075f,
     0.1f,
     JointKind::Cone,
     60,
     30,
     15,
     2},
    {"RightLowerLeg",
     9,
     {0.1f, 0.46f, 0},
     {0.1f, 0.05f, 0},
     0.06f,
     0.05f,
     JointKind::Hinge,
     0,
     130,
     0,
     2},
};

// Turns the limb's local up axis to point from start to end, then applies the body's rotation. The
// chest runs upwards and needs no turn of its own; an upper arm runs from 1.42 down to 1.14 and
// gets a half turn.
Quaternion LimbRotation(const Quaternion& body, const Vector3& start, const Vector3& end) {
    return body * Quat::FromToRotation(Vec3::up, Vec3::Normalize(end - start));
}

}  // namespace

const char* Ragdoll::LimbName(int index) {
    return kLimbs[index].name;
}

void Ragdoll::Start() {
    health_ = GetComponent<HealthController>();
    if (HealthController* h = health_.get()) {
        // Removing first keeps a single subscription if Start runs again; a second one would
        // handle each blow twice.
        h->onReceiveDamage.RemoveListener(this, &Ragdoll::OnReceiveDamage);
        h->onReceiveDamage.AddListener(this, &Ragdoll::OnReceiveDamage);
    }
    BuildLimbs();
}

// The limbs are created at the scene's root, not under the character, so they would outlive it if
// they were not destroyed here.
void Ragdoll::OnDestroy() {
    for (Limb& l : limbs_) {
        if (GameObject* g = l.object.get()) scene().Destroy(*g);
    }
}

void Ragdoll::OnReceiveDamage(const Damage& damage) {
    if (damage.activeRagdoll) ActivateRagdoll();
}

// Works in two passes: the first makes every body, the second joins them, so each joint finds its
// parent's Rigidbody already there.
void Ragdoll::BuildLimbs() {
    Color shirt{0.9f, 0.2f, 0.2f, 1}, skin{0.8f, 0.62f, 0.48f, 1}, trousers{0.25f, 0.35f, 0.55f, 1};
    // The limbs borrow the drawn figure's colours so that the limp body looks like the same
    // person; the defaults above serve when there is no figure.
    if (HumanoidFigure* f = GetComponentInChildren<HumanoidFigure>(true)) {
        shirt = f->material.color;
        skin = f->skinColor;
        trousers = f->clothesColor;
    }
    for (int i = 0; i < kLimbCount; ++i) {
        const LimbDef& s = kLimbs[i];
        GameObject& g = scene().CreateObject(name() + std::string("Ragdoll") + s.name);
        g.SetLayer(gameObject().layer());
        // Kept inactive until ActivateRagdoll, so the limbs neither show nor collide while the
        // character is on its feet.
        g.SetActive(false);
        float length = Vec3::Distance(s.start, s.end);
        auto& rb = g.AddComponent<Rigidbody>();
        // With a total of 80 kg, for example, the chest's share of 0.3 makes 24 kg.
        rb.mass = totalMass * s.massShare;
        rb.angularDrag = 2;
        auto& capsule = g.AddComponent<CapsuleCollider>();
        capsule.SetRadius(s.radius);
        // A capsule cannot be shorter than its two round ends. The hips are 0.15 m long with a
        // radius of 0.13 m, so their height becomes 0.26 m; the chest keeps its 0.45 m.
        capsule.SetHeight(std::max(length, 2 * s.radius));
        capsule.SetCenter({0, length * 0.5f, 0});
        // A child holds the mesh so the limb's origin stays at its joint.
        GameObject& shape = scene().CreateObject("Shape", &g.transform());
        shape.transform().SetLocalPosition({0, length * 0.5f, 0});
        shape.AddComponent<MeshFilter>(Meshes::Capsule(s.radius, capsule.height(), 10, 3));
        shape.AddComponent<MeshRenderer>().material.color = s.look == 0   ? shirt
                                                            : s.look == 1 ? skin
                                                                          : trousers;
        limbs_[static_cast<size_t>(i)].object = &g;
        limbs_[static_cast<size_t>(i)].restStart = s.start;
        limbs_[static_cast<size_t>(i)].restEnd = s.end;
        Limb& l = limbs_[static_cast<size_t>(i)];
        // The skeleton may lack this bone; the limb then still falls, but moves nothing in the
        // figure.
        l.bone = FindBone(transform(), s.name);
        if (Transform* bone = l.bone.get()) {
            // Stored in local space while the figure is still in its own pose, because GetUp puts
            // the bones back to exactly these values.
            l.boneRestPosition = bone->localPosition();
            l.boneRestRotation = bone->localRotation();
        }
    }
    for (int i = 0; i < kLimbCount; ++i) {
        const LimbDef& s = kLimbs[i];
        GameObject& g = *limbs_[static_cast<size_t>(i)].object;
        if (s.parent < 0 || s.joint == JointKind::None) continue;
        Rigidbody* parent = limbs_[static_cast<size_t>(s.parent)].object->GetComponent<Rigidbody>();
        if (s.joint == JointKind::Cone) {
            auto& j = g.AddComponent<CharacterJoint>();
            j.connectedBody = parent;
            j.axis = Vec3::up;
            j.swing1Limit = s.a;
            j.swing2Limit = s.b;
            j.twistLimit = s.c;
        } else {
            auto& j = g.AddComponent<HingeJoint>();
            j.connectedBody = parent;
            // Lower arms and lower legs share this axis and both hang downwards at rest, so their
            // opposite ranges, -130 to 0 and 0 to 130, make elbows and knees bend opposite ways.
            j.axis = Vec3::right;
            j.minLimit = s.a;
            j.maxLimit = s.b;
        }
    }
}

// Lays the limbs out in the standing pose of the table, at the character's present position and
// heading, whatever its animation was doing.
void Ragdoll::PlaceLimbs() {
    const Transform& body = transform();
    Quaternion r = body.rotation();
    for (Limb& l : limbs_) {
        GameObject* g = l.object.get();
        if (!g) continue;
        Vector3 start = body.TransformPoint(l.restStart);
        Quaternion q = LimbRotation(r, l.restStart, l.restEnd);
        g->transform().SetPositionAndRotation(start, q);
        if (Transform* bone = l.bone.get()) {
            // Records the bone's pose relative to its limb. LateUpdate multiplies it back, and
            // since q * Inverse(q) cancels out, the bones start from the pose they had on
            // activation instead of snapping to the standing one.
            l.boneOffset = Quat::Inverse(q) * bone->rotation();
            l.boneLocalStart = Quat::Inverse(q) * (bone->position() - start);
        }
    }
}

// Hands the character over to the limbs or takes it back. Its own colliders must be off while
// limp, as they occupy the same space as the limbs and would push against them.
void Ragdoll::SetCharacterBody(bool limp) {
    if (Rigidbody* rb = GetComponent<Rigidbody>()) {
        rb->isKinematic = limp;
        rb->SetVelocity(Vec3::zero);
    }
    for (Collider* c : gameObject().GetComponents<Collider>()) c->SetEnabled(!limp);
    for (HumanoidFigure* f : GetComponentsInChildren<HumanoidFigure>(true)) f->SetEnabled(!limp);
}

void Ragdoll::ActivateRagdoll() {
    if (active_) {
        SetCharacterBody(true);  // a ride that ended under it made the capsule solid again
        return;
    }
    // Without built limbs there is nothing to fall, so the character stays as it is.
    if (!limbs_[0].object) return;
    Vector3 v = Vec3::zero;
    // Must be read before SetCharacterBody, which sets the velocity to zero. Giving it to every
    // limb lets the body fall on in the direction it was moving.
    if (Rigidbody* rb = GetComponent<Rigidbody>()) v = rb->velocity();
    PlaceLimbs();
    for (Limb& l : limbs_) {
        l.object->SetActive(true);
        if (Rigidbody* rb = l.object->GetComponent<Rigidbody>()) rb->SetVelocity(v);
    }
    SetCharacterBody(true);
    // Set before the event, so a listener that asks for the ragdoll again takes the early return
    // above.
    active_ = true;
    limpTime_ = 0;
    restFor_ = 0;
    onActiveRagdoll.Invoke();
}

Rigidbody* Ragdoll::limb(int index) const {
    GameObject* g = limbs_[static_cast<size_t>(index)].object.get();
    return g ? g->GetComponent<Rigidbody>() : nullptr;
}

// While the character is limp its own transform does not follow the fall, so the hips tell where
// the body really is.
Vector3 Ragdoll::hipsPosition() const {
    GameObject* g = limbs_[0].object.get();
    return g ? g->transform().position() : transform().position();
}

void Ragdoll::FixedUpdate() {
    if (!active_) return;
    float dt = Time::fixedDeltaTime();
    limpTime_ += dt;
    Rigidbody* hips = limb(0);
    float speed = hips ? Vec3::Magnitude(hips->velocity()) : 0.0f;
    // Rest has to be unbroken: one step at or above restSpeed starts the count again, so the top
    // of a bounce does not pass for lying still.
    restFor_ = speed < restSpeed ? restFor_ + dt : 0.0f;
    bool rested = restFor_ >= restTime && limpTime_ >= minRagdollTime;
    // The upper time limit ends the fall even if the body never settles, as on a slope where it
    // keeps sliding.
    if (getUpAutomatically && (rested || limpTime_ >= maxRagdollTime)) GetUp();
}

void Ragdoll::LateUpdate() {
    if (!active_) return;
    // The bones follow the limbs they belong to.
    for (Limb& l : limbs_) {
        Transform* bone = l.bone.get();
        GameObject* g = l.object.get();
        if (!bone || !g) continue;
        Quaternion q = g->transform().rotation();
        // Applies the offsets taken in PlaceLimbs. The table lists each parent before its
        // children, so a child bone carried along by its parent's move is then set to its own
        // limb's pose.
        bone->SetPositionAndRotation(g->transform().position() + q * l.boneLocalStart,
                                     q * l.boneOffset);
    }
}

void Ragdoll::GetUp() {
    if (!active_) return;
    // Read before the limbs are switched off and the character is moved.
    Vector3 hips = hipsPosition();
    // Facing the way the chest lies, on the ground under the hips.
    Vector3 heading = Vec3::forward;
    if (GameObject* chest = limbs_[1].object.get()) {
        Vector3 along = chest->transform().up();
        heading = Vec3::Normalize(Vector3(along.x, 0, along.z));
        // A chest pointing straight up, (0, 1, 0), leaves nothing once its height is dropped, so
        // the character keeps its present facing.
        if (heading == Vec3::zero) heading = transform().forward();
    }
    Vector3 feet = hips;
    RaycastHit hit;
    // Starting 0.5 m above the hips keeps the origin out of the floor they lie on; the 5 m ray
    // then reaches 4.5 m below them. If it finds nothing, the character is placed at the hips
    // themselves.
    if (Physics::Raycast(hips + Vec3::up * 0.5f, Vec3::down, hit, 5.0f, 1,
                         QueryTriggerInteraction::Ignore)) {
        feet = hit.point;
    }
    for (Limb& l : limbs_) {
        if (GameObject* g = l.object.get()) g->SetActive(false);
        // The bones go back to the figure's own pose.
        if (Transform* bone = l.bone.get()) {
            bone->SetLocalPosition(l.boneRestPosition);
            bone->SetLocalRotation(l.boneRestRotation);
        }
    }
    // Leaves whatever the character was attached to, such as a vehicle, so that it stands free and
    // is not carried along.
    transform().SetParent(nullptr, true);
    transform().SetPositionAndRotation(feet, Quat::LookRotation(heading, Vec3::up));
    // Comes after the move, so the colliders turn solid at the new place and not where the fall
    // began.
    SetCharacterBody(false);
    active_ = false;
    onGetUp.Invoke();
}

void Ragdoll::RegisterFields(ComponentRegistry& r) {
    // Registers the type by name only; no field is exposed here.
    r.Register<Ragdoll>("Ragdoll");
}

}  // namespace sawari
