#include "riding/character/qvShooterMeleeInput.h"

#include "riding/character/qvThirdPersonController.h"

namespace sawari {

bool qvShooterMeleeInput::AimTakesCameraAndFacing() const {
    qvThirdPersonController* c = cc();
    return !(c && (c->IsRiderOnAction() || c->IsVehicleRiderOnAction()));
}

}  // namespace sawari
