#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/ComponentLists.h"
#include "platform/core/GameObject.h"
#include "platform/core/PhaseLists.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace sawari {

class Scene;

// An engine service that lives as long as the scene and takes part in the frame
// (physics world, animators, audio, renderer).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // The frame's first phase (input is polled here).
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float /*dt*/) {}
    virtual void AfterPhysicsStep() {}
    virtual void Animate(float /*dt*/) {}
    virtual void AnimateIK() {}
    // After the last updates, just before rendering, in every run (drawn or not): what the
    // player did to the drawn interface is replayed here.
    virtual void BeforeRender() {}
    virtual void Render() {}
    // After every frame phase, before deferred destruction.
    virtual void EndFrame() {}
};

// Builds an object hierarchy and returns its root: a template ("prefab").
using Template = std::function<GameObject&(Scene&)>;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene whose clock Time reads: the newest alive one, or the one running a frame.
    static Scene* Current();
    void MakeCurrent();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& tmpl);
    GameObject& Instantiate(const Template& tmpl, const Vector3& position,
                            const Quaternion& rotation, Transform* parent = nullptr);

    // While a build scope is open, creation and enable hooks wait; closing the outermost scope
    // runs them in creation order. Lets code configure components before they wake.
    class BuildScope {
    public:
        explicit BuildScope(Scene& s) : scene_(s) { scene_.BeginBuild(); }
        ~BuildScope() { scene_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };
    void BeginBuild();
    void EndBuild();

    // At the end of the current frame phase (or after delaySeconds of scaled time).
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component, float delaySeconds = 0);
    void DestroyImmediate(GameObject& object);

    // Served from the scene's per-type lists: the cost follows the components of that type.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        registry_.Collect(out, false);
        std::erase_if(out, [&](T* t) {
            const Component& c = *t;
            return c.pendingDestroy_ || (!includeInactive && !c.gameObject().activeInHierarchy());
        });
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return registry_.First<T>([&](const Component& c) {
            return !c.pendingDestroy_ && (includeInactive || c.gameObject().activeInHierarchy());
        });
    }
    // The enabled components of type T (or derived: their enable hook ran and no disable
    // since), in creation order, into `out`; its capacity is kept, so a system that keeps the
    // vector collects every frame without allocating.
    template <class T>
    void CollectEnabled(std::vector<T*>& out) const {
        registry_.Collect(out, true);
    }
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Every object in creation order (the holes left by destruction are closed first).
    const std::vector<std::unique_ptr<GameObject>>& objects() const;

    template <class S>
    S& System() {
        for (auto& [type, sys] : systems_) {
            if (type == std::type_index(typeid(S))) return static_cast<S&>(*sys);
        }
        auto owned = std::make_unique<S>(*this);
        S& s = *owned;
        systems_.emplace_back(std::type_index(typeid(S)), std::move(owned));
        return s;
    }
    template <class S>
    S* FindSystem() const {
        for (auto& [type, sys] : systems_) {
            if (type == std::type_index(typeid(S))) return static_cast<S*>(sys.get());
        }
        return nullptr;
    }

    // One frame of the given unscaled length (capped at maximumDeltaTime).
    void Frame(float unscaledSeconds);
    // Fixed-length frames: 1/60 s unless set.
    void Step(int frames = 1);
    void Simulate(float seconds);
    float frameLength = 1.0f / 60.0f;
    bool rendering = false;  // the render phase runs only in windowed runs
    // Render smoothing moves what LateUpdate reads (cameras), so a replay must smooth exactly
    // when its recording drew, whether it draws or not. Unset: smoothing follows `rendering`.
    std::optional<bool> smoothAsDrawn;

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneInternals;

    struct PendingCall {
        Ref<Component> target;
        int index;
        double due;
        float repeat;
        bool dead;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        bool isObject;
        double due;
    };

    void Register(Component& c);
    void WakeOrDefer(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void QueueStart(Component& c);
    void RunStarts();
    void FlushDestroy();
    void DestroyNow(GameObject& g);
    void DestroyComponentNow(Component& c);
    void MarkDestroying(GameObject& g);
    void SetEnabledHookRan(Component& c, bool ran);
    void CompactLists() const;
    void RunDelayedCalls();
    void RunDelayedDestroys();
    void PhysicsStep();
    template <class F>
    void ForEach(Component::Hook hook, PhaseLists::Phase phase, F&& f);

    Clock clock_;
    RoutineScheduler routines_;
    // Destruction leaves holes (O(1)); the end of the frame or objects() closes them.
    mutable std::vector<std::unique_ptr<GameObject>> objects_;
    mutable size_t objectHoles_ = 0;
    PhaseLists phases_;
    mutable ComponentLists registry_;
    // Weak: a queued component may be destroyed before the queue runs.
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> deferred_;
    // Weak: a queued target may be destroyed at once before the queue is flushed.
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Ref<GameObject>> flushingObjects_;
    std::vector<Ref<Component>> flushingComponents_;
    std::vector<PendingCall> calls_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
    uint64_t nextOrder_ = 1;
    int buildDepth_ = 0;
    bool tearingDown_ = false;
};

}  // namespace sawari
