/*
 * Bakes one square tile of ground into the byte block Detour loads. The constructor turns the
 * metre settings into whole cells once; each Build copies that configuration, places the tile's
 * bounds and runs the Recast stages in a fixed order, each reading what the one before produced.
 * The triangle and area buffers in Work are reused from tile to tile, so one builder must not run
 * two Builds at the same time. A stage that fails gives the same empty result as a tile without
 * ground.
 */
#include "platform/navigation/NavMeshTileBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/navigation/NavMeshGeometry.h"

namespace sawari {

namespace {

// Detour's query filter passes a polygon only if it shares a flag bit with the filter's include
// mask, so a polygon left at 0 could not be walked on.
constexpr unsigned short kWalkFlag = 1;

struct FreeHeightfield {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeContours {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct FreePolyMesh {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct FreeDetail {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

}  // namespace

// dtCreateNavMeshData allocates the block with Detour's own allocator, so it has to go back
// through dtFree and not delete.
void NavTileData::Free::operator()(unsigned char* data) const {
    dtFree(data);
}

// Holding this behind a pointer keeps Recast's types out of the header. The vectors keep their
// capacity between tiles, and the context is created with logging and timers off.
struct NavMeshTileBuilder::Work {
    rcContext context{false};
    rcConfig config{};
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

NavMeshTileBuilder::NavMeshTileBuilder(const NavMeshGeometry& geometry,
                                       const NavMeshSettings& settings)
    : geometry_(geometry), settings_(settings), work_(std::make_unique<Work>()) {
    rcConfig& c = work_->config;
    std::memset(&c, 0, sizeof c);
    c.cs = settings.cellSize;
    c.ch = settings.cellHeight;
    c.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so whole cells never let the walker
    // through where its metres would not. With the defaults: 1.8 / 0.2 gives 9 cells, 0.45 / 0.2 =
    // 2.25 gives 2, and 0.35 / 0.3 = 1.17 gives 2.
    c.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / c.cs));
    // Recast's usual values: edges up to 12 m, contours within 1.3 cells, islands under 8×8
    // cells dropped and regions under 20×20 merged, hexagons at most.
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = 6;
    c.tileSize = std::max(8, static_cast<int>(settings.tileSize / c.cs));
    // Walls beside the tile still erode its edge: read a radius and a few cells more.
    c.borderSize = c.walkableRadius + 3;
    // The grid holds the tile and a border on both sides: by default 160 + 2 * 5 = 170 cells.
    c.width = c.tileSize + 2 * c.borderSize;
    c.height = c.tileSize + 2 * c.borderSize;
    c.detailSampleDist = 6.0f * c.cs;
    c.detailSampleMaxError = 1.0f * c.ch;
}

// Defined here because unique_ptr can only delete Work where the type is complete.
NavMeshTileBuilder::~NavMeshTileBuilder() = default;

// Multiplied back from whole cells, so it can be less than settings.tileSize: 10 m at 0.3 m cells
// gives 33 cells, or 9.9 m. Build places its bounds with this size, so the geometry must be split
// with it too.
float NavMeshTileBuilder::tileWorldSize() const {
    return static_cast<float>(work_->config.tileSize) * work_->config.cs;
}

float NavMeshTileBuilder::borderWorldSize() const {
    return static_cast<float>(work_->config.borderSize) * work_->config.cs;
}

// Expects geometry already split with tileWorldSize() and borderWorldSize(); otherwise the
// triangles fetched do not match the bounds worked out here.
NavTileData NavMeshTileBuilder::Build(int x, int z) {
    Work& w = *work_;
    rcContext* ctx = &w.context;
    rcConfig cfg = w.config;
    const Vector3 lo = geometry_.min(), hi = geometry_.max();
    const float tile = tileWorldSize(), border = borderWorldSize();
    // With lo.x = 0, 48 m tiles and a 1.5 m border, tile 1 spans 46.5 to 97.5 m. The extra height
    // keeps the lowest ground inside the field and leaves head room above the highest.
    cfg.bmin[0] = lo.x + static_cast<float>(x) * tile - border;
    cfg.bmin[1] = lo.y - 1.0f;
    cfg.bmin[2] = lo.z + static_cast<float>(z) * tile - border;
    cfg.bmax[0] = lo.x + static_cast<float>(x + 1) * tile + border;
    cfg.bmax[1] = hi.y + settings_.agentHeight + 1.0f;
    cfg.bmax[2] = lo.z + static_cast<float>(z + 1) * tile + border;

    geometry_.TileTriangles(x, z, w.triangles);
    const int count = static_cast<int>(w.triangles.size() / 3);
    if (count == 0) return {};
    // Bullet collides with both faces of a mesh, so a surface is ground whichever way it winds.
    const float walkableY = std::cos(settings_.agentMaxSlope * 3.14159265f / 180.0f);
    // Steep triangles keep the null area but are still rasterised below, so they act as walls and
    // ceilings.
    w.areas.assign(static_cast<size_t>(count), RC_NULL_AREA);
    for (int t = 0; t < count; ++t) {
        const Vector3& a = geometry_.Vertex(static_cast<uint32_t>(w.triangles[3 * t]));
        const Vector3& b = geometry_.Vertex(static_cast<uint32_t>(w.triangles[3 * t + 1]));
        const Vector3& c = geometry_.Vertex(static_cast<uint32_t>(w.triangles[3 * t + 2]));
        const Vector3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // The length test keeps a degenerate triangle from dividing by zero. At 40 degrees the
        // limit is about 0.766: a 30 degree ramp (0.866) is walkable, a 50 degree one (0.643) is
        // not.
        if (len > 1e-9f && std::fabs(n.y) / len > walkableY) w.areas[t] = RC_WALKABLE_AREA;
    }

    std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return {};
    }
    if (!rcRasterizeTriangles(ctx, geometry_.vertexData(), geometry_.vertexCount(),
                              w.triangles.data(), w.areas.data(), count, *solid,
                              cfg.walkableClimb)) {
        return {};
    }
    // The order matters. This filter makes low obstacles walkable again when they can be stepped
    // onto; run last, it could bring back spans the ledge and head room filters had cleared.
    rcFilterLowHangingWalkableObstacles(ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeCompact> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        return {};
    }
    // The compact field now holds all the later stages need, so the voxels are released early to
    // lower peak memory.
    solid.reset();
    // Erosion comes before the regions so they form on ground already shrunk by the walker's
    // radius; the region step in turn needs the distance field.
    if (!rcErodeWalkableArea(ctx, cfg.walkableRadius, *chf)) return {};
    if (!rcBuildDistanceField(ctx, *chf)) return {};
    if (!rcBuildRegions(ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return {};
    }

    std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return {};
    }
    if (contours->nconts == 0) return {};
    std::unique_ptr<rcPolyMesh, FreePolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return {};
    std::unique_ptr<rcPolyMeshDetail, FreeDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(ctx, *mesh, *chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        return {};
    }
    // Detour indexes a tile's vertices with 16 bits.
    if (mesh->npolys == 0 || mesh->nverts >= 0xffff) return {};
    for (int i = 0; i < mesh->npolys; ++i) {
        if (mesh->areas[i] == RC_WALKABLE_AREA) mesh->flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in world units, so the metres go in and not the rounded cell counts.
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.agentMaxClimb;
    params.tileX = x;
    // Detour's tile grid lies flat, so its second coordinate is the world's Z.
    params.tileY = z;
    params.tileLayer = 0;
    // Recast has already taken the border off these bounds; cfg.bmin would shift the tile by the
    // border's width.
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    NavTileData out;
    out.data.reset(data);
    out.size = size;
    out.polygons = mesh->npolys;
    return out;
}

}  // namespace sawari
