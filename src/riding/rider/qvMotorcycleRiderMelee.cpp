/*
 * Adapts riding to a character with melee weapons. The hand checks decide on each IK pass which
 * grips are held, and FeetOnPegs adds attacks to the throttle test. EnterActionState saves the
 * manager's recoil layer and clears it; ExitActionState puts it back. The two must alternate,
 * since a second enter would save the cleared value.
 */
#include "riding/rider/qvMotorcycleRiderMelee.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/MeleeManager.h"
#include "riding/character/qvMeleeCombatInput.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"
#include "riding/common/RidingIK.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"

namespace sawari {

Routine qvMotorcycleRiderMelee::StartRoutine() {
    co_await qvMotorcycleRiderBasic::StartRoutine();
    if (!IsAvailable()) co_return;
    // Stays null when the character's input is of another type.
    meleeCombatInput = dynamic_cast<qvMeleeCombatInput*>(tpInput.get());
    meleeManager = GetComponent<MeleeManager>();
    drawHideMeleeWeapons = GetComponent<DrawHideMeleeWeapons>();
}

bool qvMotorcycleRiderMelee::HasLeftHandWeapon() const {
    return meleeManager && MeleeManager::IsDrawn(meleeManager->leftWeapon.get());
}

bool qvMotorcycleRiderMelee::HasRightHandWeapon() const {
    return meleeManager && MeleeManager::IsDrawn(meleeManager->rightWeapon.get());
}

bool qvMotorcycleRiderMelee::HasWeapon() const {
    return HasLeftHandWeapon() || HasRightHandWeapon();
}

// The throttle is tested first, so the animator tag matters only below 0.1.
bool qvMotorcycleRiderMelee::FeetOnPegs() const {
    if (inputSmooth.z >= 0.1f) return true;
    qvThirdPersonController* cc = character();
    return cc && cc->IsAnimatorTag("Attack");
}

void qvMotorcycleRiderMelee::OnAnimatorIK(int /*layerIndex*/) {
    Animator* a = RidingIKAnimator();
    if (!a) return;
    qvMotorcycle* vc = vcInput->vc.get();
    // A hand that holds a weapon swings it instead of holding the grip.
    RidingIK::Reach(*a, AvatarIKGoal::LeftHand,
                    HasLeftHandWeapon() ? nullptr : vc->ikLeftHand.get());
    RidingIK::Reach(*a, AvatarIKGoal::RightHand,
                    HasRightHandWeapon() ? nullptr : vc->ikRightHand.get());
    PoseFeet(*a, FeetOnPegs());
}

void qvMotorcycleRiderMelee::EnterActionState() {
    // Runs before the manager check, so the machine is taken over even when no MeleeManager is
    // found.
    qvMotorcycleRiderBasic::EnterActionState();
    MeleeManager* m = meleeManager.get();
    if (!m) {
        Debug::LogErrorOnce(*this, "melee manager",
                            "[Tarn-MotorcycleRider]The armed rider has no MeleeManager on ",
                            gameObject().name());
        return;
    }
    // A swing that meets the machine or the road must not throw the weapon back mid-ride.
    oldHitRecoilLayer = m->hitProperties.hitRecoilLayer;
    m->hitProperties.hitRecoilLayer = 0;
    // Set only once a value is saved; a ride begun without a manager therefore restores nothing.
    recoilSaved_ = true;
}

void qvMotorcycleRiderMelee::ExitActionState(bool byRagdoll) {
    qvMotorcycleRiderBasic::ExitActionState(byRagdoll);
    if (!recoilSaved_) return;
    // Cleared first, so a repeated exit cannot write the old layer over a newer one.
    recoilSaved_ = false;
    if (MeleeManager* m = meleeManager.get()) m->hitProperties.hitRecoilLayer = oldHitRecoilLayer;
}

}  // namespace sawari
