#pragma once
// The player's on-foot character, a prefab file (assets/prefabs/characters/player.json and
// armed-player.json): a physics capsule with the riding-aware character layers, the motorcycle
// and car riders, head tracking and a ragdoll, on the "Humanoid" template's body; code gives
// the animator the states the riders use (and the armed one its weapons).
#include "platform/core/Scene.h"

namespace sawari {

class AssetCache;
class ComponentRegistry;

inline constexpr const char* kCharacterPrefab = "prefabs/characters/player.json";
inline constexpr const char* kArmedCharacterPrefab = "prefabs/characters/armed-player.json";

// Finish a built prefab root: the steps a scene's {"template": "Player"} and
// {"template": "ArmedPlayer"} run too.
void FinishCharacter(Scene& scene, GameObject& root);
void FinishArmedCharacter(Scene& scene, GameObject& root);

// One of the two prefabs read with `registry` and `assets`, finished (`armed`: the armed one's
// weapons); a broken file is logged as an error. Root "Player" (tag "Player", layer Player)
// standing on its feet at the origin, facing +Z. `humanoid`, when given, builds the body: its
// root (holding the Animator and the named bones) becomes the character's root. Without it the
// character gets bones of its own and a figure drawn from primitives.
Template CharacterFromPrefab(const ComponentRegistry& registry, AssetCache& assets,
                             const char* path, bool armed, Template humanoid);

}  // namespace sawari
