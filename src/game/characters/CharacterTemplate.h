#pragma once
// The player's on-foot character, a prefab file (assets/prefabs/characters/player.json and
// armed-player.json): a physics capsule with the riding-aware character layers, the motorcycle
// and car riders, head tracking and a ragdoll, on the "Humanoid" template's body; code gives
// the animator the states the riders use (and the armed one its weapons). And the camera that
// follows it.
#include "platform/core/Scene.h"

namespace sawari {

class qvThirdPersonCamera;

inline constexpr const char* kCharacterPrefab = "prefabs/characters/player.json";
inline constexpr const char* kArmedCharacterPrefab = "prefabs/characters/armed-player.json";

// Finish a built prefab root: the steps a scene's {"template": "Player"} and
// {"template": "ArmedPlayer"} run too.
void FinishCharacter(Scene& scene, GameObject& root);
void FinishArmedCharacter(Scene& scene, GameObject& root);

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
