#include "riding/effects/qvSkidmark.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace sawari {

void qvSkidmark::Awake() {
    if (maxMarks < 1) {
        Debug::LogErrorOnce(this,
                            "qvSkidmark '" + name() + "': maxMarks must be positive; using 1");
        maxMarks = 1;
    }
    skidmarks.assign(static_cast<size_t>(maxMarks), SkidmarkSection{});
    meshFilter = GetComponent<MeshFilter>();
    if (meshFilter) {
        if (!meshFilter->mesh) meshFilter->mesh = std::make_shared<Mesh>();
        mesh = meshFilter->mesh;
        mesh->MarkDynamic();  // rebuilt as marks are laid
    }
    // Sized once for a full ring, here and in the mesh, so laying marks never allocates.
    const size_t quads = skidmarks.size();
    vertices_.assign(4 * quads, Vec3::zero);
    normals_.assign(4 * quads, Vec3::zero);
    tangents_.assign(4 * quads, Vector4(0));
    colors_.assign(4 * quads, Color(0, 0, 0, 0));
    uvs_.assign(4 * quads, Vector2(0));
    triangles_.assign(6 * quads, 0);
    if (mesh) {
        mesh->SetVertices(vertices_);
        mesh->SetNormals(normals_);
        mesh->SetTangents(tangents_);
        mesh->SetTriangles(triangles_);
        mesh->SetColors(colors_);
        mesh->SetUV(uvs_);
        mesh->Clear();
    }
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uvs_.clear();
    triangles_.clear();
}

// The vertices are world positions, so the object must sit at the origin.
void qvSkidmark::Start() {
    if (transform().position() != Vec3::zero) transform().SetPosition(Vec3::zero);
}

void qvSkidmark::LateUpdate() {
    if (updated) RebuildMesh();
}

int qvSkidmark::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                            int lastIndex) {
    if (skidmarks.empty()) return -1;  // not awake yet
    if (intensity > 1) intensity = 1;
    if (intensity < 0) return -1;
    // Any other negative index would name no section: it starts a strip like -1.
    if (lastIndex < -1) lastIndex = -1;
    // Mark 0 is never tested for spacing.
    if (lastIndex > 0) {
        const Vector3 d = pos - Section(lastIndex).pos;
        if (Vec3::Dot(d, d) < minDistance) return lastIndex;
    }
    SkidmarkSection& cur = Section(numMarks);
    // A reused slot starts clean: a strip's first section has no edges until its second.
    cur = SkidmarkSection{};
    cur.pos = pos + normal * groundOffset;
    cur.normal = normal;
    cur.intensity = intensity;
    cur.lastIndex = lastIndex;
    if (lastIndex != -1) {
        SkidmarkSection& prev = Section(lastIndex);
        const Vector3 cross = Vec3::Cross(cur.pos - prev.pos, normal);
        const Vector3 side =
            Vec3::Magnitude(cross) > 0.00001f ? cross / Vec3::Magnitude(cross) : Vec3::zero;
        const Vector3 half = side * markWidth * 0.5f;
        cur.posl = cur.pos + half;
        cur.posr = cur.pos - half;
        cur.tangent = Vector4(side, 1);
        if (prev.lastIndex == -1) {
            // The strip's first edge sits at the second point: the first quad has no length.
            prev.tangent = cur.tangent;
            prev.posl = cur.pos + half;
            prev.posr = cur.pos - half;
        }
    }
    const int index = numMarks;
    numMarks += 1;
    updated = true;
    return index;
}

void qvSkidmark::RebuildMesh() {
    updated = false;
    if (!mesh) {
        Debug::LogErrorOnce(this, "qvSkidmark '" + name() + "' has no MeshFilter to draw into");
        return;
    }
    mesh->Clear();
    const int ring = RingSize();
    const int stored = std::min(numMarks, ring);
    auto drawable = [&](const SkidmarkSection& s) {
        return s.lastIndex != -1 && s.lastIndex > numMarks - ring;
    };
    int n = 0;
    for (int i = 0; i < stored; ++i) n += drawable(skidmarks[size_t(i)]) ? 1 : 0;

    // The buffers live on between rebuilds so a steady strip allocates nothing.
    vertices_.resize(size_t(4 * n));
    normals_.resize(size_t(4 * n));
    tangents_.resize(size_t(4 * n));
    colors_.resize(size_t(4 * n));
    uvs_.resize(size_t(4 * n));
    triangles_.resize(size_t(6 * n));
    int b = 0;
    for (int i = 0; i < stored; ++i) {
        const SkidmarkSection& cur = skidmarks[size_t(i)];
        if (!drawable(cur)) continue;
        const SkidmarkSection& prev = Section(cur.lastIndex);
        const size_t e = size_t(4 * b);
        vertices_[e] = prev.posl;
        vertices_[e + 1] = prev.posr;
        vertices_[e + 2] = cur.posl;
        vertices_[e + 3] = cur.posr;
        normals_[e] = normals_[e + 1] = prev.normal;
        normals_[e + 2] = normals_[e + 3] = cur.normal;
        tangents_[e] = tangents_[e + 1] = prev.tangent;
        tangents_[e + 2] = tangents_[e + 3] = cur.tangent;
        colors_[e] = colors_[e + 1] = Color(0, 0, 0, prev.intensity);
        colors_[e + 2] = colors_[e + 3] = Color(0, 0, 0, cur.intensity);
        uvs_[e] = {0, 0};
        uvs_[e + 1] = {1, 0};
        uvs_[e + 2] = {0, 1};
        uvs_[e + 3] = {1, 1};
        const int v = int(e);
        const size_t t = size_t(6 * b);
        triangles_[t] = v;
        triangles_[t + 1] = v + 2;
        triangles_[t + 2] = v + 1;
        triangles_[t + 3] = v + 2;
        triangles_[t + 4] = v + 3;
        triangles_[t + 5] = v + 1;
        ++b;
    }
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetTangents(tangents_);
    mesh->SetTriangles(triangles_);
    mesh->SetColors(colors_);
    mesh->SetUV(uvs_);
}

}  // namespace sawari
