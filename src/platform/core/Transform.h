#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

enum class Space { World, Self };

// Position, rotation and scale of a scene object, relative to its parent.
class Transform final : public Component {
public:
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    // Both at once: the objects below are marked once (a skeleton's bones each frame).
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    // Product of the scales up the hierarchy.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }
    void SetForward(const Vector3& f) { SetRotation(Quat::LookRotation(f, Vec3::up)); }
    void SetUp(const Vector3& u) { SetRotation(Quat::FromToRotation(Vec3::up, u)); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    // Rotation and scale.
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vec3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) {
        LookAt(target.position(), worldUp);
    }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path "a/b/c".
    Transform* Find(std::string_view name) const;
    // The first object of the name anywhere below, depth first (a bone deep in a skeleton).
    Transform* FindBelow(std::string_view name) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;

    // Grows on every change of this pose or an ancestor's; physics uses it to see teleports.
    uint64_t version() const { return version_; }
    bool hasChanged = false;

private:
    friend class GameObject;
    void MarkDirty();
    void UpdateCache() const;
    // The inverse of the world matrix, kept until the pose changes: a parent's is asked once
    // for each child placed in world space.
    const Matrix4x4& WorldToLocal() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    mutable bool dirty_ = true;
    mutable Matrix4x4 world_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable bool inverseStale_ = true;
    mutable Matrix4x4 inverse_{1.0f};
};

}  // namespace sawari
