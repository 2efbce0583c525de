/*
 * Walks the centre line of the Road on the same object and merges roadside props, poles and wires
 * into one mesh in world space. Start first turns the `props` list into known kinds, then gathers
 * the other roads' lines as lanes to keep clear, then steps along the line, placing a prop or pole
 * when the distance covered reaches the next mark. Append models a kind from scaled unit boxes and
 * rods. Random offsets come from a generator seeded by `seed`, so the same seed, fields and roads
 * give the same street.
 */
#include "game/world/StreetProps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "game/world/Road.h"
#include "game/world/SeededDraw.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
// Built once on first use and shared; the unit size means the scale in the placing matrix is the
// size in metres.
const Mesh& Cube() {
    static const std::shared_ptr<Mesh> m = Meshes::Box({1, 1, 1});
    return *m;
}
// Radius 0.5 and height 1, so its scale reads as diameter, height, diameter.
const Mesh& Rod() {
    static const std::shared_ptr<Mesh> m = Meshes::Cylinder(0.5f, 1, 8);
    return *m;
}

// A box from its centre and size, in the prop's frame.
void Box(MeshBuilder& out, const Matrix4x4& place, const Vector3& at, const Vector3& size,
         const Color& c, const Quaternion& q = Quat::identity) {
    out.Append(Cube(), place * TRS(at, q, size), c);
}
// A wheel: a short rod on its side, across x.
void Wheel(MeshBuilder& out, const Matrix4x4& place, const Vector3& at, float radius, float width,
           const Color& c) {
    // The quarter turn about z lays the rod's length along x, so the y scale is the wheel's width.
    out.Append(Rod(), place * TRS(at, Quat::Euler({0, 0, 90}), {radius * 2, width, radius * 2}), c);
}

// Distance on the ground from `p` to the segment ab.
float FlatDistance(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
    const float len2 = glm::dot(ab, ab);
    // Clamping measures past the ends to the nearer end point; a segment with no length counts as
    // the point a.
    const float t = len2 > 1e-8f ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(ap - ab * t);
}

struct Lane {
    std::vector<Vector3> line;
    float reach;  // m from its middle kept clear
};

// Heights are ignored, so a road passing above or below blocks a spot too. A lane of fewer than
// two points blocks nothing.
bool OnALane(const std::vector<Lane>& lanes, const Vector3& at) {
    for (const Lane& lane : lanes) {
        for (size_t i = 1; i < lane.line.size(); ++i) {
            if (FlatDistance(at, lane.line[i - 1], lane.line[i]) < lane.reach) return true;
        }
    }
    return false;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
}  // namespace

// Adds one prop with `place` as its frame, y = 0 being the ground. Returns false, with nothing
// added, for a kind it does not know; Start relies on this to check names before it places them.
bool StreetProps::Append(MeshBuilder& out, std::string_view kind, const Matrix4x4& place) {
    const Color wood{0.5f, 0.34f, 0.2f, 1}, iron{0.18f, 0.19f, 0.2f, 1};
    const Color green{0.16f, 0.42f, 0.3f, 1}, tyre{0.06f, 0.06f, 0.06f, 1};
    if (kind == "bench") {
        // Slats on two iron legs, the back toward the houses (+x).
        Box(out, place, {0, 0.45f, 0}, {0.45f, 0.06f, 1.8f}, wood);
        Box(out, place, {0.22f, 0.75f, 0}, {0.06f, 0.4f, 1.8f}, wood);
        for (float z : {-0.75f, 0.75f})
            Box(out, place, {0.05f, 0.22f, z}, {0.5f, 0.44f, 0.06f}, iron);
        return true;
    }
    if (kind == "bin") {
        out.Append(Rod(), place * TRS({0, 0.45f, 0}, Quat::identity, {0.5f, 0.9f, 0.5f}), green);
        out.Append(Rod(), place * TRS({0, 0.92f, 0}, Quat::identity, {0.56f, 0.06f, 0.56f}),
                   Color(0.1f, 0.25f, 0.18f, 1));
        return true;
    }
    if (kind == "bicycle") {
        // Along z, on its stand.
        const Color frame{0.7f, 0.12f, 0.1f, 1};
        for (float z : {-0.55f, 0.55f}) Wheel(out, place, {0, 0.33f, z}, 0.33f, 0.04f, tyre);
        Box(out, place, {0, 0.55f, 0}, {0.04f, 0.04f, 1.0f}, frame, Quat::Euler({-12, 0, 0}));
        Box(out, place, {0, 0.62f, -0.2f}, {0.04f, 0.5f, 0.04f}, frame);
        Box(out, place, {0, 0.9f, -0.25f}, {0.12f, 0.05f, 0.24f}, iron);
        Box(out, place, {0, 0.95f, 0.5f}, {0.5f, 0.03f, 0.03f}, iron);
        Box(out, place, {0, 0.72f, 0.48f}, {0.04f, 0.45f, 0.04f}, frame);
        return true;
    }
    if (kind == "cart") {
        // A vegetable seller's handcart: a tray on two wheels with its shafts.
        Box(out, place, {0, 0.8f, 0}, {1.1f, 0.1f, 1.9f}, wood);
        Box(out, place, {0, 0.9f, 0}, {1.0f, 0.12f, 1.8f}, Color(0.75f, 0.45f, 0.15f, 1));
        // The centres sit one radius up, so the rims touch the ground.
        for (float x : {-0.6f, 0.6f}) Wheel(out, place, {x, 0.38f, 0.1f}, 0.38f, 0.06f, wood);
        for (float x : {-0.35f, 0.35f})
            Box(out, place, {x, 0.7f, -1.3f}, {0.05f, 0.05f, 0.9f}, wood);
        for (float z : {-0.6f, 0.0f, 0.6f}) {
            Box(out, place, {0.2f, 1.02f, z}, {0.35f, 0.12f, 0.35f}, Color(0.85f, 0.2f, 0.1f, 1));
        }
        return true;
    }
    if (kind == "fence") {
        // Three metres of posts and two rails.
        for (float z : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            Box(out, place, {0, 0.5f, z}, {0.08f, 1.0f, 0.08f}, wood);
        }
        for (float y : {0.35f, 0.8f}) Box(out, place, {0, y, 0}, {0.04f, 0.08f, 3.0f}, wood);
        return true;
    }
    return false;
}

void StreetProps::Start() {
    const Road* road = gameObject().GetComponent<Road>();
    if (!road) {
        Debug::LogErrorOnce(this,
                            Debug::Concat("StreetProps '", name(), "': no Road on the object"));
        return;
    }
    std::vector<std::string_view> kinds;
    // The bound includes the end so the last name is read, and a missing comma counts as the end.
    // "bench, bin" is cut at 5 and 10, leaving at = 11, which stops the loop.
    for (size_t at = 0; at <= props.size();) {
        const size_t comma = std::min(props.find(',', at), props.size());
        const std::string_view kind = Trim(std::string_view(props).substr(at, comma - at));
        at = comma + 1;
        if (kind.empty()) continue;
        MeshBuilder probe;
        // A trial build into a throwaway mesh: an unknown name is logged and dropped, and the
        // others still go in.
        if (!Append(probe, kind, Matrix4x4(1))) {
            Debug::LogErrorOnce(this,
                                Debug::Concat("StreetProps '", name(), "': no prop '", kind, "'"));
            continue;
        }
        // A view into `props`, which must stay unchanged while the list is in use.
        kinds.push_back(kind);
    }
    const std::vector<Vector3> line = road->Polyline();
    if (line.size() < 2) return;
    std::vector<Lane> lanes;
    for (Road* other : scene().FindObjectsOfType<Road>(true)) {
        // This road is left out, or its own reach could rule out the verge being furnished.
        if (other == road) continue;
        lanes.push_back({other->Polyline(), other->width * 0.5f + clearOfRoads});
    }
    MeshBuilder out;
    SeededDraw draw{static_cast<uint32_t>(seed) * 2654435761u + 5};
    const Color pole{0.55f, 0.53f, 0.5f, 1}, wire{0.08f, 0.08f, 0.08f, 1};
    float along = 0, nextProp = keepClear + spacing * 0.5f, nextPole = keepClear;
    size_t kind = 0;
    Vector3 lastTop(0);
    bool havePole = false;
    for (size_t i = 1; i < line.size(); ++i) {
        Vector3 dir = line[i] - line[i - 1];
        dir.y = 0;
        const float step = glm::length(dir);
        if (step < 1e-4f) continue;
        dir /= step;
        const Vector3 right(dir.z, 0, -dir.x);
        const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
        along += step;
        const float total = along;
        if (stopAt > 0 && total > stopAt) break;
        if (!kinds.empty() && total >= nextProp) {
            // Moves on even when a lane blocks the spot, so that prop is left out rather than
            // pushed along. A line point yields at most one prop, so the road's own step limits
            // how close they stand.
            nextProp += spacing;
            const float side = (kind % 2 == 0) ? 1.0f : -1.0f;
            // Both draws happen before the lane test, so a blocked spot uses up its share and the
            // later props keep their offsets.
            const Vector3 at = line[i] + right * (side * (offset + draw.Next() * 0.6f));
            // Facing the road from either side, a little askew.
            const float turn = yaw + (side > 0 ? 180.0f : 0.0f) + (draw.Next() - 0.5f) * 16;
            if (!OnALane(lanes, at)) {
                Append(out, kinds[kind % kinds.size()],
                       TRS(at, Quat::Euler({0, turn + 90, 0}), Vec3::one));
                // Counts placed props only, so sides keep alternating past a gap: three kinds go
                // right, left, right, then the first goes left.
                ++kind;
            }
        }
        if (poleSpacing > 0 && total >= nextPole && !OnALane(lanes, line[i] - right * poleOffset)) {
            // Moved only when a pole goes up: one blocked by a lane is tried again at the next
            // point.
            nextPole += poleSpacing;
            const Vector3 foot = line[i] - right * poleOffset;
            const Matrix4x4 place = TRS(foot, Quat::Euler({0, yaw, 0}), Vec3::one);
            out.Append(Rod(), place * TRS({0, 4, 0}, Quat::identity, {0.22f, 8, 0.22f}), pole);
            out.Append(Cube(), place * TRS({0, 7.6f, 0}, Quat::identity, {1.6f, 0.1f, 0.1f}), pole);
            const Vector3 top = foot + Vector3(0, 7.55f, 0);
            if (havePole) {
                // Three wires sagging a little between this pole and the last.
                for (float across : {-0.7f, 0.0f, 0.7f}) {
                    const Vector3 a = lastTop + right * across, b = top + right * across;
                    const Vector3 mid = (a + b) * 0.5f - Vector3(0, 0.35f, 0);
                    // Two straight pieces through the lowered midpoint make the sag; each is a
                    // unit cube stretched along z and turned to lie from p to q.
                    for (const auto& [p, q] : {std::pair{a, mid}, std::pair{mid, b}}) {
                        const Vector3 d = q - p;
                        const float length = glm::length(d);
                        if (length < 1e-3f) continue;
                        out.Append(
                            Cube(),
                            TRS((p + q) * 0.5f, Quat::FromToRotation(Vec3::forward, d / length),
                                {0.03f, 0.03f, length}),
                            wire);
                    }
                }
            }
            // Kept across gaps, so wires span a junction where no pole could stand.
            lastTop = top;
            havePole = true;
        }
    }
    if (out.empty()) return;
    // The furniture is a scene object of its own, in world space: a child of the road would
    // count as one of its control points.
    GameObject& furniture = scene().CreateObject("Street props");
    furniture.AddComponent<MeshFilter>(out.Build());
    MeshRenderer& r = furniture.AddComponent<MeshRenderer>();
    r.material.vertexColors = true;
    r.castShadows = false;
}

void StreetProps::RegisterFields(ComponentRegistry& r) {
    // No ranges are given here, so Start has to cope with odd values: a `poleSpacing` of zero or
    // less puts up no poles, and a `stopAt` of zero or less sets no end.
    r.Register<StreetProps>("StreetProps")
        .Field("seed", &StreetProps::seed)
        .Field("props", &StreetProps::props)
        .Field("spacing", &StreetProps::spacing, "m")
        .Field("offset", &StreetProps::offset, "m")
        .Field("poleSpacing", &StreetProps::poleSpacing, "m")
        .Field("poleOffset", &StreetProps::poleOffset, "m")
        .Field("keepClear", &StreetProps::keepClear, "m")
        .Field("stopAt", &StreetProps::stopAt, "m")
        .Field("clearOfRoads", &StreetProps::clearOfRoads, "m");
}

}  // namespace sawari
