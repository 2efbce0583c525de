#pragma once
// One frame's pose of a skinned mesh, as the renderer draws it.
#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace sawari {

// Joints a skinned draw may have: the vertex shader keeps one matrix per joint in uniforms.
constexpr int kMaxSkinJoints = 64;

struct SkinPose {
    // Per joint: from the mesh's bind pose to the drawing object's own space.
    const Matrix4x4* matrices = nullptr;
    int count = 0;
    // Around every skinned vertex, in the object's space.
    Bounds bounds;
};

}  // namespace sawari
