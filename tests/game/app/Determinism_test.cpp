// The same seed and the same (scripted) input give the same run: every sandbox and the world,
// run twice in one process, end on one state hash. Statics that outlive a scene (singletons,
// caches, the random state) would show here.
#include <gtest/gtest.h>

#include "game/app/WorldStateHash.h"
#include "game/content/GameContent.h"
#include "game/content/Sandboxes.h"
#include "game/world/Layers.h"
#include "platform/core/Scene.h"
#include "platform/services/Random.h"

namespace sawari {
namespace {

std::uint64_t RunOnce(const std::function<void(Scene&)>& build, float seconds) {
    Random::InitState(99);
    Scene scene;
    testing::internal::CaptureStdout();
    build(scene);
    scene.Simulate(seconds);
    testing::internal::GetCapturedStdout();
    return WorldStateHash(scene);
}

TEST(Determinism, EverySandboxEndsOnOneHashTwice) {
    RegisterGameLayers();
    for (const Sandbox& s : Sandboxes()) {
        SCOPED_TRACE(s.name);
        std::uint64_t first = RunOnce(s.build, 3);
        EXPECT_EQ(FormatStateHash(RunOnce(s.build, 3)), FormatStateHash(first));
    }
}

TEST(Determinism, TheWorldEndsOnOneHashTwice) {
    RegisterGameLayers();
    auto world = [](Scene& scene) {
        GameContent content;
        ASSERT_TRUE(content.loader.Load(scene, "world/world.json").ok());
    };
    std::uint64_t first = RunOnce(world, 4);
    EXPECT_EQ(FormatStateHash(RunOnce(world, 4)), FormatStateHash(first));
}

}  // namespace
}  // namespace sawari
