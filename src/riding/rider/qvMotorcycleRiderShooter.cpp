/*
 * Adds firearms to the melee rider. Its hand checks look at guns first and then at melee weapons,
 * and the inherited HasWeapon picks them up through virtual calls. EnterActionState saves the
 * shooter manager's IK and hip-fire switches before overriding them, and ExitActionState restores
 * them, each after the melee step.
 */
#include "riding/rider/qvMotorcycleRiderShooter.h"

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/packages/character/ShooterManager.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/character/qvThirdPersonInput.h"
#include "riding/common/RidingIK.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"

namespace sawari {

Routine qvMotorcycleRiderShooter::StartRoutine() {
    co_await qvMotorcycleRiderMelee::StartRoutine();
    if (!IsAvailable()) co_return;
    // Null when the character's input is not a shooter one.
    shooterMeleeInput = dynamic_cast<qvShooterMeleeInput*>(tpInput.get());
    shooterManager = GetComponent<ShooterManager>();
    drawHideShooterWeapons = GetComponent<qvDrawHideShooterWeapons>();
}

bool qvMotorcycleRiderShooter::HasLeftHandWeapon() const {
    // A missing manager or an undrawn gun falls through to the melee check, so either kind of
    // weapon frees the hand.
    if (shooterManager && ShooterManager::IsDrawn(shooterManager->leftWeapon.get())) return true;
    return qvMotorcycleRiderMelee::HasLeftHandWeapon();
}

bool qvMotorcycleRiderShooter::HasRightHandWeapon() const {
    if (shooterManager && ShooterManager::IsDrawn(shooterManager->rightWeapon.get())) return true;
    return qvMotorcycleRiderMelee::HasRightHandWeapon();
}

void qvMotorcycleRiderShooter::OnAnimatorIK(int /*layerIndex*/) {
    Animator* a = RidingIKAnimator();
    if (!a) return;
    qvMotorcycle* vc = vcInput->vc.get();
    // A reload needs the left hand at the gun.
    bool reloading = shooterManager && shooterManager->isReloading();
    // Reloading frees the left hand even if it holds nothing; the right hand depends on its own
    // weapon alone.
    bool leftOff = HasLeftHandWeapon() || reloading;
    RidingIK::Reach(*a, AvatarIKGoal::LeftHand, leftOff ? nullptr : vc->ikLeftHand.get());
    RidingIK::Reach(*a, AvatarIKGoal::RightHand,
                    HasRightHandWeapon() ? nullptr : vc->ikRightHand.get());
    PoseFeet(*a, FeetOnPegs());
}

void qvMotorcycleRiderShooter::EnterActionState() {
    qvMotorcycleRiderMelee::EnterActionState();
    ShooterManager* m = shooterManager.get();
    if (!m) {
        Debug::LogErrorOnce(*this, "shooter manager",
                            "[Tarn-MotorcycleRider]The armed rider has no ShooterManager on ",
                            gameObject().name());
        return;
    }
    // The rider poses the hands on the grips; the shooter would pull them to the gun.
    oldUseLeftIK = m->useLeftIK;
    oldUseRightIK = m->useRightIK;
    m->useLeftIK = false;
    m->useRightIK = false;
    // The setting is copied for the whole ride. If useHipFireOnRiding goes from true to false
    // midway, the exit still restores hipFireShot.
    hipFireForced_ = useHipFireOnRiding;
    if (hipFireForced_) {
        oldHipFireShot = m->hipFireShot;
        m->hipFireShot = true;
    }
    // Reached only with a manager, so after the early return above the exit has nothing to
    // restore.
    switchesSaved_ = true;
}

void qvMotorcycleRiderShooter::ExitActionState(bool byRagdoll) {
    qvMotorcycleRiderMelee::ExitActionState(byRagdoll);
    if (!switchesSaved_) return;
    // Cleared even if the manager has gone since, so saved switches are never applied at a later
    // exit.
    switchesSaved_ = false;
    ShooterManager* m = shooterManager.get();
    if (!m) return;
    m->useLeftIK = oldUseLeftIK;
    m->useRightIK = oldUseRightIK;
    if (hipFireForced_) m->hipFireShot = oldHipFireShot;
}

void qvMotorcycleRiderShooter::RegisterFields(ComponentRegistry& r) {
    auto b = r.Register<qvMotorcycleRiderShooter>("qvMotorcycleRiderShooter");
    // Base fields go in through the base view of the builder; the hip-fire setting is the one
    // field added here.
    AddFields(b.As<qvMotorcycleRider>());
    b.Field("useHipFireOnRiding", &qvMotorcycleRiderShooter::useHipFireOnRiding);
}

}  // namespace sawari
