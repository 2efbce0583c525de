#pragma once
#include "platform/animation/AnimatorStateInfo.h"

namespace sawari {

class Animator;

// Code attached to an animator state. Enter runs when the state starts (also as the destination
// of a cross-fade), Update on every later animator update while it plays, Exit when it stops.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

}  // namespace sawari
