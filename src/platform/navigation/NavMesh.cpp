#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshTileBuilder.h"

namespace sawari {

namespace {

struct FreeNavMesh {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct FreeQuery {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// Longest corridor and corner list a query keeps; a longer path ends where the corridor does.
constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxCorners = 1024;

int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

int Log2(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

}  // namespace

// Everything Detour: the mesh, one query object and the buffers every query reuses, so a query
// allocates nothing.
struct NavMesh::Detour {
    std::unique_ptr<dtNavMesh, FreeNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    dtQueryFilter filter;
    std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(kMaxPathPolygons);
    std::vector<float> corners = std::vector<float>(3 * kMaxCorners);
    std::vector<dtPolyRef> cornerPolygons = std::vector<dtPolyRef>(kMaxCorners);
    std::vector<Vector3> scratch = std::vector<Vector3>();

    // Detour picks among the polygons whose bounds touch the box, so its nearest point may lie
    // outside the box (a polygon beside a closed room spans over it): such a point is refused.
    bool Snap(const Vector3& p, const float extents[3], dtPolyRef& ref, float out[3]) {
        ref = 0;
        const float at[3] = {p.x, p.y, p.z};
        if (dtStatusFailed(query->findNearestPoly(at, extents, &filter, &ref, out)) || ref == 0) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(out[i] - at[i]) > extents[i]) return false;
        }
        return true;
    }
};

NavMesh::NavMesh(Key) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(Scene& scene, const NavMeshSettings& settings) {
    NavMeshGeometry geometry;
    geometry.Gather(scene, settings.layerMask);
    if (geometry.empty()) {
        Debug::LogWarning("navigation: no static collider to build a mesh from");
        return nullptr;
    }
    if (!(settings.cellSize > 0) || !(settings.cellHeight > 0) || !(settings.tileSize > 0) ||
        !(settings.agentHeight > 0) || settings.agentRadius < 0) {
        Debug::LogWarning("navigation: cell sizes, tile size and agent height must be positive");
        return nullptr;
    }
    NavMeshTileBuilder builder(geometry, settings);
    geometry.SplitIntoTiles(builder.tileWorldSize(), builder.borderWorldSize());

    auto nav = std::make_unique<NavMesh>(Key{});
    nav->settings_ = settings;
    nav->detour_ = std::make_unique<Detour>();
    Detour& d = *nav->detour_;
    d.filter.setIncludeFlags(0xffff);
    d.filter.setExcludeFlags(0);

    // 32-bit polygon references: 22 bits share out between tiles and polygons per tile.
    const int tiles = geometry.tilesX() * geometry.tilesZ();
    const int tileBits = std::min(Log2(NextPowerOfTwo(tiles)), 14);
    if ((1 << tileBits) < tiles) {
        Debug::LogWarning("navigation: ", tiles, " tiles are too many; make tileSize larger");
        return nullptr;
    }
    dtNavMeshParams params{};
    const Vector3 origin = geometry.min();
    params.orig[0] = origin.x;
    params.orig[1] = origin.y;
    params.orig[2] = origin.z;
    params.tileWidth = builder.tileWorldSize();
    params.tileHeight = builder.tileWorldSize();
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    d.mesh.reset(dtAllocNavMesh());
    if (!d.mesh || dtStatusFailed(d.mesh->init(&params))) {
        Debug::LogWarning("navigation: Detour refused the mesh layout");
        return nullptr;
    }
    for (int z = 0; z < geometry.tilesZ(); ++z) {
        for (int x = 0; x < geometry.tilesX(); ++x) {
            NavTileData tile = builder.Build(x, z);
            if (!tile.data) continue;
            if (tile.polygons > params.maxPolys) {
                Debug::LogWarning("navigation: tile (", x, ", ", z, ") has ", tile.polygons,
                                  " polygons, more than ", params.maxPolys, "; it is left out");
                continue;
            }
            if (dtStatusSucceed(
                    d.mesh->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                tile.data.release();  // Detour owns it now
                ++nav->tiles_;
                nav->polygons_ += tile.polygons;
            }
        }
    }
    if (nav->tiles_ == 0) {
        Debug::LogWarning("navigation: nothing walkable among ", geometry.colliderCount(),
                          " static colliders");
        return nullptr;
    }
    d.query.reset(dtAllocNavMeshQuery());
    const int nodes = std::clamp(settings.maxSearchNodes, 64, 65000);
    if (!d.query || dtStatusFailed(d.query->init(d.mesh.get(), nodes))) {
        Debug::LogWarning("navigation: Detour refused the path search");
        return nullptr;
    }
    d.scratch.reserve(kMaxCorners);
    return nav;
}

bool NavMesh::FindPath(const Vector3& from, const Vector3& to,
                       std::vector<Vector3>& corners) const {
    corners.clear();
    Detour& d = *detour_;
    const float extents[3] = {settings_.snapDistance, settings_.agentHeight,
                              settings_.snapDistance};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (!d.Snap(from, extents, startRef, start) || !d.Snap(to, extents, endRef, end)) {
        return false;
    }
    int count = 0;
    const dtStatus found = d.query->findPath(startRef, endRef, start, end, &d.filter,
                                             d.polygons.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(found) || count == 0) return false;
    // Short of the goal the path ends at the point of its last polygon nearest the goal.
    float goal[3] = {end[0], end[1], end[2]};
    if (d.polygons[static_cast<size_t>(count - 1)] != endRef) {
        if (dtStatusFailed(d.query->closestPointOnPoly(d.polygons[static_cast<size_t>(count - 1)],
                                                       end, goal, nullptr))) {
            return false;
        }
    }
    int cornerCount = 0;
    if (dtStatusFailed(d.query->findStraightPath(start, goal, d.polygons.data(), count,
                                                 d.corners.data(), nullptr, d.cornerPolygons.data(),
                                                 &cornerCount, kMaxCorners)) ||
        cornerCount == 0) {
        return false;
    }
    // Detour places corners on polygon edges by the polygon's own vertices, which on a slope
    // can sit far off the ground (an edge along a tile's border spans the whole tile): the
    // ground's height under each corner comes from its polygon's detail instead, and the end is
    // the snapped goal itself.
    for (int i = 0; i < cornerCount; ++i) {
        float* c = &d.corners[static_cast<size_t>(3 * i)];
        float h = 0;
        const dtPolyRef ref = d.cornerPolygons[static_cast<size_t>(i)];
        if (ref != 0 && dtStatusSucceed(d.query->getPolyHeight(ref, c, &h))) c[1] = h;
        corners.emplace_back(c[0], c[1], c[2]);
    }
    corners.back() = Vector3(goal[0], goal[1], goal[2]);
    return true;
}

bool NavMesh::Reachable(const Vector3& from, const Vector3& to, float tolerance) const {
    std::vector<Vector3>& corners = detour_->scratch;
    if (!FindPath(from, to, corners)) return false;
    return glm::length(corners.back() - to) <= tolerance;
}

bool NavMesh::NearestPoint(const Vector3& p, Vector3& onMesh, float searchRadius) const {
    const float r = std::max(searchRadius, 0.0f);
    const float extents[3] = {r, r, r};
    dtPolyRef ref = 0;
    float out[3];
    if (!detour_->Snap(p, extents, ref, out)) return false;
    onMesh = Vector3(out[0], out[1], out[2]);
    return true;
}

}  // namespace sawari
