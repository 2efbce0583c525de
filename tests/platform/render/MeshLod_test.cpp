// Detail levels: coarser index lists that keep a chunk's open edges, and the choice between them
// by pixel error.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/math/HeightGrid.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshLod.h"
#include "platform/render/TerrainMesh.h"

namespace sawari {
namespace {

// Edges used by one triangle only: a piece's outline, where its neighbour joins it.
std::map<std::pair<unsigned, unsigned>, int> OpenEdges(const unsigned* tri, int count) {
    // The smaller index goes first in the key, so two triangles that run along a shared edge in
    // opposite directions count as two uses of one edge.
    std::map<std::pair<unsigned, unsigned>, int> uses;
    for (int t = 0; t < count; t += 3) {
        for (int k = 0; k < 3; ++k) {
            // The remainder closes the triangle: for k = 2 the edge runs from the third corner
            // back to the first.
            unsigned a = tri[t + k], b = tri[t + (k + 1) % 3];
            uses[{std::min(a, b), std::max(a, b)}]++;
        }
    }
    // An inner edge has two uses and goes; what stays is the outline, each entry with a count of
    // 1, so two outlines can be compared as whole maps.
    std::erase_if(uses, [](const auto& e) { return e.second != 1; });
    return uses;
}

std::shared_ptr<Mesh> HillyChunk() {
    // 33 points a side make 32 cells of 4 m, a chunk 128 m wide. The waves give simplification a
    // real error to measure, which a flat chunk would not.
    HeightGrid grid(33, 33, 4.0f);
    for (int z = 0; z <= 32; ++z) {
        for (int x = 0; x <= 32; ++x)
            grid.At(x, z) = 3.0f * std::sin(x * 0.3f) * std::cos(z * 0.2f);
    }
    return Meshes::TerrainChunk(grid, 0, 0, 32, 32);
}

TEST(MeshLod, LevelsHaveFewerTrianglesAndGrowingErrorAndNameRealVertices) {
    for (const std::shared_ptr<Mesh>& mesh : {Meshes::Sphere(2.0f, 24, 12), HillyChunk()}) {
        std::vector<unsigned> indices;
        LodLevel levels[MeshLod::kMaxLevels];
        std::vector<unsigned> scratch;
        const int count = MeshLod::Build(*mesh, indices, levels, scratch);
        // With a single level the loop below would check nothing, so a second one is required
        // first.
        ASSERT_GE(count, 2);
        EXPECT_EQ(levels[0].indexCount, static_cast<int>(mesh->triangles().size()));
        EXPECT_EQ(levels[0].error, 0.0f);
        for (int i = 1; i < count; ++i) {
            // Each level has to shed at least a fifth of the one before. In whole numbers, after
            // 300 indices the limit is 300 × 4 / 5 + 1 = 241, so at most 240 pass.
            EXPECT_LT(levels[i].indexCount, levels[i - 1].indexCount * 4 / 5 + 1) << i;
            EXPECT_GE(levels[i].error, levels[i - 1].error) << i;
            EXPECT_EQ(levels[i].indexCount % 3, 0);
            // The levels lie back to back in one shared index list, so a level is drawn from
            // firstIndex for indexCount entries, with no gap or overlap.
            EXPECT_EQ(levels[i].firstIndex, levels[i - 1].firstIndex + levels[i - 1].indexCount);
        }
        EXPECT_EQ(indices.size(),
                  static_cast<size_t>(levels[count - 1].firstIndex + levels[count - 1].indexCount));
        // Coarser levels only pick among the mesh's own points, so one vertex buffer can serve
        // every level.
        for (unsigned i : indices) EXPECT_LT(i, static_cast<unsigned>(mesh->vertexCount()));
    }
}

TEST(MeshLod, ATerrainChunkKeepsItsOutlineAtEveryLevelSoNeighboursMeetWithoutACrack) {
    std::shared_ptr<Mesh> chunk = HillyChunk();
    std::vector<unsigned> indices;
    LodLevel levels[MeshLod::kMaxLevels];
    std::vector<unsigned> scratch;
    const int count = MeshLod::Build(*chunk, indices, levels, scratch);
    ASSERT_GE(count, 2);
    const auto outline = OpenEdges(&indices[0], levels[0].indexCount);
    // 32 cells along each of four sides give 128 open edges. Points doubled inside the chunk would
    // add inner edges to this count.
    EXPECT_EQ(outline.size(), 4u * 32u);
    for (int i = 1; i < count; ++i) {
        // The maps hold vertex index pairs, so this demands the very same edges and not just as
        // many. Merging two border edges into one longer edge would already fail here.
        EXPECT_EQ(
            OpenEdges(&indices[static_cast<size_t>(levels[i].firstIndex)], levels[i].indexCount),
            outline)
            << "level " << i;
    }
}

// A flat chunk of lawn crossed by a path one vertex wide (the layers' shares in its colours):
// simplified by position alone its coarse levels would drop the path's points and smear it
// along long triangles; marked, every level keeps them.
TEST(MeshLod, LayerBordersKeepAPathAcrossAFlatChunk) {
    HeightGrid grid(33, 33, 4.0f);
    // The unmarked run is the control: it shows that the path is lost without the marking, so the
    // marked run proves something.
    for (const bool marked : {false, true}) {
        std::shared_ptr<Mesh> chunk = Meshes::TerrainChunk(grid, 0, 0, 32, 32);
        std::vector<Color> shares;
        std::vector<bool> path;
        for (const Vector3& v : chunk->vertices()) {
            // Points stand every 4 m, so x = 64 is column 16, the middle one; the small tolerance
            // allows for float rounding.
            const bool on = std::fabs(v.x - 64) < 0.01f;
            path.push_back(on);
            shares.push_back(on ? Color(0, 1, 0, 0) : Color(1, 0, 0, 0));
        }
        chunk->SetColors(std::move(shares));
        if (marked) chunk->MarkLayerBorders();
        std::vector<unsigned> indices;
        LodLevel levels[MeshLod::kMaxLevels];
        std::vector<unsigned> scratch;
        const int count = MeshLod::Build(*chunk, indices, levels, scratch);
        ASSERT_GE(count, 2) << "marked " << marked;
        // The last level has the fewest triangles, so it is where the path's points are most
        // likely to go.
        const LodLevel& coarsest = levels[count - 1];
        // A point counts as kept when some triangle of the coarsest level still names it; the
        // vertex list itself tells nothing, as Build takes points away only from the indices.
        std::vector<bool> used(path.size(), false);
        for (int i = 0; i < coarsest.indexCount; ++i) {
            used[indices[static_cast<size_t>(coarsest.firstIndex + i)]] = true;
        }
        int kept = 0, onPath = 0;
        for (size_t i = 0; i < path.size(); ++i) {
            if (!path[i]) continue;
            ++onPath;
            kept += used[i] ? 1 : 0;
        }
        // One path point in each of the 33 rows; this guards against a path that matched no points
        // and so passed with 0 kept of 0.
        ASSERT_EQ(onPath, 33);
        if (marked) {
            EXPECT_EQ(kept, onPath);
        } else {
            EXPECT_LT(kept, onPath) << "the flat chunk simplifies the path away unmarked";
        }
    }
}

TEST(MeshLod, SmallMeshesKeepOneLevel) {
    for (const std::shared_ptr<Mesh>& mesh : {Meshes::Box(), Meshes::Cylinder(0.25f, 1, 8)}) {
        std::vector<unsigned> indices;
        LodLevel levels[MeshLod::kMaxLevels];
        std::vector<unsigned> scratch;
        EXPECT_EQ(MeshLod::Build(*mesh, indices, levels, scratch), 1);
        // The single level is the mesh's full triangle list, with nothing added after it.
        EXPECT_EQ(indices.size(), mesh->triangles().size());
    }
    // A mesh without triangles yields no level at all, so a count of 0 leaves no levels entry to
    // read.
    Mesh empty;
    std::vector<unsigned> indices;
    LodLevel levels[MeshLod::kMaxLevels];
    std::vector<unsigned> scratch;
    EXPECT_EQ(MeshLod::Build(empty, indices, levels, scratch), 0);
}

TEST(MeshLod, SelectTakesTheCoarsestLevelWithinTheTolerance) {
    // Errors 0, 0.1, 0.4 m; tolerance 1 px.
    const LodLevel levels[3] = {{0, 300, 0.0f}, {300, 150, 0.1f}, {450, 60, 0.4f}};
    struct Case {
        float pixelsPerMetre;
        int expected;
    } cases[] = {
        {20.0f, 0},   // near: 0.1 m is 2 px
        {10.01f, 0},  // just over a pixel
        {10.0f, 1},   // 0.1 m is 1 px: level 1 just fits
        {3.0f, 1},    // 0.4 m is 1.2 px: not yet level 2
        {2.5f, 2},    // far: 0.4 m is 1 px
        {0.0f, 2},    // infinitely far
    };
    // A level's error on screen is its metres times pixels per metre, and a level exactly at the
    // tolerance still fits: 0.4 × 2.5 = 1 px selects level 2.
    for (const Case& c : cases) {
        EXPECT_EQ(MeshLod::Select(levels, 3, c.pixelsPerMetre, 1.0f), c.expected)
            << c.pixelsPerMetre << " px/m";
    }
    // The count limits the choice: at 0.01 px/m even 0.4 m is far below a pixel, but only level 0
    // is on offer.
    EXPECT_EQ(MeshLod::Select(levels, 1, 0.01f, 1.0f), 0);
}

}  // namespace
}  // namespace sawari
