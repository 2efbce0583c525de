/*
 * Collects the action volumes the character is standing in, keeps the nearest as the current one
 * and runs its action to the end. Trigger callbacks maintain the list; while idle, Update picks
 * the current volume and reads its input, and while an action runs it only times it. DoAction and
 * EndAction bracket the action and must stay paired, because the first sets the controller's
 * custom action flag and the second clears it.
 */
#include "platform/packages/character/GenericAction.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/ThirdPersonControl.h"
#include "platform/physics/Collider.h"

namespace sawari {

void GenericAction::Start() {
    for (HealthController* h : gameObject().GetComponents<HealthController>()) {
        if (dynamic_cast<ThirdPersonControl*>(h)) character_ = h;
    }
}

ThirdPersonControl* GenericAction::controller() const {
    Component* c = character_.get();
    return c ? dynamic_cast<ThirdPersonControl*>(c) : nullptr;
}

void GenericAction::OnTriggerEnter(Collider& other) {
    GenericActionTrigger* t = other.GetComponent<GenericActionTrigger>();
    if (!t) return;
    for (const auto& a : actions) {
        if (a.get() == t) return;
    }
    actions.emplace_back(t);
}

void GenericAction::OnTriggerExit(Collider& other) {
    GenericActionTrigger* t = other.GetComponent<GenericActionTrigger>();
    if (!t) return;
    // Empty references are swept out along with the volume being left.
    std::erase_if(actions, [t](const Ref<GenericActionTrigger>& a) { return !a || a.get() == t; });
    // A running action keeps its volume even if the animation carries the character out of it,
    // since Update and EndAction still need it.
    if (triggerAction.get() == t && !doing_) triggerAction = nullptr;
}

GenericActionTrigger* GenericAction::NearestAction() const {
    GenericActionTrigger* best = nullptr;
    float bestDistance = 0;
    Vector3 at = transform().position();
    for (const auto& a : actions) {
        if (!a) continue;
        // Squared distances order the same way as real ones, so no root is needed; on a tie the
        // volume stored earlier wins.
        float d = Vec3::SqrMagnitude(a->transform().position() - at);
        if (!best || d < bestDistance) {
            best = a.get();
            bestDistance = d;
        }
    }
    return best;
}

void GenericAction::Update() {
    if (doing_) {
        actionTime_ += Time::deltaTime();
        GenericActionTrigger* a = triggerAction.get();
        Component* c = character_.get();
        Animator* anim = c ? c->GetComponentInChildren<Animator>(true) : nullptr;
        bool stateDone = true;
        if (a && anim && !a->playAnimation.empty() && anim->hasController()) {
            AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
            // The 0.3 s wait outlasts the 0.2 s cross-fade from DoAction. Before that the previous
            // state may still be current, and its different name would end the action at once.
            stateDone =
                actionTime_ > 0.3f && (!info.IsName(a->playAnimation) || info.normalizedTime >= 1);
        } else {
            // Without a state to watch, the length decides; a volume that is gone ends the action
            // so the character is not left held.
            stateDone = !a || actionTime_ >= a->actionLength;
        }
        if (stateDone) EndAction();
        return;
    }
    CheckForTriggerAction();
}

void GenericAction::CheckForTriggerAction() {
    if (lockTriggerEvents) return;
    GenericActionTrigger* nearest = NearestAction();
    // Listeners hear only of a change to another volume, not of every frame spent in the same one
    // or of leaving the last.
    if (nearest != triggerAction.get()) {
        triggerAction = nearest;
        if (nearest) OnEnterTriggerAction.Invoke(nearest);
    }
    TriggerActionInput();
}

void GenericAction::TriggerActionInput() {
    GenericActionTrigger* a = triggerAction.get();
    ThirdPersonControl* cc = controller();
    // The custom action flag is shared with other actions such as ladder climbing, so only one can
    // hold the character.
    if (!a || !cc || doing_ || cc->InCustomAction() || !cc->IsGrounded()) return;
    if (a->autoAction || a->actionInput.GetButtonDown()) DoAction(*a);
}

void GenericAction::DoAction(GenericActionTrigger& action) {
    doing_ = true;
    actionTime_ = 0;
    if (ThirdPersonControl* cc = controller()) cc->SetCustomAction(true);
    Component* c = character_.get();
    Animator* anim = c ? c->GetComponentInChildren<Animator>(true) : nullptr;
    if (anim && !action.playAnimation.empty() && anim->hasController())
        anim->CrossFadeInFixedTime(action.playAnimation, 0.2f);
    action.OnDoAction.Invoke();
}

void GenericAction::EndAction() {
    doing_ = false;
    if (ThirdPersonControl* cc = controller()) cc->SetCustomAction(false);
    if (GenericActionTrigger* a = triggerAction.get()) {
        a->OnFinishAction.Invoke();
        if (a->autoAction) {
            // An automatic action plays once per visit.
            std::erase_if(actions,
                          [a](const Ref<GenericActionTrigger>& x) { return x.get() == a; });
        }
    }
    triggerAction = nullptr;
}

}  // namespace sawari
