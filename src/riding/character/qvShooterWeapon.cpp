/*
 * Registers the weapon type and passes its builder, viewed as a Firearm, to AddFields.
 */
#include "riding/character/qvShooterWeapon.h"

#include "platform/core/ComponentRegistry.h"

namespace sawari {

void qvShooterWeapon::RegisterFields(ComponentRegistry& r) {
    AddFields(r.Register<qvShooterWeapon>("qvShooterWeapon").As<Firearm>());
}

}  // namespace sawari
