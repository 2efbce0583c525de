// Cost of the armed character per frame (one physics step each): aiming and firing the pistol
// at a wall, or striking a dummy with the stick; heap allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "game/characters/CharacterTemplate.h"
#include "game/characters/CharacterWeapons.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/packages/character/Firearm.h"
#include "platform/packages/character/HealthController.h"
#include "platform/physics/BoxCollider.h"

namespace sawari {
namespace {

struct Yard {
    Scene scene;
    CharacterWeapons weapons;
    HealthController* dummy = nullptr;
};

// range 0: the pistol drawn, aimed and fired without pause at a wall; range 1: the stick
// drawn and swung at a dummy that never dies.
std::unique_ptr<Yard> MakeYard(bool shooting) {
    RegisterGameLayers();
    Input::SetBackend(nullptr);
    Input::Script().Clear();
    auto y = std::make_unique<Yard>();
    Scene& scene = y->scene;
    scene.MakeCurrent();
    {
        Scene::BuildScope build(scene);
        GameObject& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
        GameObject& player =
            scene.Instantiate(CharacterTemplate(HumanoidTemplate()), {0, 0.02f, 0}, Quat::identity);
        CreateCharacterCamera(scene, player);
        y->weapons = ArmCharacter(scene, player);
        GameObject& dummy = scene.CreateObject("Dummy");
        dummy.SetTag("Enemy");
        dummy.transform().SetPosition({0, 1, shooting ? 8.0f : 0.9f});
        dummy.AddComponent<BoxCollider>().SetSize({3, 2, 0.3f});
        y->dummy = &dummy.AddComponent<HealthController>();
        y->dummy->maxHealth = 1 << 20;  // exact as a float health
    }
    scene.frameLength = Time::fixedDeltaTime();
    scene.Simulate(0.5f);
    Input::Script().TapKey(shooting ? "Alpha2" : "Alpha1");
    scene.Simulate(1);
    if (shooting) {
        y->weapons.pistol->automatic = true;
        y->weapons.pistol->reserveAmmo = 1 << 30;
        Input::Script().SetKey("Mouse1", true);
        Input::Script().SetKey("Mouse0", true);
    }
    return y;
}

void BM_Combat(benchmark::State& state) {
    bool shooting = state.range(0) == 0;
    auto yard = MakeYard(shooting);
    auto frame = [&](int i) {
        // A strike every 50 frames: the button is let go in between so each press is new.
        if (!shooting) Input::Script().SetKey("Mouse0", i % 50 == 0);
        yard->scene.Step();
    };
    for (int i = 0; i < 600; ++i) frame(i);  // every pool and list grown: reloads, swings
    long long allocations = 0, frames = 0;
    int i = 0;
    for (auto _ : state) {
        long long before = AllocationCount();
        frame(i++);
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["damage_taken"] = static_cast<double>(yard->dummy->maxHealth) -
                                     static_cast<double>(yard->dummy->currentHealth());
    state.SetLabel(shooting ? "aiming and firing" : "striking");
}
BENCHMARK(BM_Combat)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
