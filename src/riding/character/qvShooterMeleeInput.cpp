#include "riding/character/qvShooterMeleeInput.h"

#include "platform/core/ComponentRegistry.h"
#include "riding/character/qvThirdPersonController.h"

namespace sawari {

bool qvShooterMeleeInput::AimTakesCameraAndFacing() const {
    qvThirdPersonController* c = cc();
    return !(c && (c->IsRiderOnAction() || c->IsVehicleRiderOnAction()));
}

void qvShooterMeleeInput::RegisterFields(ComponentRegistry& r) {
    // The player's input as the character template makes it: movement, strikes and shots.
    r.Register<qvShooterMeleeInput>("qvShooterMeleeInput")
        .Reference("tpCamera", &qvShooterMeleeInput::tpCamera, "ThirdPersonCamera")
        .Field("unarmedAttacks", &qvShooterMeleeInput::unarmedAttacks)
        .Field("autoReload", &qvShooterMeleeInput::autoReload);
}

}  // namespace sawari
