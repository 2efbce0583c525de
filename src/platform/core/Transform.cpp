/*
 * Keeps each object's pose relative to its parent and derives world values only when they are
 * read. Setters store local values, converting world input through the parent first, and then mark
 * the whole subtree dirty. Getters refresh the cache on demand, climbing to the nearest clean
 * ancestor. The inverse matrix has a stale flag of its own, so it is computed only for transforms
 * that need it. Const getters write these mutable caches, so even reads change state.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <iterator>

#include "platform/core/GameObject.h"

namespace sawari {

// Descends even into children that are already dirty, because version_ must grow and hasChanged
// must be set on every change. Marking the full subtree is also what lets UpdateCache trust a
// clean flag without checking ancestors.
void Transform::MarkDirty() {
    dirty_ = true;
    hasChanged = true;
    ++version_;
    // Leaves are most of a hierarchy: marked here, without a call each.
    for (Transform* c : children_) {
        if (c->children_.empty()) {
            c->dirty_ = true;
            c->hasChanged = true;
            ++c->version_;
        } else {
            c->MarkDirty();
        }
    }
}

void Transform::UpdateCache() const {
    if (!dirty_) return;
    Matrix4x4 local = TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        // Rotation is composed apart from the matrix, whose axes also carry scale. Normalizing
        // stops rounding errors from building up down a deep hierarchy.
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    inverseStale_ = true;
}

const Matrix4x4& Transform::WorldToLocal() const {
    // Must come before the stale test: refreshing the world matrix is what sets inverseStale_
    // after a pose change.
    const Matrix4x4& world = localToWorldMatrix();
    if (inverseStale_) {
        inverse_ = glm::inverse(world);
        inverseStale_ = false;
    }
    return inverse_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateCache();
    return world_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    return WorldToLocal();
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    UpdateCache();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Both at once: the hierarchy below is marked changed once, not twice.
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        // Normalized twice to follow the same steps as SetRotation, which normalizes here and
        // again in SetLocalRotation.
        localRotation_ = glm::normalize(glm::normalize(glm::inverse(parent_->rotation()) * q));
    } else {
        localPosition_ = p;
        localRotation_ = glm::normalize(q);
    }
    MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

// Multiplies per axis and ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports (2, 1, 1), although it is its own y axis that is stretched.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocal() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // A w of 0 leaves out the translation; points use 1.
    return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(WorldToLocal() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::World) {
        SetPosition(position() + delta);
    } else {
        // Moves along the object's own axes but in world units, since TransformDirection applies
        // no scale.
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    Quaternion q = Quat::Euler(eulers);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * Quat::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quat::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 d = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (Vec3::SqrMagnitude(d) > 1e-12f) SetRotation(Quat::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read while the old parent is still linked, because the cache is
    // rebuilt through parent_.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        // From the back: children usually leave newest first (a parent's destruction).
        auto& siblings = parent_->children_;
        auto it = std::find(siblings.rbegin(), siblings.rend(), this);
        // A reverse iterator's base() points one element further on. With children A, B, C and B
        // leaving, it.base() is C and next(it).base() is B.
        if (it != siblings.rend()) siblings.erase(std::next(it).base());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * wr) : wr;
        // Divides out the new parent's scale: world 6 under a parent of 2 gives local 3. An axis
        // the parent flattens to 0 gets 0 instead of a division by zero.
        localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0,
                              ps.z != 0 ? ws.z / ps.z : 0);
    }
    MarkDirty();
    // Runs last, so the hook sees the new links and the final local pose.
    gameObject().OnParentChanged();
}

Transform* Transform::FindBelow(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->name() == name) return c;
        // Searches this child's whole subtree before the next sibling, so a deep match here wins
        // over a later direct child.
        if (Transform* found = c->FindBelow(name)) return found;
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() == head) {
            if (slash == std::string_view::npos) return c;
            // A failed path does not end the search: for "a/b", if the first "a" has no "b", a
            // later sibling also named "a" is tried.
            if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// Starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace sawari
