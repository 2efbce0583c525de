/*
 * Collects the triangles of static colliders into one vertex and index array and sorts them into a
 * grid of square tiles on the XZ plane. Gather comes first, since the split works from its
 * triangles and bounds; TileTriangles then reads the lists the split made. Gathering again does
 * not refresh those lists, so it must be followed by another split. The fingerprint depends on
 * gathered data alone.
 */
#include "platform/navigation/NavMeshGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderSurface.h"

namespace sawari {

void NavMeshGeometry::Gather(Scene& scene, uint32_t layerMask) {
    vertices_.clear();
    indices_.clear();
    solids_.clear();
    colliders_ = 0;
    for (Collider* c : scene.FindObjectsOfType<Collider>()) {
        const int layer = c->gameObject().layer();
        // The range test comes first because shifting a 32-bit mask by 32 or more, or by a
        // negative amount, is undefined.
        if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) continue;
        if (!ColliderSurface::IsStatic(*c)) continue;
        // Triangles are appended to the shared arrays; a collider that adds none is not counted.
        if (ColliderSurface::AppendTriangles(*c, vertices_, indices_) == 0) continue;
        ++colliders_;
        Solid solid;
        if (ColliderSurface::UprightBox(*c, solid.footprint, solid.bottom, solid.top)) {
            // The 2D bounds hold world X in x and world Z in y, starting from a real corner so
            // that the origin does not stretch them.
            solid.min = solid.max = Vector2(solid.footprint[0].x, solid.footprint[0].z);
            for (const Vector3& p : solid.footprint) {
                solid.min = glm::min(solid.min, Vector2(p.x, p.z));
                solid.max = glm::max(solid.max, Vector2(p.x, p.z));
            }
            solids_.push_back(solid);
        }
    }
    if (vertices_.empty()) {
        min_ = max_ = Vector3(0);
        return;
    }
    min_ = max_ = vertices_[0];
    for (const Vector3& v : vertices_) {
        min_ = glm::min(min_, v);
        max_ = glm::max(max_, v);
    }
}

void NavMeshGeometry::SplitIntoTiles(float tileSize, float border) {
    const Vector3 size = max_ - min_;
    // A width of 25 with tiles of 10 gives 3. A world with no extent on an axis still gets one
    // tile.
    tilesX_ = std::max(1, static_cast<int>(std::ceil(size.x / tileSize)));
    tilesZ_ = std::max(1, static_cast<int>(std::ceil(size.z / tileSize)));
    const size_t tiles = static_cast<size_t>(tilesX_) * tilesZ_;
    auto range = [&](float lo, float hi, int count, int& first, int& last) {
        // The border widens the span so a tile also lists triangles just outside it: with tiles of
        // 10 and a border of 1, a triangle from 10.5 to 12 lands in tiles 0 and 1. Clamping keeps
        // spans that pass the grid's edge inside it.
        first = std::clamp(static_cast<int>(std::floor((lo - border) / tileSize)), 0, count - 1);
        last = std::clamp(static_cast<int>(std::floor((hi + border) / tileSize)), 0, count - 1);
    };
    // Two passes, counting then filling, so the lists sit in one array.
    tileStart_.assign(tiles + 1, 0);
    tileTriangles_.clear();
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint32_t> fill;
        if (pass == 1) {
            // Counts sit one slot ahead, so a running sum makes them start offsets: counts 2, 0, 3
            // become 0, 2, 2, 5.
            for (size_t i = 0; i < tiles; ++i) tileStart_[i + 1] += tileStart_[i];
            tileTriangles_.resize(tileStart_[tiles]);
            // A copy serves as write cursors, leaving the start offsets intact for TileTriangles.
            fill.assign(tileStart_.begin(), tileStart_.end() - 1);
        }
        for (size_t t = 0; t < triangleCount(); ++t) {
            const Vector3& a = vertices_[indices_[3 * t]];
            const Vector3& b = vertices_[indices_[3 * t + 1]];
            const Vector3& c = vertices_[indices_[3 * t + 2]];
            const Vector3 lo = glm::min(a, glm::min(b, c)) - min_;
            const Vector3 hi = glm::max(a, glm::max(b, c)) - min_;
            int x0, x1, z0, z1;
            range(lo.x, hi.x, tilesX_, x0, x1);
            range(lo.z, hi.z, tilesZ_, z0, z1);
            for (int z = z0; z <= z1; ++z) {
                for (int x = x0; x <= x1; ++x) {
                    const size_t tile = static_cast<size_t>(z) * tilesX_ + x;
                    if (pass == 0) {
                        ++tileStart_[tile + 1];
                    } else {
                        tileTriangles_[fill[tile]++] = static_cast<uint32_t>(t);
                    }
                }
            }
        }
    }
}

// Gives three vertex indices per triangle, not triangle numbers. A tile outside the grid gives an
// empty list.
void NavMeshGeometry::TileTriangles(int x, int z, std::vector<int>& out) const {
    out.clear();
    if (x < 0 || z < 0 || x >= tilesX_ || z >= tilesZ_) return;
    const size_t tile = static_cast<size_t>(z) * tilesX_ + x;
    for (uint32_t i = tileStart_[tile]; i < tileStart_[tile + 1]; ++i) {
        const uint32_t t = tileTriangles_[i];
        for (int k = 0; k < 3; ++k) out.push_back(static_cast<int>(indices_[3 * t + k]));
    }
}

// Depends on the order of the data as well as its values, so the same colliders gathered in
// another order hash differently.
uint64_t NavMeshGeometry::Fingerprint() const {
    uint64_t h = 0xcbf29ce484222325ULL;
    auto mix = [&h](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 0x100000001b3ULL;
        }
    };
    mix(vertices_.data(), vertices_.size() * sizeof(Vector3));
    mix(indices_.data(), indices_.size() * sizeof(uint32_t));
    // Hashed field by field: min and max follow from the footprint and add nothing.
    for (const Solid& s : solids_) {
        mix(s.footprint.data(), sizeof(Vector3) * s.footprint.size());
        mix(&s.bottom, sizeof s.bottom);
        mix(&s.top, sizeof s.top);
    }
    return h;
}

}  // namespace sawari
