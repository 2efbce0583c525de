#pragma once
// The data of an animator, built in code: parameters and layers of states with transitions.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/math/Math.h"

namespace sawari {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string destination;  // state name in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source
    bool hasFixedDuration = true;
    float duration = 0.25f;            // s, or normalised to the source's length
    float offset = 0;                  // normalised start time of the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    float length = 1;  // s
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // float parameter multiplying speed; empty = none
    std::string tag;
    Vector3 rootVelocity{0};         // m/s in the object's frame: the state's root motion
    Vector3 rootAngularVelocity{0};  // degrees per second about the object's axes
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

    AnimatorTransition& AddTransition(std::string destination);
    template <class B, class... A>
    B& AddBehaviour(A&&... args) {
        auto b = std::make_shared<B>(std::forward<A>(args)...);
        B& ref = *b;
        behaviours.push_back(std::move(b));
        return ref;
    }
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    float defaultWeight = 1;
    bool ikPass = true;        // the layer asks for OnAnimatorIK
    std::string defaultState;  // empty = the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    AnimatorState& AddState(std::string name, float lengthSeconds = 1, bool loop = false);
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorLayer& AddLayer(std::string name);
    void AddFloat(std::string name, float value = 0);
    void AddInt(std::string name, int value = 0);
    void AddBool(std::string name, bool value = false);
    void AddTrigger(std::string name);
};

}  // namespace sawari
