/*
 * Gives a built boat its engine sound by putting the shared boat motor clip on the controller's
 * audio source; a root lacking either is left as it is.
 */
#include "game/vehicles/BoatTemplate.h"

#include "game/world/Layers.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "watercraft/BoatController.h"

namespace sawari {

void FinishBoat(Scene& /*scene*/, GameObject& root) {
    auto* boat = root.GetComponent<BoatController>();
    if (AudioSource* engine = boat ? boat->m_boatAudioSource.get() : nullptr) {
        engine->clip = AudioClips::Shared().boatMotor;
    }
}

}  // namespace sawari
