/*
 * Draws a walking or seated person out of capsules, boxes and spheres. LateUpdate turns the
 * distance moved since the last frame into a walk phase and an eased stride. ComputePose combines
 * those two with the transform and the animator's IK goals into world-space joints, running each
 * arm and leg through SolveTwoBone, and AppendDraws lays meshes along the result. The pose is not
 * stored, so each ComputePose call works it out again from the current state.
 */
#include "platform/render/HumanoidFigure.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"

namespace sawari {

namespace {
// One mesh shared by all figures, built on first use. It is static because AppendDraws hands out
// its address, which must outlive the call. The capsule is 1 across and 2 tall, which is why
// Segment scales x and z by twice the radius but y by half the length.
const std::shared_ptr<Mesh>& LimbMesh() {
    static const std::shared_ptr<Mesh> mesh = Meshes::Capsule(0.5f, 2.0f, 12, 3);
    return mesh;
}
const std::shared_ptr<Mesh>& BoxMesh() {
    static const std::shared_ptr<Mesh> mesh = Meshes::Box();
    return mesh;
}
const std::shared_ptr<Mesh>& HeadMesh() {
    static const std::shared_ptr<Mesh> mesh = Meshes::Sphere(0.5f, 16, 8);
    return mesh;
}

// A capsule of the given radius from p to q.
Matrix4x4 Segment(const Vector3& p, const Vector3& q, float radius) {
    // The capsule stands along Y, so it is turned from up to the direction of q; ends that nearly
    // coincide have no direction and keep the identity. The length is held to at least the
    // diameter, so a very short segment stays as tall as it is wide instead of flattening.
    Vector3 d = q - p;
    float len = glm::length(d);
    Quaternion r = len > 1e-5f ? Quat::FromToRotation(Vec3::up, d / len) : Quat::identity;
    return TRS((p + q) * 0.5f, r, {radius * 2, std::max(len, radius * 2) * 0.5f, radius * 2});
}

int Index(AvatarIKGoal g) {
    return static_cast<int>(g);
}
}  // namespace

void HumanoidFigure::LateUpdate() {
    Vector3 p = transform().position();
    float dt = Time::deltaTime();
    float speed = 0;
    // Without a previous position or any elapsed time there is no speed to measure, and dt is a
    // divisor below.
    if (hasLast_ && dt > 0) {
        Vector3 moved = p - lastPosition_;
        moved.y = 0;
        // A teleport is not a step.
        float dist = glm::length(moved);
        if (dist < 5.0f) {
            speed = dist / dt;
            // Distance drives the phase, so the legs keep pace with the ground: at 0.75 steps per
            // metre, moving 1 m adds three quarters of a turn, about 4.71 radians.
            phase_ = std::fmod(phase_ + dist * stepsPerMetre * Mathf::PI * 2, Mathf::PI * 2);
        }
    }
    // Share of a full stride: 0.8 m/s against a walkSpeed of 1.6 gives 0.5. The floor keeps a zero
    // walkSpeed from dividing by zero.
    float wanted = Mathf::Clamp01(speed / std::max(walkSpeed, 1e-3f));
    if (Animator* a = GetComponentInParent<Animator>()) {
        static const int kMagnitude = Animator::StringToHash("InputMagnitude");
        if (a->HasParameter(kMagnitude))
            wanted = std::max(wanted, Mathf::Clamp01(a->GetFloat(kMagnitude)));
        // Asked to walk while not moving, the figure steps on the spot, with the phase running on
        // time at just under one cycle a second.
        if (speed <= 0 && wanted > 0 && dt > 0)
            phase_ = std::fmod(phase_ + dt * 6.0f, Mathf::PI * 2);
    }
    // Eases in and out of the stride so starting and stopping do not snap.
    stride_ += (wanted - stride_) * Mathf::Clamp01(dt * 8);
    // Recorded after a teleport too, so the next frame measures from the new place.
    lastPosition_ = p;
    hasLast_ = true;
}

HumanoidFigure::Limb HumanoidFigure::SolveTwoBone(const Vector3& root, const Vector3& target,
                                                  float a, float b, const Vector3& hint) {
    Vector3 toTarget = target - root;
    float dist = glm::length(toTarget);
    // A target lying on the root gives no direction, so the limb points straight down.
    Vector3 u = dist > 1e-6f ? toTarget / dist : Vector3(0, -1, 0);
    // Keeps the reach just inside what the two bones can span: two bones of 0.45 allow 0.0001 to
    // 0.8999. The reach therefore stays above zero for the division below. Both bones must be at
    // least 0.0001 long, or the clamp's limits would cross.
    float reach = std::clamp(dist, std::fabs(a - b) + 1e-4f, a + b - 1e-4f);
    // Law of cosines: the angle at the root between the limb's line and the first bone.
    float cosA = std::clamp((a * a + reach * reach - b * b) / (2 * a * reach), -1.0f, 1.0f);
    float sinA = std::sqrt(1 - cosA * cosA);
    // Only the part of the hint that lies across the limb can bend it. A hint along the limb
    // leaves nothing, so a world axis well away from u takes over, and its own part along u is
    // removed before normalising.
    Vector3 bend = hint - u * glm::dot(hint, u);
    if (glm::length(bend) < 1e-5f)
        bend = std::fabs(u.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
    bend = glm::normalize(bend - u * glm::dot(bend, u));
    // With both bones 0.45 and a reach of 0.72, cosA is 0.8 and sinA 0.6, so the joint sits 0.36
    // along the line and 0.27 to the side.
    Vector3 joint = root + u * (a * cosA) + bend * (a * sinA);
    return {root, joint, root + u * reach};
}

HumanoidFigure::Pose HumanoidFigure::ComputePose() const {
    const Transform& t = transform();
    Vector3 fwd = t.forward(), right = t.right(), up = t.up();
    Pose pose;
    // Carried by a seat, the figure sits on its origin: the body drops, the thighs go forward.
    const bool seated = t.parent() != nullptr;
    const float hips = seated ? seatedHipHeight : hipHeight;
    // The shoulders drop as far as the hips, so the torso keeps its length: seated, 1.42 - (0.92 -
    // 0.1) = 0.6.
    const float shoulders = shoulderHeight - (hipHeight - hips);
    pose.pelvis = t.TransformPoint({0, hips, 0});
    pose.neck = t.TransformPoint({0, shoulders + 0.05f, 0});
    pose.head = t.TransformPoint({0, shoulders + 0.2f, 0});
    Animator* animator = GetComponentInParent<Animator>();
    float swing = glm::radians(strideDegrees) * stride_;
    for (int side = 0; side < 2; ++side) {
        float sx = side == 0 ? -1.0f : 1.0f;  // left, right
        // The two sides run half a cycle apart, so one leg is forward while the other is back.
        float s = std::sin(phase_ + (side == 0 ? 0.0f : Mathf::PI));
        // Legs: the animated swing, knees bending on the forward swing.
        Vector3 hip = t.TransformPoint({sx * hipHalfWidth, hips, 0});
        float legAngle = swing * s;
        // Raises the foot while it is in front of the hip. That shortens the distance from hip to
        // foot, and SolveTwoBone answers with a bent knee.
        float lift = std::max(0.0f, s) * 0.12f * stride_;
        Vector3 foot =
            seated
                ? t.TransformPoint(
                      {sx * (hipHalfWidth + 0.05f), hips - shinLength, thighLength * 0.9f})
                : t.TransformPoint({sx * hipHalfWidth,
                                    hips - (thighLength + shinLength) * std::cos(legAngle) + lift,
                                    (thighLength + shinLength) * std::sin(legAngle) * 0.9f});
        // Arms: opposite to the legs, hanging a little forward of straight down.
        Vector3 shoulder = t.TransformPoint({sx * shoulderHalfWidth, shoulders, 0});
        float armAngle = -swing * s * 0.8f;
        // Slightly less than the full arm length, which leaves the elbow some bend.
        float armLen = (upperArmLength + forearmLength) * 0.97f;
        Vector3 hand = shoulder + (up * -std::cos(armAngle) + fwd * std::sin(armAngle)) * armLen +
                       right * (sx * 0.04f);
        AvatarIKGoal legGoal = side == 0 ? AvatarIKGoal::LeftFoot : AvatarIKGoal::RightFoot;
        AvatarIKGoal armGoal = side == 0 ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
        if (animator) {
            float wl = animator->GetIKPositionWeight(legGoal);
            // The weight blends the target, not the solved joints, so the bones keep their lengths
            // at any weight; 0.5 aims halfway between the swing and the goal.
            if (wl > 0) foot = glm::mix(foot, animator->GetIKPosition(legGoal), wl);
            float wa = animator->GetIKPositionWeight(armGoal);
            if (wa > 0) hand = glm::mix(hand, animator->GetIKPosition(armGoal), wa);
        }
        // Knees bend forward, elbows backward and out.
        pose.limbs[Index(legGoal)] = SolveTwoBone(hip, foot, thighLength, shinLength, fwd);
        pose.limbs[Index(armGoal)] =
            SolveTwoBone(shoulder, hand, upperArmLength, forearmLength, -fwd + right * (sx * 0.5f));
    }
    return pose;
}

void HumanoidFigure::AppendDraws(std::vector<DrawItem>& out) const {
    Pose p = ComputePose();
    const Transform& t = transform();
    // Copies of the whole material, so skin and trousers differ from the shirt in colour alone.
    Material skin = material, cloth = material;
    skin.color = skinColor;
    cloth.color = clothesColor;
    Quaternion r = t.rotation();
    Vector3 torsoCentre = (p.pelvis + p.neck) * 0.5f;
    float torsoHeight = glm::length(p.neck - p.pelvis);
    out.push_back({&BoxMesh(), TRS(torsoCentre, r, {shoulderHalfWidth * 1.8f, torsoHeight, 0.2f}),
                   material, castShadows});
    out.push_back({&HeadMesh(), TRS(p.head, r, Vector3(0.22f)), skin, castShadows});
    for (int i = 0; i < 4; ++i) {
        const Limb& l = p.limbs[i];
        bool leg = i == Index(AvatarIKGoal::LeftFoot) || i == Index(AvatarIKGoal::RightFoot);
        const Material& m = leg ? cloth : material;
        float radius = leg ? 0.075f : 0.055f;
        out.push_back({&LimbMesh(), Segment(l.root, l.joint, radius), m, castShadows});
        out.push_back(
            {&LimbMesh(), Segment(l.joint, l.end, radius * 0.85f), leg ? m : skin, castShadows});
        if (leg) {
            out.push_back({&BoxMesh(), TRS(l.end + t.forward() * 0.06f, r, {0.1f, 0.06f, 0.24f}),
                           skin, castShadows});
        } else {
            out.push_back({&HeadMesh(), TRS(l.end, r, Vector3(0.09f)), skin, castShadows});
        }
    }
}

Bounds HumanoidFigure::bounds() const {
    // A fixed box from the origin up to shoulderHeight + 0.35, 1.77 m by default, so that no pose
    // has to be solved to get the bounds.
    Vector3 centre = transform().TransformPoint({0, (shoulderHeight + 0.35f) * 0.5f, 0});
    return {centre, Vector3(0.6f, (shoulderHeight + 0.35f) * 0.5f, 0.6f)};
}

}  // namespace sawari
