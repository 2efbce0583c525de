/*
 * Owns the game objects of a scene, wakes and starts their components, drives the frame and takes
 * everything down again. A registered component is woken at once or, inside a build, when the
 * outermost build ends; its start waits in a queue emptied before the fixed and every-frame update
 * hooks. Destroy marks its target and queues it, and FlushDestroy does the work between phases.
 * Hooks may create, destroy or queue more at nearly any point, so loops go by index and removed
 * objects leave holes that are closed later.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace sawari {

namespace {
Scene* g_current = nullptr;
std::vector<Scene*>& AliveScenes() {
    // Local to the function, so it exists as soon as the first scene is constructed, even during
    // static initialization.
    static std::vector<Scene*> alive;
    return alive;
}
}  // namespace

Scene* Scene::Current() {
    return g_current;
}
void Scene::MakeCurrent() {
    g_current = this;
}

Scene::Scene() {
    AliveScenes().push_back(this);
    g_current = this;
}

Scene::~Scene() {
    MakeCurrent();
    tearingDown_ = true;
    // Before the objects go, since suspended routine bodies may still refer to their components.
    // Systems outlive the objects, so destroy hooks run while they still stand.
    routines_.Clear();
    // Roots newest first; each takes its children along.
    for (size_t i = objects_.size(); i-- > 0;) {
        GameObject* g = objects_[i].get();
        if (g && !g->transform().parent() && !g->destroying()) {
            MarkDestroying(*g);
            destroyQueue_.push_back(Ref<GameObject>(g));
        }
    }
    FlushDestroy();
    objects_.clear();
    while (!systems_.empty()) systems_.pop_back();
    auto& alive = AliveScenes();
    alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
    g_current = alive.empty() ? nullptr : alive.back();
}

// ---- creation ----

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& g = *owned;
    // The index the object is about to get. DestroyNow uses it to reach the owning pointer without
    // a search.
    g.slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    g.transform_ = &g.AddComponent<Transform>();
    if (parent) {
        g.transform_->SetParent(parent, false);
    } else {
        g.RefreshActive();
    }
    return g;
}

GameObject& Scene::Instantiate(const Template& tmpl) {
    BuildScope build(*this);
    return tmpl(*this);
}

GameObject& Scene::Instantiate(const Template& tmpl, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
    // The hooks wait until this scope closes on return, so Awake already sees the final parent,
    // position and rotation.
    BuildScope build(*this);
    GameObject& root = tmpl(*this);
    if (parent) root.transform().SetParent(parent, false);
    root.transform().SetPositionAndRotation(position, rotation);
    return root;
}

void Scene::BeginBuild() {
    ++buildDepth_;
}

void Scene::EndBuild() {
    // Only the outermost build wakes anything, so a template that instantiates others is complete
    // before its first hook runs.
    if (--buildDepth_ > 0) return;
    // Hooks may defer more work; take the list by index.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        Component* c = deferred_[i].get();
        if (c && !c->pendingDestroy_ && c->gameObject().activeInHierarchy()) Activate(*c);
    }
    // A hook that opens and closes a build of its own runs this loop again from the start and
    // empties the list. Activate passes over what is already awake, and the outer loop then finds
    // nothing left.
    deferred_.clear();
}

void Scene::Register(Component& c) {
    // Fixes the creation order that the phase lists sort by, even for a component that starts much
    // later.
    c.order_ = nextOrder_++;
    registry_.Add(c);
    if (c.gameObject().activeInHierarchy()) WakeOrDefer(c);
}

void Scene::WakeOrDefer(Component& c) {
    if (buildDepth_ > 0) {
        deferred_.emplace_back(&c);
    } else {
        Activate(c);
    }
}

// Brings a component as far as its state allows: Awake once in its life, OnEnable each time it
// becomes enabled and active, and a queued start as long as it has not started. Calling it again
// without a change does nothing.
void Scene::Activate(Component& c) {
    if (c.pendingDestroy_ || !c.gameObject().activeInHierarchy()) return;
    if (!c.awoken_) {
        // Set before the hook, so that a nested activation from inside Awake does not wake it
        // twice.
        c.awoken_ = true;
        if (c.HasHook(Component::kAwake)) c.Awake();
        // Awake may have destroyed or hidden its own object, and then OnEnable must not follow.
        if (c.pendingDestroy_ || !c.gameObject().activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledHookRan_) {
        SetEnabledHookRan(c, true);
        if (c.HasHook(Component::kOnEnable)) c.OnEnable();
        if (!c.started_) QueueStart(c);
    }
}

void Scene::SetEnabledHookRan(Component& c, bool ran) {
    c.enabledHookRan_ = ran;
    if (ran) {
        registry_.Enable(c);
    } else {
        registry_.Disable(c);
    }
}

void Scene::Deactivate(Component& c) {
    // OnDisable only answers an enabling that happened; routines are stopped either way.
    if (c.enabledHookRan_) {
        SetEnabledHookRan(c, false);
        if (c.HasHook(Component::kOnDisable)) c.OnDisable();
    }
    routines_.StopAll(&c);
}

void Scene::QueueStart(Component& c) {
    startQueue_.emplace_back(&c);
}

void Scene::RunStarts() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        // Enabled twice before its start, a component is queued twice, and started_ stops the
        // second. One that is disabled by now is dropped from the queue, and Activate queues it
        // again when it is next enabled.
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        // Adding may shift list entries, which is fine here because no phase is walking its list.
        phases_.Add(*c);
        if (c->HasHook(Component::kStart)) c->Start();
    }
    startQueue_.clear();
}

// ---- destruction ----

void Scene::MarkDestroying(GameObject& g) {
    // The whole tree is marked at once, so searches and wakes pass over it from now on, although
    // its destroy hooks run only when it is really destroyed.
    g.destroying_ = true;
    for (auto& c : g.components_) c->pendingDestroy_ = true;
    for (Transform* child : g.transform().children()) MarkDestroying(child->gameObject());
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroying_) return;
    if (delaySeconds > 0) {
        // Due in scaled time: asked for at 12 with a delay of 3, it goes in the first frame whose
        // clock reaches 15, and a time scale of 0 holds it back.
        delayedDestroys_.push_back({Ref<Object>(&object), true, clock_.time + delaySeconds});
        return;
    }
    MarkDestroying(object);
    destroyQueue_.push_back(Ref<GameObject>(&object));
}

void Scene::Destroy(Component& component, float delaySeconds) {
    if (component.pendingDestroy_) return;
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(&component), false, clock_.time + delaySeconds});
        return;
    }
    component.pendingDestroy_ = true;
    componentDestroyQueue_.push_back(Ref<Component>(&component));
}

void Scene::DestroyImmediate(GameObject& object) {
    if (!object.destroying_) MarkDestroying(object);
    // Runs the hooks inside this call. If the object was also queued, its weak reference there
    // reads as none and the flush passes over it.
    DestroyNow(object);
}

// Ends a component but leaves its memory to the caller. OnDestroy goes only to one that was woken,
// and routines are stopped after the hooks so that those the hooks started end too.
void Scene::DestroyComponentNow(Component& c) {
    if (c.enabledHookRan_) {
        SetEnabledHookRan(c, false);
        if (c.HasHook(Component::kOnDisable)) c.OnDisable();
    }
    if (c.awoken_ && c.HasHook(Component::kOnDestroy)) c.OnDestroy();
    routines_.StopAll(&c);
    routines_.StopBodiesOf(&c);  // its members awaited or started by other components
    c.MarkDead();                // queued starts and wakes read it as gone
    registry_.Remove(c);
    phases_.Remove(c);
}

void Scene::DestroyNow(GameObject& g) {
    if (!g.LivenessCell() || !*g.LivenessCell()) return;
    // Children first, newest first. Destroy hooks may hang new children on the dying object:
    // they go too, or they would keep a pointer to a freed parent.
    auto destroyChildren = [&] {
        while (!g.transform().children().empty()) {
            GameObject& child = g.transform().children().back()->gameObject();
            if (!child.destroying_) MarkDestroying(child);
            DestroyNow(child);
        }
    };
    destroyChildren();
    // Taken before the hooks run, as they may add components; those sit from this index on and get
    // their own loop.
    const size_t count = g.components_.size();
    for (size_t i = count; i-- > 0;) DestroyComponentNow(*g.components_[i]);
    // Added by those hooks: never woken, but they must leave the frame lists.
    for (size_t i = count; i < g.components_.size(); ++i) DestroyComponentNow(*g.components_[i]);
    destroyChildren();
    // Takes the object out of its parent's children, which is what lets the parent's loop over
    // them come to an end. The transform is already marked dead, but its memory lasts until the
    // object is freed.
    g.transform().SetParent(nullptr, true);
    g.MarkDead();
    if (g.slot_ < objects_.size() && objects_[g.slot_].get() == &g) {
        // Moving the pointer out leaves a null in place, so the other objects keep their slots.
        // The object is freed at the end of this block, after the list is in order.
        std::unique_ptr<GameObject> dying = std::move(objects_[g.slot_]);
        ++objectHoles_;
    }
}

void Scene::CompactLists() const {
    if (objectHoles_ > 0) {
        std::erase(objects_, nullptr);
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
        objectHoles_ = 0;
    }
}

const std::vector<std::unique_ptr<GameObject>>& Scene::objects() const {
    // Callers get a list without nulls, but indices kept from an earlier call may no longer fit.
    if (objectHoles_ > 0) CompactLists();
    return objects_;
}

void Scene::FlushDestroy() {
    // Repeats until both queues stay empty, so whatever destroy hooks queue goes in the same
    // flush.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        // Swapped with kept buffers: destruction hooks may queue more meanwhile.
        flushingComponents_.clear();
        flushingComponents_.swap(componentDestroyQueue_);
        for (const Ref<Component>& ref : flushingComponents_) {
            Component* c = ref.get();
            if (!c) continue;  // already gone
            GameObject& g = c->gameObject();
            if (g.destroying_) continue;  // goes with its object
            DestroyComponentNow(*c);
            auto& list = g.components_;
            // Searched only now, because the hooks just run may have changed the component list.
            auto it =
                std::find_if(list.begin(), list.end(),
                             [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it != list.end()) {
                // Held until the entry is erased, so the destructor runs when the list no longer
                // contains it.
                std::unique_ptr<Component> dying = std::move(*it);
                list.erase(it);
            }
        }
        flushingObjects_.clear();
        flushingObjects_.swap(destroyQueue_);
        // A queued object may already have gone with its parent.
        for (const Ref<GameObject>& ref : flushingObjects_) {
            if (GameObject* g = ref.get()) DestroyNow(*g);
        }
    }
    flushingComponents_.clear();
    flushingObjects_.clear();
}

void Scene::RunDelayedDestroys() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        DelayedDestroy& d = delayedDestroys_[i];
        Object* target = d.target.get();
        if (!target) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            continue;
        }
        if (clock_.time >= d.due) {
            // Copied first: d refers into the vector, and the erase moves the next entry into its
            // place. For the same reason i stays put after an erase.
            bool isObject = d.isObject;
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            if (isObject) {
                Destroy(*static_cast<GameObject*>(target));
            } else {
                Destroy(*static_cast<Component*>(target));
            }
            continue;
        }
        ++i;
    }
}

// ---- queries ----

GameObject* Scene::Find(std::string_view name) const {
    // The list is in creation order, so the oldest match wins; holes and hidden or dying objects
    // are passed over.
    for (auto& g : objects_) {
        if (g && g->activeInHierarchy() && !g->destroying() && g->name() == name) return g.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& g : objects_) {
        if (g && g->activeInHierarchy() && !g->destroying() && g->tag() == tag) return g.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& g : objects_) {
        if (g && g->activeInHierarchy() && !g->destroying() && g->tag() == tag) {
            out.push_back(g.get());
        }
    }
    return out;
}

// ---- the frame ----

template <class F>
void Scene::ForEach(Component::Hook hook, PhaseLists::Phase phase, F&& f) {
    const std::vector<Component*>& list = phases_.list(phase);
    size_t count = list.size();  // those added meanwhile wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // A hidden or disabled component is skipped but keeps its slot, as it may be enabled
        // again.
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        // Asked again after the call, because the answer can change while the hook runs.
        if (c->HasHook(hook)) {
            f(*c);
            // Still in its slot means still alive (destruction empties the slot).
            if (list[i] != c || c->HasHook(hook)) continue;
        }
        phases_.Drop(*c, phase);  // an empty hook: never walked again
    }
}

void Scene::RunDelayedCalls() {
    // Calls added by the ones run here wait for the next frame.
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].dead || clock_.time < calls_[i].due) continue;
        Component* c = calls_[i].target.get();
        if (!c) {
            calls_[i].dead = true;
            continue;
        }
        int index = calls_[i].index;
        if (calls_[i].repeat > 0) {
            // Counted from the due time and not from now, so the rhythm does not drift: due at 2.0
            // and repeating every 0.5, a call made at 2.03 is next due at 2.5. One that is several
            // periods late still runs once a frame until it catches up.
            calls_[i].due += calls_[i].repeat;
        } else {
            calls_[i].dead = true;
        }
        // Held here: the call may re-register names or destroy its own object.
        std::shared_ptr<std::function<void()>> call = c->calls_[index].second;
        if (*call) (*call)();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const PendingCall& p) { return p.dead || !p.target; }),
                 calls_.end());
}

void Scene::PhysicsStep() {
    const float dt = clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    // Hooks of this step read the fixed length as their delta; Frame puts the scaled one back
    // afterwards.
    clock_.deltaTime = dt;
    RunStarts();
    ForEach(Component::kFixedUpdate, PhaseLists::kFixedUpdate,
            [](Component& c) { c.FixedUpdate(); });
    FlushDestroy();
    routines_.ResumeFixedStep();
    FlushDestroy();
    // All systems finish the step, and the fixed clock moves on, before the first AfterPhysicsStep
    // sees the result.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->PhysicsStep(dt);
    clock_.fixedTime += dt;
    clock_.fixedStepCount++;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->AfterPhysicsStep();
    FlushDestroy();
    clock_.inFixedStep = false;
}

void Scene::Frame(float unscaledSeconds) {
    g_current = this;
    // 1. Input.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->BeginFrame();
    // 2. Time.
    float unscaled = clock_.BeginFrame(unscaledSeconds);
    // No more scaled time than the capped physics steps can run; the rest is dropped.
    float scaled = std::min(unscaled * clock_.timeScale,
                            Clock::kMaxPhysicsStepsPerFrame * clock_.fixedDeltaTime);
    clock_.frameCount++;
    clock_.unscaledDeltaTime = unscaled;
    clock_.unscaledTime += unscaled;
    // Must move on before any routine resumes, since Ready compares it with the frame in which a
    // wait began.
    routines_.frame = clock_.frameCount;
    routines_.unscaledTime = clock_.unscaledTime;
    // 3. Physics steps, at the scaled clock's fixed times.
    if (clock_.timeScale > 0) {
        clock_.fixedAccumulator += scaled;
        // With steps of 0.02 and 0.05 gathered, two steps run and 0.01 stays for the next frame.
        // The small tolerance lets a step run when rounding left the sum just short; the tiny
        // negative rest is set to zero below.
        for (int n = 0; clock_.fixedAccumulator >= clock_.fixedDeltaTime - 1e-9; ++n) {
            if (n == Clock::kMaxPhysicsStepsPerFrame) {
                // A step made shorter since the last frame: drop what is left over.
                clock_.fixedAccumulator = 0;
                break;
            }
            clock_.fixedAccumulator -= clock_.fixedDeltaTime;
            // Still the time before this frame's share is added, so a wait in seconds begun during
            // a step counts from there.
            routines_.time = clock_.time;
            PhysicsStep();
        }
        if (clock_.fixedAccumulator < 0) clock_.fixedAccumulator = 0;
    }
    clock_.time += scaled;
    // With a time scale of 0 no physics step runs, but the every-frame hooks still do, with a
    // delta of 0.
    clock_.deltaTime = scaled;
    routines_.time = clock_.time;
    // 4. Every-frame hooks.
    RunStarts();
    ForEach(Component::kUpdate, PhaseLists::kUpdate, [](Component& c) { c.Update(); });
    FlushDestroy();
    // 5. Routines and delayed calls.
    routines_.ResumeFrame();
    RunDelayedCalls();
    // Due destructions only join the queue here; the flush right after carries them out in the
    // same frame.
    RunDelayedDestroys();
    FlushDestroy();
    // 6. Animation and its IK pass.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Animate(scaled);
    // A separate loop, so each system's IK runs after all systems have animated.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->AnimateIK();
    FlushDestroy();
    // 7. After all updates.
    ForEach(Component::kLateUpdate, PhaseLists::kLateUpdate, [](Component& c) { c.LateUpdate(); });
    FlushDestroy();
    // 8. Rendering.
    // No flush between the two: a click replayed before rendering must destroy exactly when
    // the same click made while drawing does.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->BeforeRender();
    // With rendering off only the drawing is left out; the hooks before it and the end of the
    // frame still run.
    if (rendering) {
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Render();
    }
    // 9. End of frame.
    routines_.ResumeEndOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->EndFrame();
    // 10. Deferred destruction.
    FlushDestroy();
    // Nothing walks the lists at this point, so closing holes and renumbering slots disturbs no
    // loop.
    CompactLists();
    phases_.Compact();
    // The log folds a frame whose lines repeat the last frame's.
    Debug::EndFrame();
}

void Scene::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(frameLength);
}

void Scene::Simulate(float seconds) {
    // Rounds to the nearest whole frame, so a quotient of 59.9999 gives 60 and less than half a
    // frame gives none.
    int frames = static_cast<int>(seconds / frameLength + 0.5f);
    Step(frames);
}

}  // namespace sawari
