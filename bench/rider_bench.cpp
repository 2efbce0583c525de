// Cost of the on-foot character and of a character riding the motorcycle (plain, or armed with
// the pistol drawn), per physics step (one frame of one step), and heap allocations per step
// after warm-up.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "game/characters/CharacterTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/world/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"

namespace sawari {
namespace {

struct Street {
    Scene scene;
    qvMotorcycleRiderBasic* rider = nullptr;
};

// range 0: the character walks a circle; range 1: it rides the motorcycle round a wide circle;
// range 2: the armed character rides it so with the pistol in hand.
std::unique_ptr<Street> MakeStreet(int mode) {
    bool riding = mode != 0;
    bool armed = mode == 2;
    RegisterGameLayers();
    Input::SetBackend(nullptr);
    Input::Script().Clear();
    auto s = std::make_unique<Street>();
    Scene& scene = s->scene;
    scene.MakeCurrent();
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    {
        Scene::BuildScope build(scene);
        CreateGroundPatch(scene, "Ground", grounds.asphalt, {0, -0.5f, 0}, {2000, 1, 2000});
        scene.Instantiate(MotorcycleTemplate(grounds.data), {0, 0.05f, 0}, Quat::identity);
        // The walker's circle stays clear of the machine: passing it would only measure Bullet
        // setting up a new contact pair.
        Vector3 at = riding ? Vector3(-1.8f, 0.02f, -0.25f) : Vector3(-40, 0.02f, 0);
        GameObject& player = scene.Instantiate(
            armed ? ArmedCharacterTemplate() : CharacterTemplate(), at, Quat::Euler(0, 90, 0));
        CreateCharacterCamera(scene, player);
        s->rider = player.GetComponent<qvMotorcycleRiderBasic>();
    }
    scene.frameLength = Time::fixedDeltaTime();  // one physics step per frame
    scene.Simulate(0.5f);
    if (armed) {
        Input::Script().TapKey("Alpha2");
        scene.Simulate(1);
    }
    if (riding) {
        Input::Script().TapKey("E");
        scene.Simulate(4);
    }
    Input::Script().SetAxis("Vertical", riding ? 1.0f : 0.8f);
    // Walking turns a circle; riding a wide one, gently enough that the tyres lay no skid marks
    // (the machine's own cost) are laid.
    Input::Script().SetAxis("Horizontal", riding ? 0.1f : 0.4f);
    scene.Simulate(4);  // up to speed, every buffer grown
    return s;
}

void BM_Character(benchmark::State& state) {
    int mode = static_cast<int>(state.range(0));
    bool riding = mode != 0;
    auto street = MakeStreet(mode);
    if (riding && street->rider->riderState != MotorcycleRiderState::Riding)
        state.SkipWithError("the rider did not mount");
    long long allocations = 0, bullet = 0, steps = 0;
    for (auto _ : state) {
        long long before = AllocationCount();
        long long bulletBefore = PhysicsWorld::BulletAllocations();
        street->scene.Step();
        allocations += AllocationCount() - before;
        bullet += PhysicsWorld::BulletAllocations() - bulletBefore;
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["bullet_allocs_per_step"] =
        static_cast<double>(bullet) / static_cast<double>(steps);
    state.SetLabel(mode == 2 ? "riding armed" : riding ? "riding" : "walking");
}
BENCHMARK(BM_Character)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
