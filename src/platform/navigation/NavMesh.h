#pragma once
// Where a walking agent can go: a navigation mesh cut from the static colliders of a scene, and
// the path queries on it. A snapshot: build it again when the static world changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/navigation/NavMeshSettings.h"

namespace sawari {

class Scene;

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // From the colliders of the scene (boxes, spheres, capsules, mesh colliders, height fields),
    // static ones only (bodies that move are not obstacles). Null + one log line when nothing can
    // be built.
    static std::unique_ptr<NavMesh> Build(Scene& scene, const NavMeshSettings& settings = {});
    // The same mesh, read from a file baked into `folder` from the same triangles and settings
    // when there is one (a file per world state, named by their fingerprint); otherwise built,
    // and baked there too when `bake` is set.
    static std::unique_ptr<NavMesh> BuildOrLoad(Scene& scene, const std::string& folder, bool bake,
                                                const NavMeshSettings& settings = {});
    // Writes the mesh's tiles under `fingerprint`; false when the file cannot be written.
    bool Save(const std::string& path, uint64_t fingerprint) const;
    // A mesh saved under `fingerprint`; null when the file is missing, damaged or other.
    static std::unique_ptr<NavMesh> Load(const std::string& path, uint64_t fingerprint,
                                         const NavMeshSettings& settings = {});
    // What a mesh of `scene` with `settings` is baked under.
    static uint64_t Fingerprint(Scene& scene, const NavMeshSettings& settings = {});
    // The same tiles byte for byte.
    bool SameTiles(const NavMesh& other) const;
    // Read from a baked file rather than built.
    bool loaded() const { return loaded_; }

    // Corners of the straight path from `from` to `to` (both snapped onto the mesh), ending at
    // the reachable point nearest `to`. False when either end is off the mesh or no path exists.
    // `corners` is cleared first and keeps its capacity.
    bool FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;
    // A path from `from` ends within `tolerance` metres of `to` across and within agentHeight of
    // it up or down: a walker standing there can reach it (a volume's middle, not a roof).
    bool Reachable(const Vector3& from, const Vector3& to, float tolerance = 1.0f) const;
    // The point of the mesh nearest `p` within a box of ±searchRadius metres around it.
    bool NearestPoint(const Vector3& p, Vector3& onMesh, float searchRadius = 4.0f) const;

    const NavMeshSettings& settings() const { return settings_; }
    int tileCount() const { return tiles_; }
    int polygonCount() const { return polygons_; }

private:
    struct Detour;
    struct Key {};

public:
    // Only Build can make one: Key is private.
    explicit NavMesh(Key);

private:
    NavMeshSettings settings_;
    std::unique_ptr<Detour> detour_;
    int tiles_ = 0;
    int polygons_ = 0;
    bool loaded_ = false;

    static std::unique_ptr<NavMesh> BuildFrom(class NavMeshGeometry& geometry,
                                              const NavMeshSettings& settings);
    // The mesh with its query, once its tiles are in.
    bool Finish();
};

}  // namespace sawari
