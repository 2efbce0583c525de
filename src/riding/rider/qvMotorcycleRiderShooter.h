#pragma once
#include "platform/core/Object.h"
#include "riding/rider/qvMotorcycleRiderMelee.h"

namespace sawari {

class ComponentRegistry;

class ShooterManager;
class qvDrawHideShooterWeapons;
class qvShooterMeleeInput;

// A rider who carries firearms as well: the gun hand leaves its grip, the other hand leaves its
// grip while reloading, the shooter's own hand IK is off and hip fire is forced while riding.
class qvMotorcycleRiderShooter : public qvMotorcycleRiderMelee {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    bool useHipFireOnRiding = true;
    Ref<qvShooterMeleeInput> shooterMeleeInput;  // the character's input when it is a shooter one
    Ref<ShooterManager> shooterManager;          // riding with this rider needs one
    Ref<qvDrawHideShooterWeapons> drawHideShooterWeapons;
    bool oldUseLeftIK = false, oldUseRightIK = false, oldHipFireShot = false;

    void OnAnimatorIK(int layerIndex) override;
    bool HasLeftHandWeapon() const override;
    bool HasRightHandWeapon() const override;
    void EnterActionState() override;
    void ExitActionState(bool byRagdoll) override;

protected:
    Routine StartRoutine() override;

private:
    bool switchesSaved_ = false;  // the old* switches hold the manager's values from this ride
    bool hipFireForced_ = false;  // useHipFireOnRiding as it was when this ride began
};

}  // namespace sawari
