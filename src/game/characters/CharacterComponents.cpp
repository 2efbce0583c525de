/*
 * Passes one registry through the character classes in turn; GameContent's constructor reaches it
 * through RegisterGameComponents, before it adds its templates.
 */
#include "game/characters/CharacterComponents.h"

#include "game/characters/Bystander.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/Ragdoll.h"
#include "platform/packages/character/ThrowManager.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/boarding/qvVehicleRiderShooter.h"
#include "riding/character/qvGenericAction.h"
#include "riding/character/qvLadderAction.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"
#include "riding/rider/qvMotorcycleRiderShooter.h"

namespace sawari {

// A component a prefab names needs a line here as well as its own RegisterFields, or this call
// leaves the registry without it. The calls share nothing but the registry.
void RegisterCharacterComponents(ComponentRegistry& registry) {
    Bystander::RegisterFields(registry);
    HeadTrack::RegisterFields(registry);
    ThrowManager::RegisterFields(registry);
    Ragdoll::RegisterFields(registry);
    qvGenericAction::RegisterFields(registry);
    qvLadderAction::RegisterFields(registry);
    qvMotorcycleRiderBasic::RegisterFields(registry);
    qvMotorcycleRiderShooter::RegisterFields(registry);
    qvVehicleRider::RegisterFields(registry);
    qvVehicleRiderShooter::RegisterFields(registry);
}

}  // namespace sawari
