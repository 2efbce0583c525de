#include <gtest/gtest.h>

#include <filesystem>

#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"

namespace sawari::test {
namespace {

// The navigation mesh baked for the world as it starts is the one a fresh build cuts from it.
// A world changed since has no bake under its new fingerprint (it builds at start instead):
// scripts/bake_navmesh.sh bakes it again.
TEST(WorldNavMeshBake, TheBakedStartMatchesAFreshBuild) {
    RegisterGameLayers();
    GameContent content;
    Scene scene;
    ASSERT_TRUE(content.loader.Load(scene, "world/world.json").ok());
    scene.Step(1);
    const std::string folder = content.assets.root() + "/navmesh";
    const uint64_t fingerprint = NavMesh::Fingerprint(scene);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh",
                  static_cast<unsigned long long>(fingerprint));
    const std::filesystem::path file = std::filesystem::path(folder) / name;
    if (!std::filesystem::exists(file)) {
        GTEST_SKIP() << "the world changed since its bake: run scripts/bake_navmesh.sh";
    }
    auto baked = NavMesh::Load(file.string(), fingerprint);
    ASSERT_NE(baked, nullptr);
    auto fresh = NavMesh::Build(scene);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(baked->SameTiles(*fresh));
    EXPECT_EQ(baked->polygonCount(), fresh->polygonCount());
}

}  // namespace
}  // namespace sawari::test
