#pragma once
// The player's on-foot character built in code: a physics capsule with the riding-aware
// character layers, the motorcycle rider, head tracking and a ragdoll, an animator with the
// states the riders use, the humanoid's named bones and a figure drawn from primitives; and the
// camera that follows it.
#include "platform/core/Scene.h"

namespace sawari {

class qvThirdPersonCamera;

// Root "Player" (tag "Player", layer Player) standing on its feet at the origin, facing +Z.
// `humanoid`, when given, builds the body: its root (holding the Animator and the named bones)
// becomes the character's root. Without it the character gets bones of its own and a figure
// drawn from primitives.
Template CharacterTemplate(Template humanoid = nullptr);

// The same character armed (ArmCharacter: a stick and a pistol, both put away) and ridden by
// the armed motorcycle and car riders, who keep the hands, feet and locks right with a weapon.
Template ArmedCharacterTemplate(Template humanoid = nullptr);

// The follow camera (tagged "MainCamera") with the states "Default" and "Far".
qvThirdPersonCamera& CreateCharacterCamera(Scene& scene, GameObject& character);

}  // namespace sawari
