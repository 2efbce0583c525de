#include "riding/character/qvLadderAction.h"

#include <typeinfo>

#include "platform/core/ComponentRegistry.h"
#include "platform/packages/character/ThirdPersonControl.h"

namespace sawari {

void qvLadderAction::EnterLadderInput() {
    LadderTrigger* ladder = targetLadderAction.get();
    ThirdPersonControl* cc = controller();
    if (!ladder || !cc || cc->InCustomAction()) return;
    if (useOnlyOnGrounded && (!cc->IsGrounded() || cc->IsJumping() || cc->IsRolling())) return;
    if (!enterInput.GetButtonDown() || inEnterLadder || isUsingLadder || ladder->autoAction) return;
    TriggerEnterLadder();
}

void qvLadderAction::TriggerEnterLadder() {
    // A moving entry point is brought to the character's own height, and the character with it,
    // so it starts on the rungs where it stands rather than where the ladder was set up.
    LadderTrigger* ladder = targetLadderAction.get();
    float feet = transform().position().y;
    LadderAction::TriggerEnterLadder();
    if (!ladder || typeid(*ladder) != typeid(qvTriggerLadderAction)) return;
    auto* trigger = static_cast<qvTriggerLadderAction*>(ladder);
    if (trigger->isStaticEnterMatchTarget || !trigger->matchTarget) return;
    Transform& target = *trigger->matchTarget;
    Vector3 p = target.position();
    target.SetPosition({p.x, feet + trigger->enterMatchTargetYOffset, p.z});
    transform().SetPosition(target.position());
}

void qvLadderAction::RegisterFields(ComponentRegistry& r) {
    r.Register<qvLadderAction>("qvLadderAction");
}

}  // namespace sawari
