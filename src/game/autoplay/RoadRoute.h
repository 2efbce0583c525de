#pragma once
// The way from one place to another along the world's roads: every road's curve as a chain of
// points, joined where roads meet, searched for the shortest run between the road points
// nearest the two places. The ends leave the road for the last metres.
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

class Scene;

class RoadRoute {
public:
    // Reads the curves of the scene's roads.
    explicit RoadRoute(const Scene& scene);
    // For tests: roads given as their points.
    explicit RoadRoute(std::vector<std::vector<Vector3>> roads);

    // From `from` to `to`: the road part between the nearest road points, with both ends
    // attached and the corners where roads meet rounded. With no road, or when the road does
    // not pay (the straight line is shorter than reaching it), the straight way.
    std::vector<Vector3> Find(const Vector3& from, const Vector3& to) const;

    size_t nodeCount() const { return nodes_.size(); }

private:
    void Build(const std::vector<std::vector<Vector3>>& roads);
    int Nearest(const Vector3& p) const;

    struct Edge {
        int to;
        float length;
    };
    std::vector<Vector3> nodes_;
    std::vector<std::vector<Edge>> edges_;
};

// Corners cut twice (Chaikin), the ends kept, so a path joined from pieces can be driven.
std::vector<Vector3> RoundCorners(const std::vector<Vector3>& path, int passes = 2);

}  // namespace sawari
