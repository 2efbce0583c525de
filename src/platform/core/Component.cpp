/*
 * Forwards identity and tag queries to the owning GameObject, and hands routines, wake-ups and
 * delayed calls to the Scene. A delayed call is registered under a name first, then queued by its
 * index in calls_, so the scene's queue holds a component reference and a number instead of a
 * function. Enabling passes through the scene, while disabling runs OnDisable directly.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace sawari {

Component::~Component() = default;

// This and the forwarders below dereference gameObject_ unchecked, so they need a component that
// is attached to an object.
Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->CompareTag(t);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !pendingDestroy_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without an active object only the flag changes, and no hook runs from here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || pendingDestroy_) return;
    if (on) {
        scene().WakeOrDefer(*this);  // inside a build scope it waits like the rest
    } else if (enabledHookRan_) {
        // Recorded before the hook runs, so code inside OnDisable already finds the component
        // marked as disabled.
        scene().SetEnabledHookRan(*this, false);
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || pendingDestroy_) {
        Debug::LogWarning("Routine not started: object '", name(), "' is inactive");
        return {};
    }
    return scene().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    scene().routines().Stop(handle);
    handle = {};
}

void Component::StopAllCoroutines() {
    scene().routines().StopAll(this);
}

void Component::RegisterCall(std::string name, std::function<void()> call) {
    auto shared = std::make_shared<std::function<void()>>(std::move(call));
    for (auto& [n, f] : calls_) {
        if (n == name) {
            // Replacing in place keeps the index, so a call already queued under this name will
            // find the new function.
            f = std::move(shared);
            return;
        }
    }
    calls_.emplace_back(std::move(name), std::move(shared));
}

int Component::CallIndex(std::string_view name) const {
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].first == name) return static_cast<int>(i);
    }
    return -1;
}

void Component::Invoke(std::string_view name, float delaySeconds) {
    InvokeRepeating(name, delaySeconds, 0.0f);
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds) {
    int index = CallIndex(name);
    if (index < 0) {
        Debug::LogErrorOnce(*this, name, "No call named '", name, "' on '", this->name(), "'");
        return;
    }
    Scene& s = scene();
    // The due time is absolute: a delay of 2.5 at clock time 10 is due at 12.5. Invoke passes a
    // repeat of 0.
    s.calls_.push_back(Scene::PendingCall{Ref<Component>(this), index, s.clock_.time + delaySeconds,
                                          repeatSeconds, false});
}

void Component::CancelInvoke(std::string_view name) {
    int index = CallIndex(name);
    for (auto& c : scene().calls_) {
        // An empty name matches every call of this component. An unregistered name has index -1,
        // which is never queued, so nothing matches.
        if (c.target.get() == this && (name.empty() || c.index == index)) c.dead = true;
    }
}

void Component::CancelInvoke() {
    CancelInvoke(std::string_view{});
}

bool Component::IsInvoking(std::string_view name) const {
    int index = CallIndex(name);
    for (auto& c : scene().calls_) {
        if (!c.dead && c.target.get() == this && (name.empty() || c.index == index)) return true;
    }
    return false;
}

}  // namespace sawari
