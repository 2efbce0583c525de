#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

namespace sawari {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before the object, newest first, so none outlives what it was built on.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    // Added to an object on its way out: it goes with the object and never wakes.
    c->pendingDestroy_ = destroying_;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->Register(ref);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::OnParentChanged() {
    // Marked with a doomed parent and then moved away: it still goes at the end of the phase,
    // now on its own account.
    if (destroying_) scene_->destroyQueue_.push_back(Ref<GameObject>(this));
    RefreshActive();
}

void GameObject::RefreshActive() {
    Transform* p = transform_->parent();
    bool now = activeSelf_ && !destroying_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    // Snapshot by index: hooks may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            scene_->WakeOrDefer(c);
        } else {
            scene_->Deactivate(c);
        }
    }
    for (size_t i = 0; i < transform_->children().size(); ++i) {
        transform_->children()[i]->gameObject().RefreshActive();
    }
}

}  // namespace sawari
