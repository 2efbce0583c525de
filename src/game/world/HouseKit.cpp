#include "game/world/HouseKit.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFaces.h"

namespace sawari {

namespace {
constexpr float kTileAcross = 1.6f;  // m of roof one repeat of the tile picture covers along x
constexpr float kTileDown = 1.2f;    // m of slope one repeat covers

const Mesh& UnitBox() {
    static const std::shared_ptr<Mesh> m = Meshes::Box({1, 1, 1});
    return *m;
}

// uv in metres over a slope: across along x, down from the ridge along the slope.
auto SlopeUv(float ridgeZ, float slopeLength, float run) {
    return [=](const Vector3& p) {
        const float along = std::abs(p.z - ridgeZ) / run * slopeLength;
        return Vector2(p.x / kTileAcross, along / kTileDown);
    };
}
}  // namespace

void AppendBlock(MeshBuilder& out, const Vector3& at, const Vector3& size, const Color& color) {
    out.Append(UnitBox(), TRS(at, Quat::identity, size), color);
}

void AppendDoorFrame(MeshBuilder& out, const HouseFrame& house, float x, float width, float height,
                     const Color& frame) {
    const float z = house.front + 0.06f, t = 0.12f;
    for (float side : {-1.0f, 1.0f}) {
        AppendBlock(out, {x + side * (width * 0.5f + t * 0.5f), height * 0.5f, z},
                    {t, height + t, 0.12f}, frame);
    }
    AppendBlock(out, {x, height + t * 0.5f, z}, {width + 2 * t, t, 0.14f}, frame);
    AppendBlock(out, {x, 0.08f, house.front + 0.3f}, {width + 0.5f, 0.16f, 0.6f},
                {0.7f, 0.69f, 0.66f, 1});
}

void AppendShopFront(MeshBuilder& out, const HouseFrame& house, float width, float height,
                     const Color& counter) {
    const float z = house.front;
    const Color steel{0.42f, 0.43f, 0.45f, 1};
    // The rolled-up shutter in its box under the lintel, and the guides it runs down.
    AppendBlock(out, {0, height + 0.16f, z + 0.18f}, {width + 0.2f, 0.32f, 0.34f}, steel);
    for (float side : {-1.0f, 1.0f}) {
        AppendBlock(out, {side * (width * 0.5f + 0.04f), height * 0.5f, z + 0.05f},
                    {0.08f, height, 0.1f}, Color(0.3f, 0.3f, 0.32f, 1));
    }
    // The counter across the front, a lighter top over a painted base.
    AppendBlock(out, {0, 0.45f, z + 0.45f}, {width * 0.8f, 0.9f, 0.55f}, counter);
    AppendBlock(out, {0, 0.93f, z + 0.47f}, {width * 0.8f + 0.1f, 0.06f, 0.65f},
                {0.78f, 0.74f, 0.66f, 1});
}

std::shared_ptr<Mesh> PitchedRoof(const HouseFrame& house, float rise, float overhang,
                                  MeshBuilder& gables, const Color& wall) {
    const float w = house.halfWidth + overhang * 0.5f, d = house.front;
    const float top = house.eaves + rise;
    const float run = d + overhang;
    const float drop = rise * overhang / d;  // the slope carried on past the wall
    const float low = house.eaves - drop;
    const float slope = std::sqrt(run * run + (rise + drop) * (rise + drop));
    MeshFaces roof;
    for (float side : {-1.0f, 1.0f}) {
        roof.Face({{-w, top, 0}, {w, top, 0}, {w, low, side * run}, {-w, low, side * run}},
                  {0, 1, 0}, SlopeUv(0, slope, run));
    }
    // The gable ends on the side walls and the soffits under the eaves.
    MeshFaces ends;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * house.halfWidth;
        ends.Face({{x, house.eaves, -d}, {x, house.eaves, d}, {x, top, 0}}, {side, 0, 0});
        ends.Face({{-w, low, side * run},
                   {w, low, side * run},
                   {w, house.eaves, side * d},
                   {-w, house.eaves, side * d}},
                  {0, -1, 0});
    }
    gables.Append(*ends.Finish(), Matrix4x4(1), wall);
    return roof.Finish();
}

std::shared_ptr<Mesh> TinRoof(const HouseFrame& house, float rise, float overhang,
                              MeshBuilder& walls, const Color& wall) {
    const float w = house.halfWidth + overhang * 0.5f, d = house.front;
    const float back = house.eaves + rise, front = house.eaves + 0.15f;
    const float z0 = -d - overhang * 0.5f, z1 = d + overhang;
    const float fall = (back - front) / (z1 - z0);
    const float run = z1 - z0;
    const float slope = std::sqrt(run * run + (back - front) * (back - front));
    MeshFaces sheet;
    sheet.Face({{-w, back, z0}, {w, back, z0}, {w, front, z1}, {-w, front, z1}}, {0, 1, 0},
               SlopeUv(z0, slope, run));
    // Its underside, dark, so the sheet has a back when seen from the street below.
    MeshFaces under;
    under.Face({{-w, back - 0.03f, z0},
                {w, back - 0.03f, z0},
                {w, front - 0.03f, z1},
                {-w, front - 0.03f, z1}},
               {0, -1, 0});
    walls.Append(*under.Finish(), Matrix4x4(1), Color(0.3f, 0.3f, 0.3f, 1));
    // The walls under the sheet: the back one and the two sides it slopes along.
    MeshFaces sides;
    const float atBack = back - fall * (-d - z0), atFront = back - fall * (d - z0);
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * house.halfWidth;
        sides.Face({{x, house.eaves, -d}, {x, house.eaves, d}, {x, atFront, d}, {x, atBack, -d}},
                   {s, 0, 0});
    }
    sides.Face({{-house.halfWidth, house.eaves, -d},
                {house.halfWidth, house.eaves, -d},
                {house.halfWidth, atBack, -d},
                {-house.halfWidth, atBack, -d}},
               {0, 0, -1});
    walls.Append(*sides.Finish(), Matrix4x4(1), wall);
    // Two posts at the front corners that carry the low edge.
    for (float s : {-1.0f, 1.0f}) {
        const float h = atFront - house.eaves;
        if (h > 0.05f) {
            AppendBlock(walls, {s * (house.halfWidth - 0.1f), house.eaves + h * 0.5f, d - 0.1f},
                        {0.1f, h, 0.1f}, Color(0.3f, 0.3f, 0.32f, 1));
        }
    }
    return sheet.Finish();
}

}  // namespace sawari
