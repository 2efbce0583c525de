/*
 * Puts the character on a ladder, moves it up and down by input and lets it off at either end.
 * Trigger callbacks set the ladder within reach, while a separate reference holds the one being
 * climbed, so leaving the volume during the climb does not interrupt it. TriggerEnterLadder takes
 * control from the physics body and the controller, and ExitLadder must follow to give both back.
 */
#include "platform/packages/character/LadderAction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/ThirdPersonControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

void LadderAction::Start() {
    for (HealthController* h : gameObject().GetComponents<HealthController>()) {
        if (dynamic_cast<ThirdPersonControl*>(h)) character_ = h;
    }
}

ThirdPersonControl* LadderAction::controller() const {
    Component* c = character_.get();
    return c ? dynamic_cast<ThirdPersonControl*>(c) : nullptr;
}

Rigidbody* LadderAction::body() const {
    return GetComponent<Rigidbody>();
}

void LadderAction::OnTriggerEnter(Collider& other) {
    if (auto* l = other.GetComponent<LadderTrigger>()) targetLadderAction = l;
}

void LadderAction::OnTriggerExit(Collider& other) {
    // Where two volumes overlap, leaving the first does not clear the second, which has since
    // become the target.
    if (auto* l = other.GetComponent<LadderTrigger>(); l && targetLadderAction.get() == l)
        targetLadderAction = nullptr;
}

void LadderAction::Update() {
    if (!isUsingLadder) {
        EnterLadderInput();
        return;
    }
    LadderTrigger* ladder = currentLadderAction.get();
    // The ladder vanished during the climb, so the character is released where it is.
    if (!ladder) {
        ExitLadder(false);
        return;
    }
    float dt = Time::deltaTime();
    // Climbing and exit input wait until the entry time has run out.
    if (inEnterLadder) {
        enterLeft_ -= dt;
        if (enterLeft_ <= 0) inEnterLadder = false;
        return;
    }
    if (exitInput.GetButtonDown()) {
        ExitLadder(false);
        return;
    }
    climbed += verticalInput.GetAxis() * climbSpeed * dt;
    // Exactly zero stays on the ladder, since the climb begins there.
    if (climbed < 0) {
        ExitLadder(false);  // stepped off at the foot
        return;
    }
    Transform& pose = ladder->EntryPose();
    if (climbed >= ladder->height) {
        ExitLadder(true);
        return;
    }
    // Set from the entry pose each frame rather than added to the last position, so errors do not
    // build up.
    transform().SetPosition(pose.position() + Vec3::up * climbed);
}

void LadderAction::EnterLadderInput() {
    LadderTrigger* ladder = targetLadderAction.get();
    ThirdPersonControl* cc = controller();
    if (!ladder || !cc || cc->InCustomAction() || inEnterLadder || isUsingLadder) return;
    if (ladder->autoAction || enterInput.GetButtonDown()) TriggerEnterLadder();
}

void LadderAction::TriggerEnterLadder() {
    LadderTrigger* ladder = targetLadderAction.get();
    ThirdPersonControl* cc = controller();
    if (!ladder || !cc) return;
    currentLadderAction = ladder;
    isUsingLadder = true;
    inEnterLadder = true;
    enterLeft_ = enterTime;
    climbed = 0;
    cc->SetCustomAction(true);
    if (Rigidbody* rb = body()) {
        // Stopped while still dynamic, then made kinematic so that gravity and contacts cannot
        // fight the positions set by Update.
        rb->SetVelocity(Vec3::zero);
        rb->isKinematic = true;
    }
    Transform& pose = ladder->EntryPose();
    transform().SetPositionAndRotation(pose.position(), pose.rotation());
}

void LadderAction::ExitLadder(bool atTop) {
    LadderTrigger* ladder = currentLadderAction.get();
    if (ladder && atTop) {
        // Over the top and a step forward onto whatever the ladder leans on.
        Transform& pose = ladder->EntryPose();
        // A 3 m ladder puts the character 3.05 m above the entry pose and 0.8 m forward of it;
        // other exits leave the position alone.
        transform().SetPosition(pose.position() + Vec3::up * (ladder->height + 0.05f) +
                                pose.forward() * 0.8f);
    }
    isUsingLadder = false;
    inEnterLadder = false;
    currentLadderAction = nullptr;
    if (Rigidbody* rb = body()) {
        // The climb's moves would otherwise carry over as the body's velocity.
        rb->isKinematic = false;
        rb->SetVelocity(Vec3::zero);
    }
    if (ThirdPersonControl* cc = controller()) cc->SetCustomAction(false);
}

}  // namespace sawari
