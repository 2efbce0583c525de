#pragma once
// The pieces a house is dressed with, in the house prefab's frame (ground at y 0, the front wall
// facing +z at `front`, the eaves at `eaves`): plain pieces go into one vertex-coloured mesh per
// house, the roofs' surfaces are meshes of their own with uv in metres for their pictures.
#include <memory>

#include "platform/math/Math.h"

namespace sawari {

class Mesh;
class MeshBuilder;

struct HouseFrame {
    float halfWidth = 4;  // m along x
    float front = 3.5f;   // m: the front wall's z (the back is at -front)
    float eaves = 5.2f;   // m: the top of the roof slab
};

// A box of `size` centred at `at`, coloured.
void AppendBlock(MeshBuilder& out, const Vector3& at, const Vector3& size, const Color& color);

// A door's frame on the front wall: two jambs, a lintel and a step, around a door `width` wide
// and `height` tall centred at x = `x`.
void AppendDoorFrame(MeshBuilder& out, const HouseFrame& house, float x, float width, float height,
                     const Color& frame);

// An open shop on the ground floor, `width` wide: the rolled-up shutter and its guides over the
// opening and a counter before it (the opening's picture is a piece of its own).
void AppendShopFront(MeshBuilder& out, const HouseFrame& house, float width, float height,
                     const Color& counter);

// A tiled gable roof over the house, its ridge along x, `rise` metres over the eaves: the two
// slopes (uv in metres for the tile picture) and, into `gables`, the wall-coloured ends and the
// soffit under the overhang.
std::shared_ptr<Mesh> PitchedRoof(const HouseFrame& house, float rise, float overhang,
                                  MeshBuilder& gables, const Color& wall);

// A tin sheet over the roof, falling from the back (`rise` over the eaves) to the front, on the
// wall-coloured side and back walls it covers.
std::shared_ptr<Mesh> TinRoof(const HouseFrame& house, float rise, float overhang,
                              MeshBuilder& walls, const Color& wall);

}  // namespace sawari
