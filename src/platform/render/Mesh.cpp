/*
 * Stores a mesh's vertex channels and triangle list, and builds primitive shapes. Each setter here
 * moves or copies one channel in and raises version_, so a change can be noticed by comparing
 * numbers; SetVertices also refits the bounds. Setters do not compare channel sizes, so channels
 * may disagree while a mesh is being filled, and IsValid checks the finished set. Sphere, Capsule
 * and Cylinder sweep a profile through Revolve, Box and Grid lay quads, and Plane stretches a
 * one-cell Grid.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshFaces.h"

namespace sawari {

void Mesh::SetVertices(std::vector<Vector3>&& v) {
    vertices_ = std::move(v);
    // This raises version_ as well, so the vertex setters need no increment of their own.
    RecalculateBounds();
}
// A copy grows the channel geometrically, so a mesh rebuilt a little larger each frame (skid
// marks) reallocates now and then rather than every time.
template <typename T>
static void CopyInto(std::vector<T>& channel, const std::vector<T>& value) {
    // With room for 100 elements, a copy of 101 reserves at least 200, and later copies up to that
    // size reuse the storage.
    if (value.size() > channel.capacity()) {
        channel.reserve(std::max(value.size(), 2 * channel.capacity()));
    }
    channel.assign(value.begin(), value.end());
}

void Mesh::SetVertices(const std::vector<Vector3>& v) {
    CopyInto(vertices_, v);
    RecalculateBounds();
}

// The other channels only bump the version.
template <typename T>
static void Assign(std::vector<T>& channel, std::vector<T>&& value, uint64_t& version) {
    channel = std::move(value);
    ++version;
}
template <typename T>
static void Assign(std::vector<T>& channel, const std::vector<T>& value, uint64_t& version) {
    CopyInto(channel, value);
    ++version;
}
void Mesh::SetNormals(std::vector<Vector3>&& n) {
    Assign(normals_, std::move(n), version_);
}
void Mesh::SetNormals(const std::vector<Vector3>& n) {
    Assign(normals_, n, version_);
}
void Mesh::SetTangents(std::vector<Vector4>&& t) {
    Assign(tangents_, std::move(t), version_);
}
void Mesh::SetTangents(const std::vector<Vector4>& t) {
    Assign(tangents_, t, version_);
}
void Mesh::SetColors(std::vector<Color>&& c) {
    Assign(colors_, std::move(c), version_);
}
void Mesh::SetColors(const std::vector<Color>& c) {
    Assign(colors_, c, version_);
}
void Mesh::SetUV(std::vector<Vector2>&& uv) {
    Assign(uv_, std::move(uv), version_);
}
void Mesh::SetUV(const std::vector<Vector2>& uv) {
    Assign(uv_, uv, version_);
}
void Mesh::SetTriangles(std::vector<int>&& indices) {
    Assign(triangles_, std::move(indices), version_);
}
void Mesh::SetTriangles(const std::vector<int>& indices) {
    Assign(triangles_, indices, version_);
}

void Mesh::SetBoneWeights(std::vector<BoneWeight>&& w) {
    Assign(boneWeights_, std::move(w), version_);
    CountJoints();
}
void Mesh::SetBoneWeights(const std::vector<BoneWeight>& w) {
    Assign(boneWeights_, w, version_);
    CountJoints();
}

// Finds one more than the highest joint index that carries weight, so weights on joints 0 and 5
// give 6, and no weights give 0. Slots of zero weight are passed over because their joint index
// has no effect. It must run after each change to boneWeights_, as both setters see to.
void Mesh::CountJoints() {
    jointsUsed_ = 0;
    for (const BoneWeight& b : boneWeights_) {
        for (int k = 0; k < 4; ++k) {
            if (b.weights[k] != 0) jointsUsed_ = std::max(jointsUsed_, b.joints[k] + 1);
        }
    }
}

// Clearing a vector keeps its capacity, so refilling the mesh through the copying setters can
// reuse the memory.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    boneWeights_.clear();
    bindPoses_.clear();
    jointsUsed_ = 0;
    bounds_ = {};
    ++version_;
}

void Mesh::RecalculateBounds() {
    // Raised before the early return, so emptying the mesh counts as a change too.
    ++version_;
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, not from zero, which would stretch the box to the origin.
    // Vertices from x = 1 to x = 5 give a centre of 3 and an extent of 2.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

// Adds up the face normals around each vertex and normalises the sums. Triangles that share a
// vertex index blend into a smooth edge, while corners stored as separate vertices stay sharp.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0));
    const size_t count = vertices_.size();
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // A triangle with an index outside the vertices is skipped, since channels may be set in
        // any order; the loop condition likewise ignores an incomplete last triangle.
        if (a < 0 || b < 0 || c < 0 || size_t(a) >= count || size_t(b) >= count ||
            size_t(c) >= count)
            continue;
        // Unnormalised: its length is twice the area, which gives the weighting.
        const Vector3 face = Vec3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) v = Vec3::Normalize(v);
    SetNormals(std::move(n));
}

bool Mesh::IsValid() const {
    const size_t count = vertices_.size();
    // A channel is either absent or holds exactly one entry per vertex.
    auto perVertex = [count](size_t n) { return n == 0 || n == count; };
    if (!perVertex(normals_.size()) || !perVertex(tangents_.size()) || !perVertex(colors_.size()) ||
        !perVertex(uv_.size()) || !perVertex(boneWeights_.size()))
        return false;
    if (triangles_.size() % 3 != 0) return false;
    return std::all_of(triangles_.begin(), triangles_.end(),
                       [count](int i) { return i >= 0 && size_t(i) < count; });
}

namespace {

// Rings of a surface of revolution about Y: ring r at height y(r) with radius rad(r) and
// normal from normal(r, direction). Quads between consecutive rings face outward.
template <class Profile>
void Revolve(MeshFaces& b, int segments, int rings, Profile profile) {
    segments = std::max(segments, 3);
    // The builder may already hold vertices, so indices count from where this surface starts.
    const int first = static_cast<int>(b.v.size());
    for (int r = 0; r <= rings; ++r) {
        // The seam gets two vertices at the same place, one with u = 0 and one with u = 1; sharing
        // one would run the texture backwards across the last quad. Twelve segments therefore make
        // 13 vertices a ring.
        for (int s = 0; s <= segments; ++s) {
            const float u = float(s) / float(segments);
            const float phi = u * 2.0f * Mathf::PI;
            const Vector3 dir(std::cos(phi), 0, std::sin(phi));
            auto [pos, normal] = profile(r, dir);
            b.Add(pos, normal, {u, float(r) / float(std::max(rings, 1))});
        }
    }
    const int stride = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int a = first + r * stride + s;
            const int c = a + stride;
            const Vector3 mid = (b.v[a] + b.v[a + 1] + b.v[c] + b.v[c + 1]) * 0.25f;
            Vector3 outward = b.n[a] + b.n[a + 1] + b.n[c] + b.n[c + 1];
            // Normals that cancel out give no direction, so the way out from the Y axis is used.
            if (Vec3::SqrMagnitude(outward) < 1e-12f) outward = Vector3(mid.x, 0, mid.z);
            // Degenerate quads at the poles still get the winding from their live triangle.
            const Vector3 f1 = Vec3::Cross(b.v[a + 1] - b.v[a], b.v[c] - b.v[a]);
            // At a pole two corners of the quad coincide and one of its triangles has no area; the
            // test drops that one.
            if (Vec3::SqrMagnitude(f1) > 1e-14f) b.Triangle(a, a + 1, c, outward);
            const Vector3 f2 = Vec3::Cross(b.v[c + 1] - b.v[a + 1], b.v[c] - b.v[a + 1]);
            if (Vec3::SqrMagnitude(f2) > 1e-14f) b.Triangle(a + 1, c + 1, c, outward);
        }
    }
}

// A flat disc at height y facing `up` (±Y).
void Disc(MeshFaces& b, float radius, float y, float up, int segments) {
    segments = std::max(segments, 3);
    const Vector3 normal(0, up, 0);
    // The centre comes first and the rim follows, with its first point repeated at the end, so the
    // fan below needs no wrap-around. The uv is a circle filling the unit square.
    const int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float phi = float(s) / float(segments) * 2.0f * Mathf::PI;
        const float c = std::cos(phi), sn = std::sin(phi);
        b.Add({radius * c, y, radius * sn}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (int s = 0; s < segments; ++s) b.Triangle(centre, centre + 1 + s, centre + 2 + s, normal);
}

}  // namespace

namespace Meshes {

std::shared_ptr<Mesh> Box(const Vector3& size) {
    MeshFaces b;
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vec3::right, Vec3::up, Vec3::forward};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            // Every face gets four vertices of its own, which keeps the edges sharp and gives each
            // side the full uv square. For a size of (2, 4, 6) the +X face has its centre at (1,
            // 0, 0) and reaches 2 along Y and 3 along Z. The corner order is the same for both
            // signs, so n tells Quad which side is outer.
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 w = axes[(axis + 2) % 3];
            const Vector3 c = n * h;
            const Vector3 du = u * h, dw = w * h;
            const int a = b.Add(c - du - dw, n, {0, 0});
            b.Add(c + du - dw, n, {1, 0});
            b.Add(c + du + dw, n, {1, 1});
            b.Add(c - du + dw, n, {0, 1});
            b.Quad(a, a + 1, a + 2, a + 3, n);
        }
    }
    return b.Finish();
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    MeshFaces b;
    // With a single step both rings would be poles and no triangle would have any area.
    rings = std::max(rings, 2);
    Revolve(b, segments, rings, [&](int r, const Vector3& dir) {
        const float theta = Mathf::PI * float(r) / float(rings);  // 0 at the bottom pole
        const Vector3 n = dir * std::sin(theta) + Vector3(0, -std::cos(theta), 0);
        return std::pair{n * radius, n};
    });
    return b.Finish();
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int capRings) {
    MeshFaces b;
    capRings = std::max(capRings, 1);
    // Height includes the caps: radius 0.5 and height 2 put the cap centres at -0.5 and 0.5. A
    // height below the diameter gives 0, which makes a sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    // Bottom cap rings 0..capRings, then the top cap: one profile of 2 × capRings + 1 steps.
    const int rings = 2 * capRings + 1;
    // With 3 capRings, r runs from 0 to 7 and k takes 0, 1, 2, 3, 3, 4, 5, 6. The two equator
    // rings differ only in their offset, and the quads between them form the straight side.
    Revolve(b, segments, rings, [&](int r, const Vector3& dir) {
        const bool top = r > capRings;
        const int k = top ? r - 1 : r;  // the straight part repeats the equator
        const float theta = 0.5f * Mathf::PI * float(k) / float(capRings);
        const Vector3 n = dir * std::sin(theta) + Vector3(0, -std::cos(theta), 0);
        const float offset = top ? half : -half;
        return std::pair{n * radius + Vector3(0, offset, 0), n};
    });
    return b.Finish();
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    MeshFaces b;
    const float h = height * 0.5f;
    Revolve(b, segments, 1, [&](int r, const Vector3& dir) {
        return std::pair{dir * radius + Vector3(0, r == 0 ? -h : h, 0), dir};
    });
    // The discs add rim vertices of their own with vertical normals, so the shading breaks sharply
    // where they meet the side.
    Disc(b, radius, h, 1.0f, segments);
    Disc(b, radius, -h, -1.0f, segments);
    return b.Finish();
}

std::shared_ptr<Mesh> Plane(float width, float depth) {
    // The unit grid spans -0.5 to 0.5, so scaling its positions gives a centred plane of the
    // wanted size, with normals and uv still right. Setting the vertices again also refits the
    // bounds.
    auto m = Grid(1, 1, 1.0f);
    std::vector<Vector3> v = m->vertices();
    for (Vector3& p : v) p = Vector3(p.x * width, 0, p.z * depth);
    m->SetVertices(std::move(v));
    return m;
}

std::shared_ptr<Mesh> Grid(int cellsX, int cellsZ, float cellSize) {
    MeshFaces b;
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    // Centres the grid on the origin: 4 cells of size 2 run from -4 to 4.
    const float x0 = -0.5f * cellsX * cellSize, z0 = -0.5f * cellsZ * cellSize;
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            b.Add({x0 + x * cellSize, 0, z0 + z * cellSize}, Vec3::up,
                  {float(x) / cellsX, float(z) / cellsZ});
        }
    }
    const int stride = cellsX + 1;
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            // Each row holds one more vertex than it has cells. With 4 cells across, the cell at x
            // = 1, z = 2 starts at 2 * 5 + 1 = 11 and has the corners 11, 12, 17 and 16.
            const int a = z * stride + x;
            b.Quad(a, a + 1, a + 1 + stride, a + stride, Vec3::up);
        }
    }
    return b.Finish();
}

}  // namespace Meshes
}  // namespace sawari
