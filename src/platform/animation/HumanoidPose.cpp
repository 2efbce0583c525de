/*
 * Poses a humanoid's bones from the clips or blend trees named like the animator's states.
 * Evaluate samples layer 0 with its cross-fade, lays the higher layers and the upper body's yaw
 * over it, writes the result to the bones and then bends limbs and head towards their goals. The
 * same object answers the animator's questions about root motion. Both paths share the motion
 * cache and the weight buffer, so tree weights are computed anew before each use.
 */
#include "platform/animation/HumanoidPose.h"

#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/HumanoidPoseSystem.h"
#include "platform/animation/LimbIK.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace sawari {

namespace {
// Direct children are checked before any deeper level, so a direct child wins over a deeper object
// of the same name. The starting transform itself is not tested.
Transform* FindBelow(Transform& t, std::string_view name) {
    for (Transform* c : t.children()) {
        if (c->name() == name) return c;
    }
    for (Transform* c : t.children()) {
        if (Transform* found = FindBelow(*c, name)) return found;
    }
    return nullptr;
}

struct Limb {
    AvatarIKGoal goal;
    HumanoidBone upper, lower, end;
    float side;  // -1 left, +1 right
    bool leg;
};
// Hints and goals are chosen from these rows, so the side sign and the leg flag must agree with
// the bones named beside them.
constexpr Limb kLimbs[4] = {
    {AvatarIKGoal::LeftFoot, HumanoidBone::LeftUpperLeg, HumanoidBone::LeftLowerLeg,
     HumanoidBone::LeftFoot, -1, true},
    {AvatarIKGoal::RightFoot, HumanoidBone::RightUpperLeg, HumanoidBone::RightLowerLeg,
     HumanoidBone::RightFoot, 1, true},
    {AvatarIKGoal::LeftHand, HumanoidBone::LeftUpperArm, HumanoidBone::LeftLowerArm,
     HumanoidBone::LeftHand, -1, false},
    {AvatarIKGoal::RightHand, HumanoidBone::RightUpperArm, HumanoidBone::RightLowerArm,
     HumanoidBone::RightHand, 1, false},
};
}  // namespace

void HumanoidPose::Awake() {
    // The animators' system first, so its IK pass runs before this pose is taken.
    scene().System<AnimatorSystem>();
    scene().System<HumanoidPoseSystem>().Register(*this);
    animator_ = GetComponent<Animator>();
    // Passed both as the source and as its owner, so the animator counts the source as gone once
    // this component is destroyed.
    if (animator_) animator_->SetMotionSource(this, this);
    Bind();
}

// Preloads the motion of each state, so the controller must be set on the animator by now for this
// to have an effect. The reserved space covers one entry per state over all layers, which keeps
// the caches from growing in the middle of a frame.
void HumanoidPose::Start() {
    Animator* a = animator_.get();
    if (!a) return;
    size_t states = 0;
    for (int layer = 0; layer < a->layerCount(); ++layer) {
        for (int i = 0; i < a->stateCount(layer); ++i) {
            const std::string& name = a->GetStateName(a->StateHashAt(layer, i));
            if (!name.empty()) Library().Preload(name);
            ++states;
        }
    }
    if (!fallbackMotion.empty()) Library().Preload(fallbackMotion);
    known_.reserve(states);
    knownOverlay_.reserve(states);
}

void HumanoidPose::OnDestroy() {
    // Another source may have been set since; it is left in place.
    if (animator_ && animator_->motionSource() == this) animator_->SetMotionSource(nullptr);
}

// Takes each bone's present local position as its rest position, to which clip offsets are added
// later. The skeleton must therefore stand in its rest pose when this runs. A missing bone leaves
// an empty entry, which the later steps skip.
void HumanoidPose::Bind() {
    bound_ = 0;
    for (int i = 0; i < kHumanoidBoneCount; ++i) {
        const char* name = HumanoidBoneData(i).name;
        Transform* t = FindBelow(transform(), name);
        bones_[i] = t;
        if (!t) {
            Debug::LogWarning("HumanoidPose on '", gameObject().name(), "': no bone '", name,
                              "'; it stays as it is");
            continue;
        }
        rest_[i] = t->localPosition();
        ++bound_;
    }
}

// Finds the motion for a state by its name and remembers the answer by hash. A null result is
// remembered too, so a state without a clip costs one library search and not one per frame.
const AnimationMotion* HumanoidPose::MotionFor(const Animator& a, int stateHash) {
    for (const Known& k : known_) {
        if (k.stateHash == stateHash) return k.motion;
    }
    const std::string& name = a.GetStateName(stateHash);
    const AnimationMotion* m = name.empty() ? nullptr : Library().Find(name);
    // The fallback is stored under this state's own hash, so later calls return it directly.
    if (!m && !fallbackMotion.empty()) m = Library().Find(fallbackMotion);
    known_.push_back({stateHash, m});
    return m;
}

void HumanoidPose::SampleMotion(const Animator& a, const AnimationMotion& m, float normalizedTime,
                                HumanoidPoseBuffer& out) {
    if (!m.isTree()) {
        m.clip->Sample(m.clip->ClipTime(normalizedTime), out);
        return;
    }
    float x = a.GetFloat(Animator::StringToHash(m.tree.parameterX));
    float y = m.tree.parameterY.empty() ? 0 : a.GetFloat(Animator::StringToHash(m.tree.parameterY));
    m.tree.Weights(x, y, weights_);
    // The sum starts at 0 and stands for the weight already in the pose, so each child is blended
    // in by its share. All children are sampled at the same normalised time, which keeps clips of
    // different lengths in step.
    float sum = 0;
    for (size_t i = 0; i < m.children.size(); ++i) {
        if (weights_[i] <= 0) continue;
        const AnimationClip& c = *m.children[i];
        c.Sample(c.ClipTime(normalizedTime), scratch_);
        AccumulatePose(out, sum, scratch_, weights_[i]);
    }
}

// Keeps a separate clock for a blend tree, because its cycle length changes with the weights. The
// caller must have filled weights_ for this tree. Each call moves a known clock on by one frame,
// so it should run once per frame for each playing state.
float HumanoidPose::TreePhase(const Animator& a, const AnimationMotion& m,
                              const AnimatorStateInfo& info, const TreeClock (&before)[2],
                              TreeClock& slot) {
    // Looking in both old slots lets a state keep its phase when it moves from next to current at
    // the end of a cross-fade.
    for (const TreeClock& c : before) {
        if (c.stateHash == info.shortNameHash) slot = c;
    }
    // A tree that was not playing last frame starts from the animator's time and does not advance
    // yet.
    if (slot.stateHash != info.shortNameHash) {
        slot.stateHash = info.shortNameHash;
        slot.phase = info.normalizedTime;
        return slot.phase;
    }
    float length = 0;
    // Clips of 1.0 s and 0.6 s at equal weights give a cycle of 0.8 s; at rate 1, a frame of 0.02
    // s then adds 0.025 to the phase.
    for (size_t i = 0; i < m.children.size(); ++i) length += weights_[i] * m.children[i]->length();
    float rate = a.speed * info.speed * info.speedMultiplier;
    if (length > 1e-4f) slot.phase += Time::deltaTime() * rate / length;
    return slot.phase;
}

void HumanoidPose::SampleAnimation(HumanoidPoseBuffer& out) {
    out = HumanoidPoseBuffer{};
    Animator* a = animator_.get();
    if (!a) return;
    // The clocks are copied and then cleared, so a state that is not sampled as a tree this frame
    // loses its phase.
    const TreeClock before[2] = {clocks_[0], clocks_[1]};
    clocks_[0] = clocks_[1] = {};
    auto sample = [&](const AnimationMotion& m, const AnimatorStateInfo& info, TreeClock& clock,
                      HumanoidPoseBuffer& into) {
        float t = info.normalizedTime;
        if (m.isTree()) {
            // The weights first: the tree's cycle length depends on them.
            float x = a->GetFloat(Animator::StringToHash(m.tree.parameterX));
            float y = m.tree.parameterY.empty()
                          ? 0
                          : a->GetFloat(Animator::StringToHash(m.tree.parameterY));
            m.tree.Weights(x, y, weights_);
            t = TreePhase(*a, m, info, before, clock);
        }
        SampleMotion(*a, m, t, into);
    };
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    const AnimationMotion* m = nullptr;
    // A short hash of 0 is taken as no state playing; the fallback motion is then sampled at the
    // default info's time, 0.
    if (a->hasController() && info.shortNameHash != 0) {
        m = MotionFor(*a, info.shortNameHash);
    } else if (!fallbackMotion.empty()) {
        m = Library().Find(fallbackMotion);
    }
    if (m) sample(*m, info, clocks_[0], out);
    // Without a motion for the current state, out is still the default pose, and the next state
    // fades in from that.
    if (a->IsInTransition(0)) {
        AnimatorStateInfo nextInfo = a->GetNextAnimatorStateInfo(0);
        if (const AnimationMotion* n = MotionFor(*a, nextInfo.shortNameHash)) {
            next_ = HumanoidPoseBuffer{};
            sample(*n, nextInfo, clocks_[1], next_);
            float p = a->GetTransitionProgress(0);
            // The current pose counts as already holding 1 - p. At progress 0.25 the blend is 0.75
            // current and 0.25 next.
            float w = 1 - p;
            AccumulatePose(out, w, next_, p);
        }
    }
    // Overlays come before the turn; the other way round, an overlay that keys the spine or chest
    // would wipe out part of the yaw.
    OverlayLayers(*a, out);
    TurnUpperBody(*a, out);
}

void HumanoidPose::TurnUpperBody(const Animator& a, HumanoidPoseBuffer& out) const {
    if (upperBodyYawParameter.empty()) return;
    int id = Animator::StringToHash(upperBodyYawParameter);
    // Checked first because reading an unknown parameter logs a warning, and this one is optional.
    if (!a.HasParameter(id)) return;
    float yaw = a.GetFloat(id);
    if (yaw == 0) return;
    // About the parent's up (the hips', then the spine's): the turn follows a leaning body.
    auto turn = [&](HumanoidBone b, float share) {
        BonePose& p = out[static_cast<int>(b)];
        p.rotation = Quat::AngleAxis(yaw * share, Vec3::up) * p.rotation;
    };
    // The shares add up to 1 and the chest inherits the spine's turn: a yaw of 50 gives 20 at the
    // spine and 30 more at the chest.
    turn(HumanoidBone::Spine, 0.4f);
    turn(HumanoidBone::Chest, 0.6f);
}

// Has its own cache because the answers differ from MotionFor: there is no fallback here, so a
// state without a clip leaves the layers below visible. Turning trees into null also lets Overlay
// use the clip without checking.
const AnimationMotion* HumanoidPose::OverlayMotionFor(const Animator& a, int stateHash) {
    for (const Known& k : knownOverlay_) {
        if (k.stateHash == stateHash) return k.motion;
    }
    const std::string& name = a.GetStateName(stateHash);
    const AnimationMotion* m = name.empty() ? nullptr : Library().Find(name);
    if (m && m->isTree()) m = nullptr;  // trees are for the legs' layer
    knownOverlay_.push_back({stateHash, m});
    return m;
}

void HumanoidPose::Overlay(const AnimationMotion* m, const AnimatorStateInfo& info, float weight,
                           HumanoidPoseBuffer& out) {
    if (!m || weight <= 0) return;
    scratch_ = HumanoidPoseBuffer{};
    m->clip->Sample(m->clip->ClipTime(info.normalizedTime), scratch_);
    for (int i = 0; i < kHumanoidBoneCount; ++i) {
        // Only channels the clip has keys for are blended. A clip that keys just the arms leaves
        // the legs to the lower layers.
        const AnimationClip::Track& track = m->clip->track(static_cast<HumanoidBone>(i));
        if (!track.rotation.empty())
            out[i].rotation = Quat::Slerp(out[i].rotation, scratch_[i].rotation, weight);
        if (!track.position.empty())
            out[i].offset = Vec3::Lerp(out[i].offset, scratch_[i].offset, weight);
    }
}

// Layers are applied in index order, so a higher one covers those below it. In a cross-fade the
// next state is laid over the result of the current one: for an offset keyed in both, at weight 1
// and p = 0.5, the base keeps 0.25, the current state has 0.25 and the next 0.5.
void HumanoidPose::OverlayLayers(const Animator& a, HumanoidPoseBuffer& out) {
    for (int layer = 1; layer < a.layerCount(); ++layer) {
        float weight = a.GetLayerWeight(layer);
        if (weight <= 0) continue;
        AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(layer);
        // A layer with no state playing adds nothing.
        if (info.shortNameHash == 0) continue;
        float p = a.IsInTransition(layer) ? a.GetTransitionProgress(layer) : 0.0f;
        Overlay(OverlayMotionFor(a, info.shortNameHash), info, weight * (1 - p), out);
        if (p > 0) {
            AnimatorStateInfo next = a.GetNextAnimatorStateInfo(layer);
            Overlay(OverlayMotionFor(a, next.shortNameHash), next, weight * p, out);
        }
    }
}

void HumanoidPose::Apply(const HumanoidPoseBuffer& pose) {
    for (int i = 0; i < kHumanoidBoneCount; ++i) {
        Transform* t = bones_[i].get();
        if (!t) continue;
        // Replaces the whole local pose, so what the IK did in the previous frame does not build
        // up. The rotation needs no rest part since bones rest at the identity.
        t->SetLocalPositionAndRotation(rest_[i] + pose[i].offset, pose[i].rotation);
    }
}

// Works on the world positions that the animated pose has just given the bones, so it must follow
// Apply. Position and rotation have separate weights, and a limb with neither is left as animated.
void HumanoidPose::SolveLimbs(const Animator& a) {
    Transform* hips = bone(HumanoidBone::Hips);
    Transform* chest = bone(HumanoidBone::Chest);
    for (const Limb& l : kLimbs) {
        float wp = a.GetIKPositionWeight(l.goal);
        float wr = a.GetIKRotationWeight(l.goal);
        if (wp <= 0 && wr <= 0) continue;
        Transform* upper = bone(l.upper);
        Transform* lower = bone(l.lower);
        Transform* end = bone(l.end);
        // The hint directions turn with the hips for legs and with the chest for arms, so they
        // follow a leaning or turning body.
        Transform* frame = l.leg ? hips : chest;
        if (!upper || !lower || !end || !frame) continue;
        if (wp > 0) {
            // Knees bend forward and a little out; elbows back, down and out. The animated bend
            // counts too, so a limb the clip bends keeps bending its way.
            Vector3 hint = frame->rotation() * (l.leg ? Vector3(l.side * 0.15f, 0.3f, 1)
                                                      : Vector3(l.side * 0.4f, -1, -0.6f));
            Vector3 root = upper->position(), mid = lower->position(), tip = end->position();
            Vector3 line = tip - root;
            float len = glm::length(line);
            // With the tip on the root the line has no direction, so the plain hint is used.
            if (len > 1e-4f) {
                Vector3 u = line / len;
                // What remains of the middle joint's offset after removing the part along the line
                // from root to tip. A knee 0.1 m off a 0.8 m line adds 0.1 * 4 / 0.8 = 0.5 to the
                // unit hint; a straight limb adds nothing.
                Vector3 bend = (mid - root) - u * glm::dot(mid - root, u);
                hint = glm::normalize(hint) + bend * (4.0f / len);
            }
            LimbIK::SolveTwoBone(*upper, *lower, *end, a.GetIKPosition(l.goal), hint, wp);
        }
        // Comes after the position solve, which turns the bones above the end and would carry its
        // rotation along.
        if (wr > 0) end->SetRotation(Quat::Slerp(end->rotation(), a.GetIKRotation(l.goal), wr));
    }
}

void HumanoidPose::SolveLookAt(const Animator& a) {
    float w = a.lookAtWeight();
    Transform* neck = bone(HumanoidBone::Neck);
    Transform* head = bone(HumanoidBone::Head);
    Transform* chest = bone(HumanoidBone::Chest);
    // The chest is needed even though it is not turned: its rotation gives the forward direction
    // for the look.
    if (w <= 0 || !neck || !head || !chest) return;
    LimbIK::LookAt(*neck, *head, chest->rotation() * Vec3::forward, a.lookAtPosition(), w,
                   lookAtLimit, lookAtNeckShare);
}

void HumanoidPose::Evaluate() {
    if (!animator_) {
        // The animator may have been added after this component.
        animator_ = GetComponent<Animator>();
        // A motion source that was set by someone else is kept.
        if (animator_ && !animator_->motionSource()) animator_->SetMotionSource(this, this);
    }
    Animator* a = animator_.get();
    if (!a) {
        if (!warnedNoAnimator_) {
            warnedNoAnimator_ = true;
            Debug::LogWarning("HumanoidPose on '", gameObject().name(),
                              "': no animator on the object; the bones stay as they are");
        }
        return;
    }
    // The order matters: Apply overwrites local poses, so limbs and head are solved after it, and
    // the head comes last.
    SampleAnimation(current_);
    Apply(current_);
    SolveLimbs(*a);
    SolveLookAt(*a);
}

// Returning false makes the animator move the state by its root velocities. That happens when
// there is no motion, when a clip has no root motion, or when no child of a tree with weight has
// any.
bool HumanoidPose::StateRootMotion(const Animator& animator, int stateShortHash, float fromTime,
                                   float toTime, Vector3& position, Quaternion& rotation) {
    const AnimationMotion* m = MotionFor(animator, stateShortHash);
    if (!m) return false;
    if (!m->isTree()) {
        if (!m->clip->hasRootMotion()) return false;
        m->clip->RootMotion(fromTime, toTime, position, rotation);
        return true;
    }
    float x = animator.GetFloat(Animator::StringToHash(m->tree.parameterX));
    float y = m->tree.parameterY.empty()
                  ? 0
                  : animator.GetFloat(Animator::StringToHash(m->tree.parameterY));
    m->tree.Weights(x, y, weights_);
    bool any = false;
    float sum = 0;
    position = Vector3(0);
    rotation = Quat::identity;
    // A child without root motion stands still: it weighs the others' motion down.
    for (size_t i = 0; i < m->children.size(); ++i) {
        const AnimationClip& c = *m->children[i];
        if (weights_[i] <= 0) continue;
        Vector3 p(0);
        Quaternion r = Quat::identity;
        if (c.hasRootMotion()) {
            c.RootMotion(fromTime, toTime, p, r);
            any = true;
        }
        // A child moving 0.02 m at weight 0.75 beside a still one at 0.25 gives 0.015 m.
        position += p * weights_[i];
        sum += weights_[i];
        // Dividing by the running sum gives each child its share: weights 0.5, 0.3 and 0.2 give
        // factors 1, 0.375 and 0.2. The sum is above 0 here because children without weight were
        // skipped.
        rotation = Quat::Slerp(rotation, r, weights_[i] / sum);
    }
    return any;
}

}  // namespace sawari
