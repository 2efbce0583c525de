/*
 * Holds a scene object's components and answers typed lookups over them, up and down the transform
 * tree. AddComponent builds a component and passes it to Attach, which takes ownership, links it
 * back and registers it with the scene. Lookups are dynamic_cast scans that skip components marked
 * for destruction; the tree searches also leave out inactive objects unless asked.
 * activeInHierarchy_ caches the combined state of the object and its parents, so those searches
 * need not climb to learn it.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace sawari {

class Scene;

// A scene object: name, tag, layer, active flag, one transform and its components.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Setting the same value again does nothing. A change runs down through the children, waking
    // or deactivating components where the combined state flips; under an inactive parent only the
    // flag is stored.
    void SetActive(bool active);
    // True from the moment it is marked for destruction.
    bool destroying() const { return destroying_; }

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move: ownership changes hands, but the component keeps its address.
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->pendingDestroy_) continue;
            // T may be a base class; the first match in list order wins.
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (c->pendingDestroy_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Self included; depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Ends the search for the whole branch, as children of an inactive object are inactive
        // too.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        // `out` is appended to, not cleared, so the recursion gathers everything in one vector,
        // parents before children.
        for (auto& c : components_) {
            if (c->pendingDestroy_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (Transform* child : transform_->children()) {
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // Self included, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (Transform* t = transform_; t; t = t->parent()) {
            GameObject& g = t->gameObject();
            // Climbs on past an inactive object, since an ancestor may still be active.
            if (!includeInactive && !g.activeInHierarchy_) continue;
            if (T* c = g.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    friend class SceneInternals;
    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshActive();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ is true, so the first refresh under active parents sees a
    // change and wakes the components.
    bool activeInHierarchy_ = false;
    // Makes RefreshActive treat the object as inactive, whatever activeSelf_ says.
    bool destroying_ = false;
    size_t slot_ = 0;  // index in the scene's object list
    std::vector<std::unique_ptr<Component>> components_;
    // Dereferenced unchecked by transform(), the tree searches and RefreshActive, so it must be
    // set before they run.
    Transform* transform_ = nullptr;
};

// These forwarders need gameObject_, which Attach sets after construction, so a component's
// constructor must not call them.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    // Inactive parents are passed over here; to include them, call the GameObject's own method
    // with true.
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace sawari
