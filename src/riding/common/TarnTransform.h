#pragma once

namespace sawari {

class Transform;

// Replace one component of a transform's local pose and keep the rest.
class TarnTransform {
public:
    // Degrees; the other two local Euler angles are read back and kept.
    static void SetLocalEulerX(Transform& t, float x);
    static void SetLocalEulerZ(Transform& t, float z);
    static void SetLocalScaleZ(Transform& t, float z);
};

}  // namespace sawari
