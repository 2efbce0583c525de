#pragma once
// Draws the MeshFilter's mesh bent by a skeleton: every vertex follows up to four joints (the
// mesh's bone weights), each joint a transform in the scene. The joints' world matrices are
// read every drawn frame, so animating or posing them moves the surface.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinPose.h"

namespace sawari {

class Transform;

class SkinnedMeshRenderer : public Renderer {
public:
    // The mesh's joint indices name these, in order.
    std::vector<Ref<Transform>> joints;
    // Per joint: from the mesh's space into the joint's space at the bind pose; empty: the
    // mesh's own bind poses (so a renderer read back from a scene file needs only its joints).
    std::vector<Matrix4x4> inverseBindMatrices;

    Bounds bounds() const override;
    void AppendDraws(std::vector<DrawItem>& out) const override;
    const Mesh* mesh() const;

    // Why the mesh draws unbent, or empty when it is skinned: too many joints, fewer joints
    // or bind matrices than its vertices name, or no bone weights.
    std::string SkinProblem() const;
    // This frame's pose (matrices per joint, bounds in this object's space); false when the
    // mesh cannot be skinned. A joint that is gone keeps its bind pose.
    bool ComputePose(std::vector<Matrix4x4>& matrices, Bounds& bounds) const;

private:
    enum class Problem { None, NoWeights, TooManyJoints, BindMatrices, MissingJoint };
    Problem Check(const Mesh& mesh) const;
    const std::vector<Matrix4x4>& BindMatrices(const Mesh& mesh) const {
        return inverseBindMatrices.empty() ? mesh.bindPoses() : inverseBindMatrices;
    }

    mutable std::vector<Matrix4x4> matrices_;
    mutable SkinPose pose_;
    mutable bool warned_ = false;
};

}  // namespace sawari
