// The surf line lies along the world's shore: its white middle where the ground meets the sea.
#include "game/world/ShoreFoam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "game/world/WorldShape.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

TEST(ShoreFoam, TheSurfRunsAlongTheShoreOfTheWorld) {
    RegisterGameLayers();
    GameContent content;
    TestWorld world;
    SceneLoadResult loaded = content.loader.Load(world.scene(), "world/world.json");
    ASSERT_TRUE(loaded.ok()) << loaded.Report();
    world.scene().Frame(1.0f / 60.0f);
    GameObject* surf = world.scene().Find("Surf");
    ASSERT_NE(surf, nullptr);
    WorldShape* shape = WorldShape::Find(world.scene());
    ASSERT_NE(shape, nullptr);
    const Mesh& mesh = *surf->GetComponent<MeshFilter>()->mesh;
    ASSERT_GT(mesh.vertices().size(), 30u);
    float minZ = 1e9f, maxZ = -1e9f;
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
        const Vector3 p = surf->transform().TransformPoint(mesh.vertices()[i]);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
        if (mesh.colors()[i].a < 0.5f) continue;
        // The white line: a little up the beach from where the ground goes under the sea.
        EXPECT_NEAR(shape->Height(p.x, p.z), 0, 0.6f) << "at " << p.x << ", " << p.z;
        EXPECT_GE(p.y, 0.0f) << "under the water";
    }
    EXPECT_LT(minZ, -150);
    EXPECT_GT(maxZ, 200);
}

}  // namespace
}  // namespace sawari::test
