/*
 * Turns joint transforms into a matrix palette for one draw and bounds for the bent surface. Both
 * the draw and the bounds query go through the same pose computation, which runs only after the
 * mesh, joints and bind matrices have been checked against each other. When that check fails, the
 * mesh is drawn rigidly with its own box, and the reason is logged once per renderer.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace sawari {

namespace {
// The box of `local` under m, as an axis-aligned box: the corners' hull.
void Grow(const Bounds& local, const Matrix4x4& m, Vector3& lo, Vector3& hi) {
    // The three low bits of the counter choose the sign on x, y and z: corner 5 is binary 101, so
    // it gives (+, -, +).
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 c =
            local.center +
            local.extents * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 p(m * Vector4(c, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}
}  // namespace

const Mesh* SkinnedMeshRenderer::mesh() const {
    MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->mesh.get() : nullptr;
}

// The tests also make ComputePose's indexing valid: equal counts let one index serve joints and
// bind matrices, and jointsUsed() within the joint count keeps the bounds loop inside the palette.
SkinnedMeshRenderer::Problem SkinnedMeshRenderer::Check(const Mesh& m) const {
    if (m.boneWeights().empty()) return Problem::NoWeights;
    if (joints.size() > static_cast<size_t>(kMaxSkinJoints)) return Problem::TooManyJoints;
    if (BindMatrices(m).size() != joints.size()) return Problem::BindMatrices;
    if (static_cast<size_t>(m.jointsUsed()) > joints.size()) return Problem::MissingJoint;
    return Problem::None;
}

std::string SkinnedMeshRenderer::SkinProblem() const {
    const Mesh* m = mesh();
    if (!m) return {};
    switch (Check(*m)) {
        case Problem::NoWeights:
            return "its mesh has no bone weights";
        case Problem::TooManyJoints:
            return Debug::Concat(joints.size(), " joints, more than the ", kMaxSkinJoints,
                                 " a skinned draw takes");
        case Problem::BindMatrices:
            return Debug::Concat(joints.size(), " joints but ", BindMatrices(*m).size(),
                                 " inverse bind matrices");
        case Problem::MissingJoint:
            return Debug::Concat("its mesh names joint ", m->jointsUsed() - 1, " of ",
                                 joints.size());
        case Problem::None:
            break;
    }
    return {};
}

bool SkinnedMeshRenderer::ComputePose(std::vector<Matrix4x4>& matrices, Bounds& bounds) const {
    const Mesh* m = mesh();
    if (!m || Check(*m) != Problem::None) return false;
    // Skinned vertices land where the joints put them in the world; drawn through this
    // object's matrix, the joints' matrices are taken into its space first.
    const Matrix4x4 toObject = glm::inverse(transform().localToWorldMatrix());
    const std::vector<Matrix4x4>& bind = BindMatrices(*m);
    matrices.resize(joints.size());
    for (size_t j = 0; j < joints.size(); ++j) {
        const Transform* joint = joints[j].get();
        // Read from the right: mesh to joint, joint to world, world to this object. A joint
        // standing where it was bound gives the identity, the same matrix a missing joint gets.
        matrices[j] = joint ? toObject * joint->localToWorldMatrix() * bind[j] : Matrix4x4(1.0f);
    }
    // Each skinned vertex is a weighted mean of its joints' images of it, so it lies inside
    // the hull of the mesh's box under the joints it uses.
    Vector3 lo(1e30f), hi(-1e30f);
    for (int j = 0; j < m->jointsUsed(); ++j) Grow(m->bounds(), matrices[j], lo, hi);
    // With no joint used the loop above adds nothing, and lo and hi would stay inverted at their
    // starting values.
    if (m->jointsUsed() == 0) Grow(m->bounds(), Matrix4x4(1.0f), lo, hi);
    bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    return true;
}

void SkinnedMeshRenderer::AppendDraws(std::vector<DrawItem>& out) const {
    MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->mesh) return;
    const Matrix4x4& model = transform().localToWorldMatrix();
    if (!ComputePose(matrices_, pose_.bounds)) {
        if (!warned_) {
            warned_ = true;
            Debug::LogWarning("SkinnedMeshRenderer on '", gameObject().name(),
                              "' draws unskinned: ", SkinProblem());
        }
        out.push_back({&f->mesh, model, material, castShadows});
        return;
    }
    pose_.matrices = matrices_.data();
    pose_.count = static_cast<int>(matrices_.size());
    // The item points at pose_ and through it at matrices_, so both are members rather than
    // locals: they must outlive this call.
    out.push_back({&f->mesh, model, material, castShadows, &pose_});
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m) return {transform().position(), Vec3::zero};
    Bounds local;
    // Without a valid pose the mesh is drawn unbent, so its own box is the right one to carry into
    // the world.
    if (!ComputePose(matrices_, local)) local = m->bounds();
    const Matrix4x4& world = transform().localToWorldMatrix();
    Vector3 lo(1e30f), hi(-1e30f);
    Grow(local, world, lo, hi);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace sawari
