/*
 * Reads the stored setting once, in Awake, and switches each fader on this object on or off to
 * match.
 */
#include "game/world/DeveloperFadeKeys.h"

#include "game/world/GameSettings.h"
#include "mission/NewCamFader.h"
#include "platform/core/GameObject.h"

namespace sawari {

void DeveloperFadeKeys::Awake() {
    bool wanted = GameSettings::Load().developerFadeKeys;
    for (NewCamFader* fader : gameObject().GetComponents<NewCamFader>()) fader->SetEnabled(wanted);
}

}  // namespace sawari
