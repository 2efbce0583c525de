#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sawari {

class GameObject;
class Transform;
class Scene;
class Collider;

// Something attached to a scene object. The engine calls the hooks a component overrides; a
// hook left at its default is noticed on its first call and never called again.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Behaviours can be switched off; other components are always enabled.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }

    // Hooks.
    virtual void Awake() { skip_ |= kAwake; }
    virtual void OnEnable() { skip_ |= kOnEnable; }
    virtual void Start() { skip_ |= kStart; }
    virtual void Update() { skip_ |= kUpdate; }
    virtual void FixedUpdate() { skip_ |= kFixedUpdate; }
    virtual void LateUpdate() { skip_ |= kLateUpdate; }
    virtual void OnDisable() { skip_ |= kOnDisable; }
    virtual void OnDestroy() { skip_ |= kOnDestroy; }
    virtual void OnTriggerEnter(Collider&) { skip_ |= kTriggerEnter; }
    virtual void OnTriggerStay(Collider&) { skip_ |= kTriggerStay; }
    virtual void OnTriggerExit(Collider&) { skip_ |= kTriggerExit; }
    virtual void OnAnimatorIK(int /*layerIndex*/) { skip_ |= kAnimatorIK; }

    enum Hook : uint32_t {
        kAwake = 1u << 0,
        kOnEnable = 1u << 1,
        kStart = 1u << 2,
        kUpdate = 1u << 3,
        kFixedUpdate = 1u << 4,
        kLateUpdate = 1u << 5,
        kOnDisable = 1u << 6,
        kOnDestroy = 1u << 7,
        kTriggerEnter = 1u << 8,
        kTriggerStay = 1u << 9,
        kTriggerExit = 1u << 10,
        kAnimatorIK = 1u << 11,
    };
    // False once the engine has seen that the hook is empty.
    bool HasHook(Hook h) const { return (skip_ & h) == 0; }

    // Routines owned by this component; they stop when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls by name after a delay in scaled seconds. Names are registered once, usually in the
    // constructor: RegisterCall("EngineOn", [this] { EngineOn(); }).
    void RegisterCall(std::string name, std::function<void()> call);
    void Invoke(std::string_view name, float delaySeconds);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneInternals;
    friend class ComponentLists;
    friend class PhaseLists;
    int CallIndex(std::string_view name) const;

    GameObject* gameObject_ = nullptr;
    uint32_t skip_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran without a matching OnDisable yet
    bool pendingDestroy_ = false;
    uint64_t order_ = 0;                                 // creation order: the order of every phase
    std::array<uint32_t, 3> phaseSlots_{~0u, ~0u, ~0u};  // indices in the phase lists
    uint32_t bucket_ = 0;                                // the registry's list of its exact type
    uint32_t slot_ = ~0u;                                // index in that list
    uint32_t enabledSlot_ = ~0u;                         // index in that type's enabled list
    // Shared so a running call survives its owner re-registering names or being destroyed.
    std::vector<std::pair<std::string, std::shared_ptr<std::function<void()>>>> calls_;
};

// Game components derive from this; the name says what the engine calls them.
class Behaviour : public Component {};

}  // namespace sawari
