#pragma once
// Poses the humanoid's bones from the animator on the same object, every frame after the
// animator's IK pass: samples the motions named like the current and next states of layer 0
// (a clip or a blend tree, see AnimationLibrary), blends them by the cross-fade's progress,
// lays the clips of the upper layers' states over the bones they key, then bends the arms and legs
// toward the animator's IK goals and turns the head to its look-at. It is also the animator's
// source of clip root motion. Disable it while something else drives the bones (a ragdoll); the
// bones then keep whatever pose they are given.
#include <array>
#include <string>
#include <vector>

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/animation/HumanoidPoseBuffer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class HumanoidPose final : public Behaviour, public AnimatorMotionSource {
public:
    // Tunables.
    float lookAtLimit = 70;        // degrees the head turns away from the chest's forward at most
    float lookAtNeckShare = 0.4f;  // share of the head's turn taken by the neck
    // Animator float whose value (degrees, positive toward +X) turns the upper body about the
    // hips' up before IK: 40 % in the spine, 60 % in the chest. Empty: none.
    std::string upperBodyYawParameter;
    // The motion a state without a file of its own plays; empty: the rest pose.
    std::string fallbackMotion = "idle";
    // Where the motions come from; null: the game's shared library. Not owned.
    AnimationLibrary* library = nullptr;

    // Hooks.
    void Awake() override;
    // Every motion the animator's states can play is read now, with the scene, not on the
    // first frame that plays it.
    void Start() override;
    void OnDestroy() override;

    // The pose system calls this once per frame after the animators' IK pass.
    void Evaluate();
    // The animated pose of this frame before IK (what Evaluate applies first).
    void SampleAnimation(HumanoidPoseBuffer& out);
    // Bone transforms found under the object by name; null when missing.
    Transform* bone(HumanoidBone b) const { return bones_[static_cast<int>(b)].get(); }
    bool hasSkeleton() const { return bound_ == kHumanoidBoneCount; }

    bool StateRootMotion(const Animator& animator, int stateShortHash, float fromTime, float toTime,
                         Vector3& position, Quaternion& rotation) override;

private:
    struct Known {
        int stateHash;
        const AnimationMotion* motion;
    };
    // A blend tree's own cycle: its children play in step at the weighted mean of their
    // lengths, so a walk blending into a run keeps its feet in phase at every speed.
    struct TreeClock {
        int stateHash = 0;
        float phase = 0;  // normalised
    };
    AnimationLibrary& Library() { return library ? *library : AnimationLibrary::Shared(); }
    void Bind();
    const AnimationMotion* MotionFor(const Animator& a, int stateHash);
    void SampleMotion(const Animator& a, const AnimationMotion& m, float normalizedTime,
                      HumanoidPoseBuffer& out);
    float TreePhase(const Animator& a, const AnimationMotion& m, const AnimatorStateInfo& info,
                    const TreeClock (&before)[2], TreeClock& slot);
    // The upper layers' clips over the base pose: each layer (by its weight) takes the bones
    // its clips key; states without a clip of their own leave the pose alone.
    void OverlayLayers(const Animator& a, HumanoidPoseBuffer& out);
    void TurnUpperBody(const Animator& a, HumanoidPoseBuffer& out) const;
    const AnimationMotion* OverlayMotionFor(const Animator& a, int stateHash);
    void Overlay(const AnimationMotion* m, const AnimatorStateInfo& info, float weight,
                 HumanoidPoseBuffer& out);
    void Apply(const HumanoidPoseBuffer& pose);
    void SolveLimbs(const Animator& a);
    void SolveLookAt(const Animator& a);

    Ref<Animator> animator_;
    std::array<Ref<Transform>, kHumanoidBoneCount> bones_;
    std::array<Vector3, kHumanoidBoneCount> rest_{};
    int bound_ = 0;
    bool warnedNoAnimator_ = false;
    std::vector<Known> known_;
    std::vector<Known> knownOverlay_;  // no fallback: a state without a clip overlays nothing
    std::vector<float> weights_;
    TreeClock clocks_[2];  // current and next state
    HumanoidPoseBuffer current_{}, next_{}, scratch_{};
};

}  // namespace sawari
