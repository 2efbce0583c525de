#pragma once
// A person drawn from primitives: pelvis, torso, head, two-bone arms and legs. Limbs whose IK
// goals carry weight reach for them (hands on grips, feet on pegs); the rest swing in a walk
// that follows how fast the figure moves (or the animator's "InputMagnitude"), or stand idle.
// The object's origin is between the feet; +Z is where the figure faces. A figure whose object
// has a parent is carried by a seat and sits on its origin.
#include <array>

#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

class HumanoidFigure : public Renderer {
public:
    // Body sizes, m.
    float hipHeight = 0.92f;
    float seatedHipHeight = 0.1f;  // above the origin when seated
    float thighLength = 0.45f;
    float shinLength = 0.45f;
    float upperArmLength = 0.29f;
    float forearmLength = 0.27f;
    float shoulderHeight = 1.42f;
    float shoulderHalfWidth = 0.2f;
    float hipHalfWidth = 0.1f;
    // Walking.
    float walkSpeed = 1.6f;    // m/s at which the stride is full
    float strideDegrees = 30;  // leg swing at full stride, degrees each way
    float stepsPerMetre = 0.75f;
    Color skinColor{0.80f, 0.62f, 0.48f, 1};
    Color clothesColor{0.25f, 0.35f, 0.55f, 1};  // trousers; `material.color` is the shirt

    struct Limb {
        Vector3 root, joint, end;  // world: shoulder or hip, elbow or knee, hand or ankle
    };
    struct Pose {
        Vector3 pelvis, neck, head;
        std::array<Limb, 4> limbs;  // indexed by AvatarIKGoal
    };

    void LateUpdate() override;
    Bounds bounds() const override;
    void AppendDraws(std::vector<DrawItem>& out) const override;

    // The pose as drawn this frame.
    Pose ComputePose() const;
    // Two-bone reach from root toward target with bone lengths a and b; the joint bends
    // toward `hint`. A target out of reach gets a straight limb pointing at it.
    static Limb SolveTwoBone(const Vector3& root, const Vector3& target, float a, float b,
                             const Vector3& hint);

private:
    Vector3 lastPosition_{0};
    bool hasLast_ = false;
    float phase_ = 0;   // radians of the walk cycle
    float stride_ = 0;  // 0..1
};

}  // namespace sawari
