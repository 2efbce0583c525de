/*
 * Each setter reads the whole local vector, replaces one component and writes it back, because the
 * transform is set by whole vectors here.
 */
#include "riding/common/TarnTransform.h"

#include "platform/core/Transform.h"

namespace sawari {

void TarnTransform::SetLocalEulerX(Transform& t, float x) {
    Vector3 e = t.localEulerAngles();
    e.x = x;
    t.SetLocalEulerAngles(e);
}

void TarnTransform::SetLocalEulerZ(Transform& t, float z) {
    Vector3 e = t.localEulerAngles();
    e.z = z;
    t.SetLocalEulerAngles(e);
}

void TarnTransform::SetLocalScaleZ(Transform& t, float z) {
    // A scale of (1, 2, 3) with z 5 becomes (1, 2, 5).
    Vector3 s = t.localScale();
    s.z = z;
    t.SetLocalScale(s);
}

}  // namespace sawari
