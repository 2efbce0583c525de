#pragma once
#include "platform/animation/StateMachineBehaviour.h"

namespace sawari {

// On an attack state: opens the melee manager's hit window between two normalised times of
// each play of the state and closes it when the state ends, so each play is one swing.
class MeleeAttackWindow : public StateMachineBehaviour {
public:
    float startDamage = 0.25f;  // normalised time the blade starts to hurt
    float endDamage = 0.7f;     // and stops

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};

}  // namespace sawari
