#include "game/vehicles/BoatTemplate.h"

#include "game/content/GameContent.h"
#include "game/content/Layers.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "watercraft/BoatController.h"

namespace sawari {

namespace {

// One instance of a prefab through the game's shared content; a broken file is an error line
// and an empty object of that name.
GameObject& FromPrefab(Scene& scene, const char* path, const char* name) {
    SceneLoadResult r = SharedGameContent().loader.Instantiate(scene, path);
    if (!r.ok()) Debug::LogError(name, ": ", r.Report());
    if (r.roots.empty() || !r.roots[0]) return scene.CreateObject(name);
    return *r.roots[0];
}

}  // namespace

void FinishBoat(Scene& /*scene*/, GameObject& root) {
    auto* boat = root.GetComponent<BoatController>();
    if (AudioSource* engine = boat ? boat->m_boatAudioSource.get() : nullptr) {
        engine->clip = AudioClips::Shared().boatMotor;
    }
}

Template BoatTemplate() {
    return [](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        GameObject& root = FromPrefab(scene, kBoatPrefab, "Boat");
        FinishBoat(scene, root);
        return root;
    };
}

Template CrateTemplate() {
    return [](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        return FromPrefab(scene, kCratePrefab, "Crate");
    };
}

}  // namespace sawari
