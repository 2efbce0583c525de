/*
 * Builds a graph from road points once, then answers each query with a shortest-path search over
 * it. Build turns points into nodes and links them along each road and across junctions. Find
 * snaps both places to their nearest nodes, runs Dijkstra between them, and either falls back to
 * the straight line or returns the node chain with its corners rounded.
 */
#include "game/autoplay/RoadRoute.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

#include "game/autoplay/FlatMath.h"
#include "game/world/Road.h"
#include "platform/core/Scene.h"

namespace sawari {

namespace {
// Points of two roads this close are one junction.
constexpr float kJoin = 6.0f;
}  // namespace

// The curves are read once, so a road changed later is not seen by this object.
RoadRoute::RoadRoute(const Scene& scene) {
    std::vector<std::vector<Vector3>> roads;
    for (Road* road : scene.FindObjectsOfType<Road>()) roads.push_back(road->Polyline());
    Build(roads);
}

RoadRoute::RoadRoute(std::vector<std::vector<Vector3>> roads) {
    Build(roads);
}

void RoadRoute::Build(const std::vector<std::vector<Vector3>>& roads) {
    std::vector<int> roadOf;
    for (size_t r = 0; r < roads.size(); ++r) {
        for (size_t i = 0; i < roads[r].size(); ++i) {
            nodes_.push_back(roads[r][i]);
            roadOf.push_back(static_cast<int>(r));
        }
    }
    edges_.assign(nodes_.size(), {});
    auto link = [&](int a, int b) {
        float d = FlatDistance(nodes_[static_cast<size_t>(a)], nodes_[static_cast<size_t>(b)]);
        edges_[static_cast<size_t>(a)].push_back({b, d});
        edges_[static_cast<size_t>(b)].push_back({a, d});
    };
    // Nodes lie road after road in one array; base is the index of the current road's first point,
    // so the last point of one road is never chained to the first of the next.
    int base = 0;
    for (const auto& road : roads) {
        for (size_t i = 1; i < road.size(); ++i)
            link(base + static_cast<int>(i) - 1, base + static_cast<int>(i));
        base += static_cast<int>(road.size());
    }
    for (size_t a = 0; a < nodes_.size(); ++a) {
        for (size_t b = a + 1; b < nodes_.size(); ++b) {
            // Pairs on the same road are left out, or closely spaced points would be linked past
            // their neighbours. Every pair of nodes is compared, so the cost grows with the square
            // of the point count.
            if (roadOf[a] != roadOf[b] && FlatDistance(nodes_[a], nodes_[b]) < kJoin) {
                link(static_cast<int>(a), static_cast<int>(b));
            }
        }
    }
}

int RoadRoute::Nearest(const Vector3& p) const {
    int best = -1;
    float bestDistance = Mathf::Infinity;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        float d = FlatDistance(nodes_[i], p);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::vector<Vector3> RoadRoute::Find(const Vector3& from, const Vector3& to) const {
    const int start = Nearest(from), goal = Nearest(to);
    // Nearest gives -1 when there are no nodes; a shared nearest node means there is no stretch of
    // road to follow.
    if (start < 0 || goal < 0 || start == goal) return {from, to};
    std::vector<float> cost(nodes_.size(), Mathf::Infinity);
    std::vector<int> previous(nodes_.size(), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    cost[static_cast<size_t>(start)] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [c, n] = open.top();
        open.pop();
        // A node is pushed again whenever its cost drops, so an entry dearer than the recorded
        // cost is outdated.
        if (c > cost[static_cast<size_t>(n)]) continue;
        if (n == goal) break;
        for (const Edge& e : edges_[static_cast<size_t>(n)]) {
            float next = c + e.length;
            if (next < cost[static_cast<size_t>(e.to)]) {
                cost[static_cast<size_t>(e.to)] = next;
                previous[static_cast<size_t>(e.to)] = n;
                open.push({next, e.to});
            }
        }
    }
    // Start and goal differ here, so a goal with no predecessor was never reached.
    if (previous[static_cast<size_t>(goal)] < 0) return {from, to};
    const float byRoad = FlatDistance(from, nodes_[static_cast<size_t>(start)]) +
                         cost[static_cast<size_t>(goal)] +
                         FlatDistance(nodes_[static_cast<size_t>(goal)], to);
    // The road length cancels out, leaving only the two legs to and from the road. With legs of 8
    // and 6 m and a straight line of 10 m, 13 < 14 picks the straight way.
    if (FlatDistance(from, to) * 1.3f < byRoad - cost[static_cast<size_t>(goal)]) return {from, to};
    std::vector<Vector3> way;
    // The start keeps -1 as its predecessor, which ends the walk back from the goal.
    for (int n = goal; n >= 0; n = previous[static_cast<size_t>(n)]) {
        way.push_back(nodes_[static_cast<size_t>(n)]);
    }
    std::reverse(way.begin(), way.end());
    way.insert(way.begin(), from);
    way.push_back(to);
    return RoundCorners(way);
}

std::vector<Vector3> RoundCorners(const std::vector<Vector3>& path, int passes) {
    std::vector<Vector3> p = path;
    // Each pass swaps the inner points for two per segment, at a quarter and three quarters, which
    // doubles the count: 3 points become 6, then 12. A two-point path has no corner and comes back
    // unchanged.
    for (int k = 0; k < passes && p.size() > 2; ++k) {
        std::vector<Vector3> q;
        q.reserve(p.size() * 2);
        q.push_back(p.front());
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            q.push_back(p[i] * 0.75f + p[i + 1] * 0.25f);
            q.push_back(p[i] * 0.25f + p[i + 1] * 0.75f);
        }
        q.push_back(p.back());
        p = std::move(q);
    }
    return p;
}

}  // namespace sawari
