// The drawn terrain is the collider's surface: every vertex and every triangle of the chunks
// lies where a ray meets the height field.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/TerrainMesh.h"
#include "platform/terrain/Terrain.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// 70 × 40 cells of 1.5 m: chunks of 32 leave partial ones at the far edges.
HeightGrid Hills() {
    HeightGrid g(71, 41, 1.5f, {-50, 0, -30});
    for (int z = 0; z < g.rows; ++z) {
        for (int x = 0; x < g.columns; ++x) {
            g.At(x, z) = 4 * std::sin(x * 0.31f) * std::cos(z * 0.23f) + 0.05f * x;
        }
    }
    return g;
}

float RayHeight(const Vector3& at) {
    RaycastHit hit;
    if (!Physics::Raycast(at + Vector3(0, 100, 0), Vec3::down, hit, 200)) return NAN;
    return hit.point.y;
}

class TerrainTest : public ::testing::Test {
protected:
    Terrain& Build(const Vector3& position) {
        GameObject& g = world.Create("Hills");
        g.transform().SetPosition(position);
        terrain = &g.AddComponent<Terrain>();
        EXPECT_TRUE(terrain->Build(Hills()));
        return *terrain;
    }
    TestWorld world;
    Terrain* terrain = nullptr;
};

TEST_F(TerrainTest, EveryDrawnVertexAndTriangleLiesOnTheCollider) {
    Build({3, -2, 7});
    ASSERT_EQ(terrain->chunks().size(), 6u);  // 3 × 2 chunks
    size_t triangles = 0;
    for (const Ref<MeshRenderer>& chunk : terrain->chunks()) {
        ASSERT_TRUE(chunk);
        const Mesh& mesh = *chunk->mesh();
        const Matrix4x4& toWorld = chunk->transform().localToWorldMatrix();
        auto world = [&](int i) {
            return Vector3(toWorld * Vector4(mesh.vertices()[static_cast<size_t>(i)], 1));
        };
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            const Vector3 p = world(i);
            ASSERT_NEAR(RayHeight(p), p.y, 1e-3f) << "vertex " << i;
        }
        // The middle of each triangle: only the collider's own diagonal puts it on the surface.
        const std::vector<int>& t = mesh.triangles();
        for (size_t k = 0; k + 2 < t.size(); k += 3) {
            const Vector3 a = world(t[k]), b = world(t[k + 1]), c = world(t[k + 2]);
            const Vector3 mid = (a + b + c) / 3.0f;
            ASSERT_NEAR(RayHeight(mid), mid.y, 1e-3f) << "triangle " << k / 3;
            // Front faces (clockwise from above) look up, or the ground would be culled.
            ASSERT_GT(Vec3::Cross(b - a, c - a).y, 0.0f);
        }
        triangles += t.size() / 3;
        EXPECT_GT(mesh.normals()[0].y, 0.5f);
    }
    EXPECT_EQ(triangles, 70u * 40u * 2u);
    float h = 0;
    ASSERT_TRUE(terrain->SampleHeight({10, 0, 12}, h));
    EXPECT_NEAR(h, RayHeight({10, 0, 12}), 1e-3f);
    EXPECT_FALSE(terrain->SampleHeight({500, 0, 12}, h));
}

TEST_F(TerrainTest, ChunksMeetWithoutASeamInPositionOrNormal) {
    const HeightGrid g = Hills();
    auto left = Meshes::TerrainChunk(g, 0, 0, 32, 32);
    auto right = Meshes::TerrainChunk(g, 32, 0, 32, 32);
    ASSERT_TRUE(left && right);
    // Column 32 is the left chunk's last and the right chunk's first (33 points a row).
    for (int z = 0; z <= 32; ++z) {
        const size_t l = static_cast<size_t>(z) * 33 + 32, r = static_cast<size_t>(z) * 33;
        EXPECT_EQ(left->vertices()[l], right->vertices()[r]);
        EXPECT_EQ(left->normals()[l], right->normals()[r]);
    }
    EXPECT_EQ(Meshes::TerrainChunk(g, 64, 32, 32, 32)->vertexCount(), 7 * 9);  // clipped
    EXPECT_EQ(Meshes::TerrainChunk(g, 80, 0, 32, 32), nullptr);
}

TEST_F(TerrainTest, RebuildingReplacesTheChunksAndAnInvalidGridChangesNothing) {
    Build(Vec3::zero);
    auto material = std::make_shared<PhysicMaterial>("Grass");
    terrain->physicMaterial = material;
    HeightGrid flat(5, 5, 2.0f);
    ASSERT_TRUE(terrain->Build(flat));
    world.Step();
    EXPECT_EQ(terrain->chunks().size(), 1u);
    EXPECT_EQ(terrain->GetComponentsInChildren<MeshRenderer>().size(), 1u);
    EXPECT_EQ(terrain->collider()->sharedMaterial(), material);
    EXPECT_NEAR(RayHeight({4, 0, 4}), 0, 1e-4f);

    HeightGrid broken(5, 5, 2.0f);
    broken.heights.pop_back();
    EXPECT_FALSE(terrain->Build(broken));
    world.Step();
    EXPECT_EQ(terrain->chunks().size(), 1u);
    EXPECT_NEAR(RayHeight({4, 0, 4}), 0, 1e-4f);
    EXPECT_TRUE(world.Logged("height grid is not valid"));
}

}  // namespace
}  // namespace sawari::test
