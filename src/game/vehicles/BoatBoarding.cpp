/*
 * Moves the player between standing ashore and being carried by the boat, with `rider_` recording
 * who is aboard. `Update` either listens for the exit key or keeps the prompt in step with whether
 * boarding is possible. `Board` and `GetOff` make their checks before they move or lock anything,
 * so a refusal leaves the player as it was. Both go through the same helpers for the locks and the
 * panels, which keeps the two directions mirrored.
 */
#include "game/vehicles/BoatBoarding.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonInput.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/character/qvThirdPersonController.h"
#include "watercraft/BoatHelm.h"

namespace sawari {

namespace {

// Aboard, the character neither walks, turns, checks its ground nor collides: the boat carries
// it. Ashore it does all of that again, from rest.
void SetAboard(GameObject& player, bool aboard) {
    if (auto* cc = player.GetComponent<qvThirdPersonController>()) {
        cc->isCrouching = cc->isJumping = cc->isSprinting = cc->isStrafing = false;
        // Set by hand because the ground check is off while aboard and would not refresh it.
        cc->isGrounded = true;
        cc->ResetInputAnimatorParameters();
        cc->disableCheckGround = aboard;
        // `lockMovement` is also what `Update` and `Board` read as busy, so a player aboard one
        // boat is not offered another.
        cc->lockMovement = cc->lockRotation = cc->lockSpeed = aboard;
        cc->verticalVelocity = 0;
    }
    if (auto* in = player.GetComponent<ThirdPersonInput>()) {
        in->SetLockBasicInput(aboard);
        in->lockMoveInput = aboard;
    }
    if (auto* rb = player.GetComponent<Rigidbody>()) {
        rb->SetVelocity(Vec3::zero);
        rb->useGravity = !aboard;
        rb->isKinematic = aboard;
    }
    if (auto* capsule = player.GetComponent<CapsuleCollider>()) capsule->SetEnabled(!aboard);
}

ThirdPersonCamera* FollowCamera(GameObject& player) {
    auto* in = player.GetComponent<ThirdPersonInput>();
    return in ? in->tpCamera.get() : nullptr;
}

// Keeps the heading and drops the tilt. A direction pointing straight up or down leaves nothing
// after the projection and gives the identity, which avoids normalising a zero vector.
Quaternion Level(const Vector3& forward) {
    Vector3 f = Vec3::ProjectOnPlane(forward, Vec3::up);
    if (Vec3::Magnitude(f) <= 0.00001f) return Quat::identity;
    return Quat::LookRotation(Vec3::Normalize(f), Vec3::up);
}

}  // namespace

GameObject* BoatBoarding::Player() const {
    // Kept once found: a search of the scene every frame cost more than the rest of the check.
    GameObject* kept = player_.get();
    // Searches again when the kept player is gone, inactive, being destroyed or no longer tagged.
    // With no player in the scene the search runs on each call.
    if (!kept || !kept->activeInHierarchy() || kept->destroying() || kept->tag() != playerTag) {
        player_ = scene().FindWithTag(playerTag);
    }
    return player_.get();
}

bool BoatBoarding::InVolume(const GameObject& player) const {
    // Tested in this object's frame, so the box turns and tilts with it. With the default size a
    // player at x = 1.4 is inside and one at x = 1.6 is not.
    Vector3 p = transform().InverseTransformPoint(player.transform().position());
    return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2 &&
           std::fabs(p.z) <= size.z / 2;
}

void BoatBoarding::Update() {
    if (aboard()) {
        if (!exitKey.empty() && Input::GetKeyDown(exitKey)) GetOff();
        return;
    }
    GameObject* player = Player();
    bool offer = player && InVolume(*player);
    if (offer) {
        // Busy elsewhere (riding, seated, in a scene of the errands): no offer.
        auto* cc = player->GetComponent<qvThirdPersonController>();
        offer = !cc || !cc->lockMovement;
    }
    // Touches the prompt just when its state has to change.
    if (GameObject* p = prompt.get(); p && p->activeSelf() != offer) p->SetActive(offer);
}

bool BoatBoarding::Board() {
    GameObject* player = Player();
    if (aboard() || !player || !stand || !InVolume(*player)) return false;
    auto* cc = player->GetComponent<qvThirdPersonController>();
    if (cc && cc->lockMovement) return false;
    // The body is made kinematic and its capsule switched off before the move, so the jump to the
    // stand meets no collisions.
    SetAboard(*player, true);
    Transform& t = player->transform();
    t.SetParent(stand.get(), false);
    t.SetLocalPosition(Vec3::zero);
    t.SetLocalRotation(Quat::identity);
    if (ThirdPersonCamera* camera = FollowCamera(*player)) camera->ChangeState(cameraState, true);
    if (BoatHelm* h = helm.get()) h->Take(true);
    if (GameObject* p = prompt.get()) p->SetActive(false);
    ShowPanels(true);
    rider_ = player;
    return true;
}

// Needs both `landing` and `stand`. The stand is projected onto the landing's level line and held
// within its ends: with a length of 10, a stand 7 m along gives 5, the end. A length of 0 gives
// the landing's own position.
Vector3 BoatBoarding::StepOffPoint() const {
    const Vector3 along = Level(landing->forward()) * Vec3::forward;
    const float half = landingLength / 2;
    const float d =
        Mathf::Clamp(Vec3::Dot(stand->position() - landing->position(), along), -half, half);
    return landing->position() + along * d;
}

bool BoatBoarding::GetOff() {
    GameObject* player = rider_.get();
    if (!player || !landing || !stand) return false;
    const Vector3 to = StepOffPoint();
    Vector3 across = to - stand->position();
    // The reach is measured flat, so the height of the dock above the boat does not count against
    // it.
    across.y = 0;
    if (Vec3::Magnitude(across) > landingReach) return false;
    Transform& t = player->transform();
    // Off the boat first, then onto the landing, and unlocked last: gravity and the capsule come
    // back once the player stands clear of the boat.
    t.SetParent(nullptr, true);
    t.SetPositionAndRotation(to, Level(landing->forward()));
    SetAboard(*player, false);
    if (ThirdPersonCamera* camera = FollowCamera(*player)) {
        camera->ResetState();
        // Behind the character as it stands, so the first push walks along the dock.
        camera->SetOrbit(t.eulerAngles().y, camera->pitch());
    }
    if (BoatHelm* h = helm.get()) h->Take(false);
    ShowPanels(false);
    rider_ = nullptr;
    return true;
}

void BoatBoarding::ShowPanels(bool aboard) {
    if (GameObject* p = aboardPanel.get()) p->SetActive(aboard);
    GameObject* ashore = ashorePanel.get();
    if (!ashore) return;
    if (aboard) {
        // Remembered so that a panel already hidden at boarding is not brought up on leaving.
        ashoreShown_ = ashore->activeSelf();
        ashore->SetActive(false);
    } else if (ashoreShown_) {
        ashore->SetActive(true);
    }
}

void BoatBoarding::RegisterFields(ComponentRegistry& r) {
    // The names are plain strings, so renaming a member does not change the name it is registered
    // under.
    r.Register<BoatBoarding>("BoatBoarding")
        .Reference("prompt", &BoatBoarding::prompt, "GameObject")
        .Reference("stand", &BoatBoarding::stand, "Transform")
        .Reference("landing", &BoatBoarding::landing, "Transform")
        .Reference("helm", &BoatBoarding::helm, "BoatHelm")
        .Reference("aboardPanel", &BoatBoarding::aboardPanel, "GameObject")
        .Reference("ashorePanel", &BoatBoarding::ashorePanel, "GameObject")
        .Field("size", &BoatBoarding::size, "m")
        .Field("landingLength", &BoatBoarding::landingLength, "m")
        .Field("landingReach", &BoatBoarding::landingReach, "m")
        .Field("exitKey", &BoatBoarding::exitKey)
        .Field("cameraState", &BoatBoarding::cameraState)
        .Field("playerTag", &BoatBoarding::playerTag);
}

}  // namespace sawari
