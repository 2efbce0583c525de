/*
 * Turns a scene's collider triangles into a tiled Detour mesh and answers path questions on it.
 * Building runs from gathered geometry through one tile at a time into the Detour mesh; loading
 * fills the same mesh from a baked file, found by a hash of the triangles and the settings that
 * shape tiles. Both routes must end in Finish, which makes the query object that the path methods
 * need. Those methods are const yet write to buffers and search state shared by the whole mesh, so
 * two queries on one mesh must not run at the same time.
 */
#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <recastnavigation/DetourAlloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshTileBuilder.h"

namespace sawari {

namespace {

// Detour's objects come from its own allocator, so they must go back through its free functions; a
// plain delete would mismatch.
struct FreeNavMesh {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct FreeQuery {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// Longest corridor and corner list a query keeps; a longer path ends where the corridor does.
constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxCorners = 1024;

// Smallest power of two not below v: 5 gives 8, 8 stays 8, and anything up to 1 gives 1. v must
// not exceed 2^30, the largest power an int holds.
int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Bits needed to number v things, rounded up: 8 gives 3, and so does 5.
int Log2(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

}  // namespace

// Everything Detour: the mesh, one query object and the buffers every query reuses, so a query
// allocates nothing.
struct NavMesh::Detour {
    Detour() {
        // Detour walks a polygon when it shares at least one flag with the include set and none
        // with the exclude set, so any nonzero flag passes here and a polygon with no flags is
        // closed.
        filter.setIncludeFlags(0xffff);
        filter.setExcludeFlags(0);
    }
    // Declared before the query, which keeps a raw pointer to it: members are destroyed in reverse
    // order, so the query goes first.
    std::unique_ptr<dtNavMesh, FreeNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    dtQueryFilter filter;
    std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(kMaxPathPolygons);
    std::vector<float> corners = std::vector<float>(3 * kMaxCorners);
    // For each corner, the polygon the path enters there; FindPath needs it to look up the ground
    // height.
    std::vector<dtPolyRef> cornerPolygons = std::vector<dtPolyRef>(kMaxCorners);
    // Corner list for Reachable, which looks only at the last corner and so needs no vector from
    // its caller.
    std::vector<Vector3> scratch = std::vector<Vector3>();

    // Detour picks among the polygons whose bounds touch the box, so its nearest point may lie
    // outside the box (a polygon beside a closed room spans over it): such a point is refused.
    bool Snap(const Vector3& p, const float extents[3], dtPolyRef& ref, float out[3]) {
        ref = 0;
        const float at[3] = {p.x, p.y, p.z};
        // An empty box is no failure to Detour: it reports success with a zero reference, so both
        // are tested.
        if (dtStatusFailed(query->findNearestPoly(at, extents, &filter, &ref, out)) || ref == 0) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            // The extents are half sizes, tested per axis: with 2 on X, a point 2.5 to the side is
            // refused even if Y and Z fit.
            if (std::fabs(out[i] - at[i]) > extents[i]) return false;
        }
        return true;
    }
};

NavMesh::NavMesh(Key) {}
// Must stand here, after Detour is defined, because the unique_ptr can only destroy a complete
// type.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(Scene& scene, const NavMeshSettings& settings) {
    // Written as negated comparisons so that NaN is refused too: NaN > 0 is false. A radius of
    // zero is allowed.
    if (!(settings.cellSize > 0) || !(settings.cellHeight > 0) || !(settings.tileSize > 0) ||
        !(settings.agentHeight > 0) || !(settings.agentRadius >= 0)) {
        Debug::LogWarning("navigation: cell sizes, tile size and agent height must be positive");
        return nullptr;
    }
    NavMeshGeometry geometry;
    geometry.Gather(scene, settings.layerMask);
    return BuildFrom(geometry, settings);
}

// Expects geometry that has been gathered but not necessarily split, since the split depends on
// the settings. A tile that fails is logged and skipped; null comes back only when the whole mesh
// cannot be made.
std::unique_ptr<NavMesh> NavMesh::BuildFrom(NavMeshGeometry& geometry,
                                            const NavMeshSettings& settings) {
    if (geometry.empty()) {
        Debug::LogWarning("navigation: no static collider to build a mesh from");
        return nullptr;
    }
    NavMeshTileBuilder builder(geometry, settings);
    // The builder comes first because it supplies the tile and border sizes; the split must come
    // before tilesX and tilesZ are read below.
    geometry.SplitIntoTiles(builder.tileWorldSize(), builder.borderWorldSize());

    auto nav = std::make_unique<NavMesh>(Key{});
    nav->settings_ = settings;
    nav->detour_ = std::make_unique<Detour>();
    Detour& d = *nav->detour_;

    // 32-bit polygon references: 22 bits share out between tiles and polygons per tile.
    const int tiles = geometry.tilesX() * geometry.tilesZ();
    // With 100 tiles this rounds up to 128, so 7 bits number tiles and 15 are left for 32768
    // polygons in each. At the cap of 14 there is room for 16384 tiles of 256 polygons. The other
    // 10 bits are the least Detour accepts for the salt that tells a stale reference from a live
    // one.
    const int tileBits = std::min(Log2(NextPowerOfTwo(tiles)), 14);
    // True only once the cap has cut the bits short: 130 by 130 tiles is 16900, over 16384.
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
    // Detour's tile height runs along Z, not up, so square tiles use the same size twice.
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
            if (tile.failure) {
                Debug::LogWarning("navigation: tile (", x, ", ", z, ") failed at ", tile.failure,
                                  "; it is left out");
            }
            // A tile without data, failed or just empty, leaves a hole while its neighbours are
            // still added.
            if (!tile.data) continue;
            // Polygon numbers past this limit would not fit the bits reserved for them in a
            // reference.
            if (tile.polygons > params.maxPolys) {
                Debug::LogWarning("navigation: tile (", x, ", ", z, ") has ", tile.polygons,
                                  " polygons, more than ", params.maxPolys, "; it is left out");
                continue;
            }
            // The flag makes Detour free the bytes along with the mesh, so ownership is given up
            // only after success. If the tile is refused, the local tile still owns them and frees
            // them at the end of this pass.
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
    if (!nav->Finish()) return nullptr;
    return nav;
}

// Last step of both building and loading: the mesh must already be initialised, as the query is
// bound to it here.
bool NavMesh::Finish() {
    Detour& d = *detour_;
    d.query.reset(dtAllocNavMeshQuery());
    // Detour numbers search nodes in 16 bits and keeps the top value for "none", so the upper
    // bound stays below 65535. A search that runs out of nodes yields a partial path, not an
    // error.
    const int nodes = std::clamp(settings_.maxSearchNodes, 64, 65000);
    if (!d.query || dtStatusFailed(d.query->init(d.mesh.get(), nodes))) {
        Debug::LogWarning("navigation: Detour refused the path search");
        return false;
    }
    // FindPath writes at most this many corners, so Reachable never has to grow the vector.
    d.scratch.reserve(kMaxCorners);
    return true;
}

namespace {

// A baked file: this header, Detour's layout, then each tile as its size and its bytes.
struct BakeHeader {
    // Written and read as raw memory: four 4-byte fields and one of 8 make 24 bytes with no
    // padding between them. Changing a field changes the format.
    char magic[4] = {'S', 'W', 'N', 'M'};
    uint32_t format = 1;
    uint32_t detourVersion = DT_NAVMESH_VERSION;
    // Tiles actually stored, not the slots the mesh has room for; Load reads exactly this many.
    uint32_t tiles = 0;
    uint64_t fingerprint = 0;
};

// Folds in one byte at a time by xor and multiply, so order matters. Passing one result in as the
// next h chains several blocks into one hash.
uint64_t Mix(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ULL;
    }
    return h;
}

// Continues from h, the hash of the geometry. Floats are hashed by their bits, so even a tiny
// change in a setting leads to another file, and so does adding or reordering values here.
uint64_t SettingsFingerprint(uint64_t h, const NavMeshSettings& s) {
    // Only what shapes the tiles; the query settings may change freely.
    const float values[] = {s.cellSize,      s.cellHeight,    s.agentHeight, s.agentRadius,
                            s.agentMaxClimb, s.agentMaxSlope, s.tileSize,    s.minWalkableHeight};
    h = Mix(h, values, sizeof values);
    return Mix(h, &s.layerMask, sizeof s.layerMask);
}

std::string BakePath(const std::string& folder, uint64_t fingerprint) {
    // 16 hex digits, 8 characters of extension and the terminator take 25 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh",
                  static_cast<unsigned long long>(fingerprint));
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

uint64_t NavMesh::Fingerprint(Scene& scene, const NavMeshSettings& settings) {
    NavMeshGeometry geometry;
    geometry.Gather(scene, settings.layerMask);
    return SettingsFingerprint(geometry.Fingerprint(), settings);
}

std::unique_ptr<NavMesh> NavMesh::BuildOrLoad(Scene& scene, const std::string& folder, bool bake,
                                              const NavMeshSettings& settings) {
    NavMeshGeometry geometry;
    geometry.Gather(scene, settings.layerMask);
    // The hash covers only what Gather collected, so it can be taken before BuildFrom splits the
    // geometry into tiles. It must be computed the same way as in Fingerprint, or files saved
    // under that value would not be found.
    const uint64_t fingerprint = SettingsFingerprint(geometry.Fingerprint(), settings);
    const std::string path = BakePath(folder, fingerprint);
    // A file that is absent or does not match is no error: the mesh is built afresh, and with bake
    // set the file is replaced.
    if (auto baked = Load(path, fingerprint, settings)) return baked;
    auto nav = BuildFrom(geometry, settings);
    if (nav && bake) {
        std::error_code ec;
        // This overload reports through ec instead of throwing. A folder that could not be made
        // shows up as a failed Save, and the mesh is returned all the same.
        std::filesystem::create_directories(folder, ec);
        if (!nav->Save(path, fingerprint)) Debug::LogWarning("navigation: cannot bake ", path);
    }
    return nav;
}

bool NavMesh::Save(const std::string& path, uint64_t fingerprint) const {
    const dtNavMesh& mesh = *detour_->mesh;
    BakeHeader header;
    header.fingerprint = fingerprint;
    // Empty slots have no header. They are counted ahead because the total goes into the file
    // before the tiles.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* t = mesh.getTile(i); t && t->header) ++header.tiles;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(mesh.getParams()), sizeof(dtNavMeshParams));
    // In Detour's own order, so a loaded mesh hands out the same polygon references.
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* t = mesh.getTile(i);
        if (!t || !t->header) continue;
        const int32_t size = t->dataSize;
        out.write(reinterpret_cast<const char*>(&size), sizeof size);
        out.write(reinterpret_cast<const char*>(t->data), size);
    }
    // A failed open or write leaves the stream in a failed state, so one test here answers for the
    // steps above.
    return static_cast<bool>(out);
}

std::unique_ptr<NavMesh> NavMesh::Load(const std::string& path, uint64_t fingerprint,
                                       const NavMeshSettings& settings) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    // A default header carries the current magic, format and Detour version, to compare the file's
    // against.
    BakeHeader header, expected;
    dtNavMeshParams params{};
    // The conditions run left to right, so the layout is read only after the header has been
    // accepted.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.magic, expected.magic, 4) != 0 || header.format != expected.format ||
        header.detourVersion != expected.detourVersion || header.fingerprint != fingerprint ||
        !in.read(reinterpret_cast<char*>(&params), sizeof params)) {
        return nullptr;
    }
    auto nav = std::make_unique<NavMesh>(Key{});
    // The file holds no settings: snap distance and other query values come from the caller and
    // may differ from those in use when it was baked.
    nav->settings_ = settings;
    nav->loaded_ = true;
    nav->detour_ = std::make_unique<Detour>();
    Detour& d = *nav->detour_;
    d.mesh.reset(dtAllocNavMesh());
    if (!d.mesh || dtStatusFailed(d.mesh->init(&params))) return nullptr;
    for (uint32_t i = 0; i < header.tiles; ++i) {
        int32_t size = 0;
        // The size is signed, so zero and negative values are turned away before they reach the
        // allocator.
        if (!in.read(reinterpret_cast<char*>(&size), sizeof size) || size <= 0) return nullptr;
        NavTileData tile;
        // Detour will release this block with its own free, so it must come from dtAlloc.
        tile.data.reset(static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)));
        if (!tile.data || !in.read(reinterpret_cast<char*>(tile.data.get()), size)) return nullptr;
        if (dtStatusFailed(d.mesh->addTile(tile.data.get(), size, DT_TILE_FREE_DATA, 0, nullptr)))
            return nullptr;
        // Tile data begins with its header. Releasing only drops ownership; the bytes stay valid
        // inside the mesh, so the polygon count can still be read.
        const auto* tileHeader = reinterpret_cast<const dtMeshHeader*>(tile.data.release());
        ++nav->tiles_;
        nav->polygons_ += tileHeader->polyCount;
    }
    if (nav->tiles_ == 0 || !nav->Finish()) return nullptr;
    return nav;
}

// Compares slot by slot, so equal tiles held in different slots count as different.
bool NavMesh::SameTiles(const NavMesh& other) const {
    const dtNavMesh& a = *detour_->mesh;
    const dtNavMesh& b = *other.detour_->mesh;
    if (a.getMaxTiles() != b.getMaxTiles() ||
        std::memcmp(a.getParams(), b.getParams(), sizeof(dtNavMeshParams)) != 0) {
        return false;
    }
    for (int i = 0; i < a.getMaxTiles(); ++i) {
        const dtMeshTile* ta = a.getTile(i);
        const dtMeshTile* tb = b.getTile(i);
        const bool ha = ta && ta->header, hb = tb && tb->header;
        if (ha != hb) return false;
        if (!ha) continue;
        if (ta->dataSize != tb->dataSize) return false;
        if (std::memcmp(ta->data, tb->data, static_cast<size_t>(ta->dataSize)) != 0) return false;
    }
    return true;
}

// Works in stages: snap both ends to polygons, search for a chain of polygons between them, pull a
// straight line through that chain, then correct the heights. A partial chain still counts as a
// path, so true does not mean the goal was reached; Reachable makes that check.
bool NavMesh::FindPath(const Vector3& from, const Vector3& to,
                       std::vector<Vector3>& corners) const {
    corners.clear();
    Detour& d = *detour_;
    // Half sizes of the search box: snapDistance to the sides, one agent height up and down.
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
    // When the goal cannot be reached Detour still succeeds, with a chain to the polygon it found
    // closest; only the last polygon tells the two cases apart.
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
        // Detour gives the end of the path a zero reference, so it is skipped here and set from
        // the goal after the loop. If the height lookup fails, the corner keeps the height it had.
        const dtPolyRef ref = d.cornerPolygons[static_cast<size_t>(i)];
        if (ref != 0 && dtStatusSucceed(d.query->getPolyHeight(ref, c, &h))) c[1] = h;
        corners.emplace_back(c[0], c[1], c[2]);
    }
    // Cannot be empty here, since a corner count of zero returned above.
    corners.back() = Vector3(goal[0], goal[1], goal[2]);
    return true;
}

// Measures from the path's last corner to the raw target, not the snapped one. With tolerance 1
// and agentHeight 2, a target 0.6 off on X and Z and 1 above passes: about 0.85 across and 1 up.
bool NavMesh::Reachable(const Vector3& from, const Vector3& to, float tolerance) const {
    std::vector<Vector3>& corners = detour_->scratch;
    if (!FindPath(from, to, corners)) return false;
    const Vector3 gap = to - corners.back();
    return std::hypot(gap.x, gap.z) <= tolerance && std::fabs(gap.y) <= settings_.agentHeight;
}

bool NavMesh::NearestPoint(const Vector3& p, Vector3& onMesh, float searchRadius) const {
    // A negative radius becomes zero, leaving only points of the mesh at p itself. onMesh is left
    // untouched on failure.
    const float r = std::max(searchRadius, 0.0f);
    const float extents[3] = {r, r, r};
    dtPolyRef ref = 0;
    float out[3];
    if (!detour_->Snap(p, extents, ref, out)) return false;
    onMesh = Vector3(out[0], out[1], out[2]);
    return true;
}

}  // namespace sawari
