/*
 * Appends layers, states, transitions and parameters to the plain vectors that describe an
 * animator. The Add calls for the first three return a reference to the new element, so the caller
 * fills in its other fields there.
 */
#include "platform/animation/AnimatorController.h"

namespace sawari {

// The reference points into the vector, so it holds until the next transition is added to this
// state; finish one transition before adding another.
AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.push_back({});
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorState& AnimatorLayer::AddState(std::string stateName, float lengthSeconds, bool loops) {
    states.push_back({});
    AnimatorState& s = states.back();
    s.name = std::move(stateName);
    s.length = lengthSeconds;
    s.loop = loops;
    return s;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name) {
    layers.push_back({});
    layers.back().name = std::move(name);
    return layers.back();
}

// Names are not compared with those already present: adding one twice stores two entries.
void AnimatorController::AddFloat(std::string name, float value) {
    parameters.push_back({std::move(name), AnimatorParameterType::Float, value, 0, false});
}
void AnimatorController::AddInt(std::string name, int value) {
    parameters.push_back({std::move(name), AnimatorParameterType::Int, 0, value, false});
}
void AnimatorController::AddBool(std::string name, bool value) {
    parameters.push_back({std::move(name), AnimatorParameterType::Bool, 0, 0, value});
}
void AnimatorController::AddTrigger(std::string name) {
    parameters.push_back({std::move(name), AnimatorParameterType::Trigger, 0, 0, false});
}

}  // namespace sawari
