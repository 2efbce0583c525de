#pragma once
// Where a walking agent can go: a navigation mesh cut from the static colliders of a scene, and
// the path queries on it. A snapshot: build it again when the static world changes.
#include <cstdint>
#include <memory>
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

    // Corners of the straight path from `from` to `to` (both snapped onto the mesh), ending at
    // the reachable point nearest `to`. False when either end is off the mesh or no path exists.
    // `corners` is cleared first and keeps its capacity.
    bool FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;
    // A path from `from` ends within `tolerance` metres of `to`.
    bool Reachable(const Vector3& from, const Vector3& to, float tolerance = 1.0f) const;
    // The point of the mesh nearest `p` within a box of ±searchRadius metres around it.
    bool NearestPoint(const Vector3& p, Vector3& onMesh, float searchRadius = 4.0f) const;

    const NavMeshSettings& settings() const { return settings_; }
    int tileCount() const { return tiles_; }
    int polygonCount() const { return polygons_; }

private:
    struct Detour;
    // Only Build makes one.
    struct Key {};

public:
    explicit NavMesh(Key);

private:
    NavMeshSettings settings_;
    std::unique_ptr<Detour> detour_;
    int tiles_ = 0;
    int polygons_ = 0;
};

}  // namespace sawari
