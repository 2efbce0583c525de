#pragma once
// Coarser index lists of a mesh for far views, and the choice between them. The levels share
// the mesh's vertices; each keeps its open edges where they are, so terrain chunks side by side
// still meet without a crack whatever level each is drawn at.
#include <vector>

namespace sawari {

class Mesh;

struct LodLevel {
    int firstIndex = 0;  // into the index list the levels were appended to
    int indexCount = 0;
    float error = 0;  // m in the mesh's own space: how far the surface may have moved
};

namespace MeshLod {

constexpr int kMaxLevels = 4;      // the mesh itself and up to three coarser ones
constexpr int kMinTriangles = 48;  // smaller meshes cost less than choosing among levels

// Appends the mesh's own triangles as level 0 and then each coarser level (about half the
// triangles of the one before, kept only when it saves at least a fifth) to `indices`; fills
// `levels` and returns how many there are (at least 1 for a mesh with triangles).
// `scratch` is working space the caller keeps, so building again allocates nothing.
int Build(const Mesh& mesh, std::vector<unsigned>& indices, LodLevel levels[kMaxLevels],
          std::vector<unsigned>& scratch);

// The level to draw: the coarsest whose error spans at most `tolerance` pixels at
// `pixelsPerMetre`. A switch moves the surface by less than that, so it needs no band against
// flicker, and the choice depends on this frame alone: a picture is the same whether the frames
// before it were drawn or not.
int Select(const LodLevel* levels, int count, float pixelsPerMetre, float tolerance);

}  // namespace MeshLod
}  // namespace sawari
