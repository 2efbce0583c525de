#pragma once
// The registry, assets and loader the scene tests share, with a component that holds
// references and a code template.
#include "TestAssets.h"
#include "platform/assets/AssetCache.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Text.h"

namespace sawari::test {

// Holds one reference of each kind a scene file can fill.
class Watcher final : public Behaviour {
public:
    Ref<Text> label;
    Ref<Light> lamp;
    Ref<Transform> target;
    Ref<Rigidbody> body;
    Ref<GameObject> other;
    float rate = 1;          // 1/s
    int awakeLabelled = -1;  // whether the label was set by the time Awake ran

    void Awake() override { awakeLabelled = label ? 1 : 0; }
};

inline void RegisterTestComponents(ComponentRegistry& r) {
    r.Register<Watcher>("Watcher")
        .Reference("label", &Watcher::label, "Text")
        .Reference("lamp", &Watcher::lamp, "Light")
        .Reference("target", &Watcher::target, "Transform")
        .Reference("body", &Watcher::body, "Rigidbody")
        .Reference("other", &Watcher::other, "GameObject")
        .Field("rate", &Watcher::rate, "1/s");
}

// A rig built in code: a root with a seat.
inline GameObject& BuildRig(Scene& scene) {
    GameObject& root = scene.CreateObject("Rig");
    scene.CreateObject("Seat", &root.transform()).transform().SetLocalPosition({0, 0.8f, 0});
    return root;
}

struct SceneFixture {
    explicit SceneFixture(const std::string& name)
        : files(name), assets(files.root()), loader(registry, assets) {
        RegisterEngineComponents(registry);
        RegisterTestComponents(registry);
        loader.AddTemplate("Rig", BuildRig);
        files.CopyFixture();
        files.Write("models/cart.gltf", SmallGltf());
    }
    TestAssets files;
    ComponentRegistry registry;
    AssetCache assets;
    SceneLoader loader;
};

}  // namespace sawari::test
