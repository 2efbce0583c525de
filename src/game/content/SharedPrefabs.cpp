/*
 * Offers the prefabs as templates for code that builds scenes by hand, all loaded through the one
 * SharedGameContent. Calling a template instances its file into the given scene and then runs the
 * finishing step, if that prefab has one. When no root comes out, an empty object of the expected
 * name is returned, so callers get a reference either way.
 */
#include "game/content/SharedPrefabs.h"

#include <utility>

#include "game/characters/CharacterTemplate.h"
#include "game/content/GameContent.h"
#include "game/vehicles/BoatTemplate.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/CartTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "riding/character/qvThirdPersonCamera.h"

namespace sawari {

namespace {

using Finish = void (*)(Scene&, GameObject&);

// The root of one instance of a prefab through the shared content; none for a broken file.
GameObject* Load(Scene& scene, const char* path, const char* name) {
    // A logged problem does not by itself mean null: a root that was still built is returned, and
    // the callers carry on with it.
    SceneLoadResult r = SharedGameContent().loader.Instantiate(scene, path);
    if (!r.ok()) Debug::LogError(name, ": ", r.Report());
    return r.roots.empty() ? nullptr : r.roots[0].get();
}

// `path` and `name` are kept as bare pointers, so pass constants that last as long as the
// template. `finish` is a plain function and carries no state; the motorcycle and the car also
// need grounds and have templates of their own below.
Template Prefab(const char* path, const char* name, Finish finish) {
    return [path, name, finish](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        GameObject* root = Load(scene, path, name);
        if (!root) return scene.CreateObject(name);
        if (finish) finish(scene, *root);
        return *root;
    };
}

}  // namespace

MotorcycleGrounds MakeMotorcycleGrounds() {
    return MakeMotorcycleGrounds(SharedGameContent().assets);
}

// Motorcycles from one template share `grounds`, which the template keeps alive. A null is passed
// on as it is, unlike in CarTemplate.
Template MotorcycleTemplate(std::shared_ptr<qvGroundData> grounds) {
    return [grounds](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        GameObject* root = Load(scene, kMotorcyclePrefab, "Motorcycle");
        if (!root) return scene.CreateObject("Motorcycle");
        FinishMotorcycle(scene, *root, grounds);
        return *root;
    };
}

Template CarTemplate(std::shared_ptr<qvGroundData> grounds) {
    // Filled in when the template is made, not for each car, so its cars share one set.
    if (!grounds) grounds = MakeMotorcycleGrounds().data;
    return [grounds](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        GameObject* root = Load(scene, kCarPrefab, "Car");
        if (!root) return scene.CreateObject("Car");
        FinishCar(scene, *root, SharedGameContent().assets, grounds);
        return *root;
    };
}

Template CartTemplate() {
    return Prefab(kCartPrefab, "Cart", nullptr);
}

Template BoatTemplate() {
    return Prefab(kBoatPrefab, "Boat", FinishBoat);
}

Template CrateTemplate() {
    return Prefab(kCratePrefab, "Crate", nullptr);
}

Template CharacterTemplate(Template humanoid) {
    // The shared content is a static, so the references the template keeps to its registry and
    // cache outlast this call.
    GameContent& shared = SharedGameContent();
    return CharacterFromPrefab(shared.registry, shared.assets, kCharacterPrefab, false,
                               std::move(humanoid));
}

Template ArmedCharacterTemplate(Template humanoid) {
    GameContent& shared = SharedGameContent();
    // The path picks the file and `true` adds the weapons; the two are separate arguments and must
    // be kept in step.
    return CharacterFromPrefab(shared.registry, shared.assets, kArmedCharacterPrefab, true,
                               std::move(humanoid));
}

qvThirdPersonCamera& CreateCharacterCamera(Scene& scene, GameObject& character) {
    GameObject* eye = Load(scene, kFollowCameraPrefab, "PlayerCamera");
    auto* found = eye ? eye->GetComponent<qvThirdPersonCamera>() : nullptr;
    // Covers both a missing root and a root without the component. Load reports a broken file
    // itself, so only the second case is logged here; either way a plain camera is built in code.
    if (!found) {
        if (eye) Debug::LogError("PlayerCamera: the prefab's root needs a qvThirdPersonCamera");
        eye = &scene.CreateObject("PlayerCamera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        found = &eye->AddComponent<qvThirdPersonCamera>();
    }
    found->target = &character.transform();
    return *found;
}

}  // namespace sawari
