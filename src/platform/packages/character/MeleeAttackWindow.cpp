#include "platform/packages/character/MeleeAttackWindow.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/MeleeManager.h"

namespace sawari {

namespace {
MeleeManager* ManagerOf(Animator& animator) {
    return animator.GetComponentInParent<MeleeManager>();
}
}  // namespace

void MeleeAttackWindow::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
    // A state started again while its window is open is a new swing.
    if (MeleeManager* m = ManagerOf(animator)) m->OnDisableAttack();
    OnStateUpdate(animator, info, layer);
}

void MeleeAttackWindow::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
    MeleeManager* m = ManagerOf(animator);
    if (!m) return;
    // Attacks play once: past the end the window stays shut.
    float t = info.normalizedTime;
    bool open = t >= startDamage && t < endDamage;
    if (open && !m->attackActive()) m->OnEnableAttack();
    if (!open && m->attackActive()) m->OnDisableAttack();
}

void MeleeAttackWindow::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (MeleeManager* m = ManagerOf(animator)) m->OnDisableAttack();
}

}  // namespace sawari
