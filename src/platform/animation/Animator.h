#pragma once
// A state machine with timing on a scene object: what game code reads (states, times,
// parameters) plus the IK goals limbs reach for. A HumanoidPose on the same object poses bones
// from the clips named like the states and gives the root motion.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

class Animator;

// Gives a state's root motion from its clip. The animator asks once per frame for each state it
// plays on layer 0; a state the source knows no motion for moves by its root velocities.
class AnimatorMotionSource {
public:
    virtual ~AnimatorMotionSource() = default;
    // Motion between two normalised times, in the object's frame at `fromTime`.
    virtual bool StateRootMotion(const Animator& animator, int stateShortHash, float fromTime,
                                 float toTime, Vector3& position, Quaternion& rotation) = 0;
};

class Animator : public Behaviour {
public:
    // "Keep the time if the state already plays, else start at 0."
    static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

    // Tunables.
    float speed = 1;  // multiplies every state's speed
    bool applyRootMotion = false;

    // A stable 32-bit hash of a name (FNV-1a): parameters and states are found by it.
    static int StringToHash(std::string_view name);

    // Hooks.
    void Awake() override;

    // Setup. Each animator keeps its own copy of the controller's data.
    void SetController(const AnimatorController& controller);
    bool hasController() const { return !layers_.empty(); }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, int stateHash) const;
    // The states of a layer by index (short name hashes), for loading what they play up front.
    int stateCount(int layer) const {
        return layer >= 0 && layer < layerCount()
                   ? static_cast<int>(layers_[static_cast<size_t>(layer)].states.size())
                   : 0;
    }
    int StateHashAt(int layer, int index) const {
        return layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(index)].shortHash;
    }

    // Parameters. An unknown name is warned about once and otherwise ignored.
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int id, float v);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    void SetInteger(int id, int v);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    void SetBool(int id, bool v);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(int id) const;

    // Playing. layer -1: the first layer holding the state. Takes effect at once; state
    // behaviours hear of it in the next animator update.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kDefaultTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = kDefaultTime);
    // Duration in the source state's normalised time; offset in the destination's. The default
    // offset keeps the time if the state already plays, else starts it at 0.
    // A cross-fade to the state that is already current never restarts it: it stays current
    // as the same play (its behaviours hear no Exit and no Enter), a fade under way to another
    // state is dropped, and only an explicit offset moves its time. Restart with Play(…, 0).
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kDefaultTime, float normalizedTransitionTime = 0) {
        CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedTimeOffset,
                  normalizedTransitionTime);
    }
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kDefaultTime, float normalizedTransitionTime = 0);
    // Duration and offset in seconds; the same rules as CrossFade.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = kDefaultTime,
                              float normalizedTransitionTime = 0) {
        CrossFadeInFixedTime(StringToHash(stateName), fixedDuration, layer, fixedTimeOffset,
                             normalizedTransitionTime);
    }
    void CrossFadeInFixedTime(int stateHash, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = kDefaultTime,
                              float normalizedTransitionTime = 0);

    // During a cross-fade the source stays current and the destination is next.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    // Names of the states a layer plays; empty when none (no next state outside a cross-fade).
    const std::string& GetCurrentStateName(int layer) const;
    const std::string& GetNextStateName(int layer) const;
    // The name of a state by its short or full hash, in any layer; empty when unknown.
    const std::string& GetStateName(int stateHash) const;
    bool IsInTransition(int layer) const;
    // 0..1 through the running cross-fade; 0 when none.
    float GetTransitionProgress(int layer) const;

    // IK goals, set during the IK pass (OnAnimatorIK).
    void SetIKPosition(AvatarIKGoal goal, const Vector3& p) { Goal(goal).position = p; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& r) { Goal(goal).rotation = r; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float w) { Goal(goal).positionWeight = Clamp01(w); }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    void SetIKRotationWeight(AvatarIKGoal goal, float w) { Goal(goal).rotationWeight = Clamp01(w); }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetLookAtPosition(const Vector3& p) { lookAtPosition_ = p; }
    Vector3 lookAtPosition() const { return lookAtPosition_; }
    void SetLookAtWeight(float w) { lookAtWeight_ = Clamp01(w); }
    float lookAtWeight() const { return lookAtWeight_; }

    // The root pose the animation gives this frame: the object's own pose plus state motion.
    Vector3 rootPosition() const;
    Quaternion rootRotation() const;
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }

    // Where clip root motion comes from; none (the default) uses the states' root velocities.
    // With an owner the source counts as gone once the owner is destroyed.
    void SetMotionSource(AnimatorMotionSource* source, Object* owner = nullptr) {
        motionSource_ = source;
        motionOwner_ = owner;
        motionOwned_ = owner != nullptr;
    }
    AnimatorMotionSource* motionSource() const {
        return motionOwned_ && !motionOwner_ ? nullptr : motionSource_;
    }

    // One animator update and the IK pass; the animator system calls these every frame.
    void Advance(float dt);
    void RunIK();

private:
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        int destination = -1;  // state index in the layer
        std::vector<Condition> conditions;
        AnimatorTransition data;
    };
    struct State {
        AnimatorState data;
        int shortHash = 0, fullHash = 0, tagHash = 0, speedParameter = 0;
        std::vector<Transition> transitions;
    };
    struct Playing {
        int state = -1;
        float time = 0;      // normalised
        uint32_t entry = 0;  // new for every start of a state, so a restart is seen
    };
    struct Heard {  // what the state behaviours were last told
        uint32_t entry = 0;
        int state = -1;
        AnimatorStateInfo info;
    };
    struct Layer {
        std::string name;
        bool ikPass = true;
        float weight = 1;
        std::vector<State> states;
        std::vector<Transition> anyState;
        Playing current, next;
        bool inTransition = false;
        float transitionSeconds = 0;
        float transitionElapsed = 0;  // s
        Heard heard[2];
    };
    struct Parameter {
        int hash;
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct IKGoal {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    IKGoal& Goal(AvatarIKGoal g) { return goals_[static_cast<int>(g)]; }
    const IKGoal& Goal(AvatarIKGoal g) const { return goals_[static_cast<int>(g)]; }
    Parameter* FindParameter(int id, AnimatorParameterType type);
    const Parameter* FindParameter(int id) const;
    void WarnUnknown(int id, const char* what) const;
    bool ResolveLayerAndState(int stateHash, int& layer, int& state) const;
    void StartCrossFade(int layer, int state, float seconds, float offset, float progress);
    // A cross-fade asked for the current state: keeps it playing (see CrossFade). False when
    // the state is not current.
    bool FadeToCurrent(int layer, int state, float offset);
    void Begin(Layer& l, Playing& slot, int state, float time);
    float StateRate(const Layer& l, const Playing& p) const;  // normalised time per second
    AnimatorStateInfo Info(const Layer& l, const Playing& p) const;
    bool ConditionsHold(const Transition& t) const;
    void ConsumeTriggers(const Transition& t);
    void EvaluateTransitions(Layer& l, float previousTime);
    void NotifyBehaviours(int layerIndex);
    void AdvanceRootMotion(float dt);

    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
    mutable std::vector<int> warned_;
    IKGoal goals_[4];
    Vector3 lookAtPosition_{0};
    float lookAtWeight_ = 0;
    Vector3 deltaPosition_{0};
    Quaternion deltaRotation_{1, 0, 0, 0};
    uint32_t nextEntry_ = 1;
    AnimatorMotionSource* motionSource_ = nullptr;
    Ref<Object> motionOwner_;
    bool motionOwned_ = false;
    Playing rootBefore_[2];  // layer 0's current and next before this frame's advance
};

}  // namespace sawari
