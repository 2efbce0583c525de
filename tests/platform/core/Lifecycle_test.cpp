/*
 * Follows objects and components from waking to destruction: when the hooks run, how weak
 * references read once their target is gone, what searches find, and how a template is turned into
 * objects. Hooks writes one letter per hook into a string, so an expected text such as "AESu"
 * states both which hooks ran and in which order. Destroy only queues, and its target stays usable
 * until the phase ends, so the tests step the world before they look; DestroyImmediate acts at
 * once. Later tests mix the two, and change the hierarchy while something is being destroyed.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

class Hooks : public Behaviour {
public:
    std::string calls;
    std::string* out = &calls;  // point elsewhere to read the record after destruction
    void Awake() override { *out += "A"; }
    void OnEnable() override { *out += "E"; }
    void Start() override { *out += "S"; }
    void Update() override { *out += "u"; }
    void OnDisable() override { *out += "D"; }
    void OnDestroy() override { *out += "X"; }
};

TEST(WeakRef, ReadsAsNoneAfterDestroy) {
    test::TestWorld world;
    GameObject& root = world.Create("root");
    GameObject& child = world.Create("child", &root.transform());
    GameObject& grandchild = world.Create("grandchild", &child.transform());
    Hooks& rootHooks = root.AddComponent<Hooks>();
    Hooks& lone = grandchild.AddComponent<Hooks>();
    Ref<GameObject> rRoot(root), rChild(child), rGrand(grandchild);
    Ref<Hooks> rRootHooks(rootHooks), rLone(lone);
    Ref<Transform> rChildTransform(child.transform());
    Ref<Component> asBase = rLone;  // a base-class reference follows the same object

    world.scene().Destroy(lone);  // a component alone: its object stays
    world.Step();
    EXPECT_FALSE(rLone);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(rGrand);
    EXPECT_EQ(grandchild.GetComponent<Hooks>(), nullptr);

    world.scene().Destroy(root);  // children go with the parent
    world.Step();
    for (bool alive :
         {bool(rRoot), bool(rChild), bool(rGrand), bool(rRootHooks), bool(rChildTransform)}) {
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(rRoot.get(), nullptr);
    EXPECT_TRUE(rRoot == nullptr);
    // The three objects were all there was, so anything left here was not freed.
    EXPECT_TRUE(world.scene().objects().empty());
}

TEST(WeakRef, DestroyWaitsForTheEndOfThePhase) {
    test::TestWorld world;
    struct Killer : Behaviour {
        Ref<Hooks> victim;
        bool victimAliveAfterDestroy = false;
        void Update() override {
            // A victim that is gone reads as none, so a later update stops before the dereference.
            if (!victim) return;
            scene().Destroy(victim->gameObject());
            // Read inside the same update: Destroy has been called, but the target must still be
            // there.
            victimAliveAfterDestroy = bool(victim);
        }
    };
    Hooks& victim = world.Spawn<Hooks>();
    Killer& k = world.Spawn<Killer>();
    k.victim = victim;
    world.Step();
    EXPECT_TRUE(k.victimAliveAfterDestroy);  // usable until the update phase ends
    EXPECT_FALSE(k.victim);
}

TEST(WeakRef, DelayedDestroyInScaledSeconds) {
    test::TestWorld world;
    Hooks& h = world.Spawn<Hooks>();
    Ref<Hooks> ref(h);
    world.scene().Destroy(h.gameObject(), 0.5f);
    // 0.45 s is short of the 0.5 s delay; the next 0.1 s makes 0.55 s and passes it.
    world.Simulate(0.45f);
    EXPECT_TRUE(ref);
    world.Simulate(0.1f);
    EXPECT_FALSE(ref);
}

TEST(ShowHide, HooksFollowTheActiveState) {
    test::TestWorld world;
    GameObject& parent = world.Create("parent");
    GameObject& obj = world.Create("obj", &parent.transform());
    Hooks& h = obj.AddComponent<Hooks>();
    EXPECT_EQ(h.calls, "AE");
    world.Step();
    EXPECT_EQ(h.calls, "AESu");
    obj.SetActive(false);
    obj.SetActive(false);  // again: nothing
    world.Step(2);
    obj.SetActive(true);
    EXPECT_EQ(h.calls, "AESuDE");  // no second Awake or Start
    parent.SetActive(false);       // hidden through its parent
    EXPECT_FALSE(obj.activeInHierarchy());
    EXPECT_TRUE(obj.activeSelf());
    // Two switches now hide it; turning the parent back on clears only one, so OnEnable must not
    // run.
    obj.SetActive(false);
    parent.SetActive(true);  // still hidden by itself
    world.Step();
    EXPECT_EQ(h.calls, "AESuDED");
    h.SetEnabled(false);  // a disabled behaviour on an inactive object: no hook now
    obj.SetActive(true);
    // Active but disabled, so there is still neither an "E" nor an update.
    world.Step();
    EXPECT_EQ(h.calls, "AESuDED");
    h.SetEnabled(true);
    world.Step();
    EXPECT_EQ(h.calls, "AESuDEDEu");
    std::string after;
    // The component's own string dies with it, so the last hooks write to a local.
    h.out = &after;
    world.scene().Destroy(obj);
    world.Step();
    EXPECT_EQ(after, "DX");
}

TEST(ShowHide, ComponentOnHiddenObjectWakesWhenFirstShown) {
    test::TestWorld world;
    GameObject& obj = world.Create("panel");
    // Hidden before the component is added, so adding it cannot wake it.
    obj.SetActive(false);
    Hooks& h = obj.AddComponent<Hooks>();
    world.Step(3);
    EXPECT_EQ(h.calls, "");
    EXPECT_EQ(world.scene().FindObjectOfType<Hooks>(), nullptr);
    EXPECT_EQ(world.scene().FindObjectOfType<Hooks>(true), &h);  // including inactive
    obj.SetActive(true);
    EXPECT_EQ(h.calls, "AE");
    world.Step();
    EXPECT_EQ(h.calls, "AESu");
}

TEST(ShowHide, BuildScopeDefersWakingUntilConfigured) {
    test::TestWorld world;
    struct Configured : Behaviour {
        int speed = 0;
        // Tells three outcomes apart: -1 is not woken yet, 0 woken before speed was set, 7 woken
        // after.
        int speedAtAwake = -1;
        void Awake() override { speedAtAwake = speed; }
    };
    Configured* c = nullptr;
    {
        Scene::BuildScope build(world.scene());
        // Outside a scope Spawn would run Awake right here, with speed still 0.
        c = &world.Spawn<Configured>();
        c->SetEnabled(false);  // switching it back on must not wake it early either
        c->SetEnabled(true);
        c->speed = 7;
        EXPECT_EQ(c->speedAtAwake, -1);
    }
    EXPECT_EQ(c->speedAtAwake, 7);
}

TEST(Finding, ChildrenParentsAndInactive) {
    test::TestWorld world;
    GameObject& bike = world.Create("bike");
    GameObject& wheel = world.Create("wheel", &bike.transform());
    GameObject& hidden = world.Create("hidden", &bike.transform());
    Hooks& onWheel = wheel.AddComponent<Hooks>();
    Hooks& onHidden = hidden.AddComponent<Hooks>();
    hidden.SetActive(false);
    // Looks on the bike itself only; the two components sit on its children.
    EXPECT_EQ(bike.GetComponent<Hooks>(), nullptr);
    EXPECT_EQ(bike.GetComponentInChildren<Hooks>(), &onWheel);
    EXPECT_EQ(bike.GetComponentsInChildren<Hooks>().size(), 1u);
    EXPECT_EQ(bike.GetComponentsInChildren<Hooks>(true).size(), 2u);
    EXPECT_EQ(onWheel.GetComponentInParent<Transform>(), &wheel.transform());  // self first
    EXPECT_EQ(world.scene().FindObjectsOfType<Hooks>().size(), 1u);
    EXPECT_EQ(world.scene().FindObjectsOfType<Hooks>(true).size(), 2u);
    // Finding a child by name does not care whether it is active, unlike the component searches
    // above.
    EXPECT_EQ(bike.transform().Find("hidden"), &hidden.transform());
    (void)onHidden;
}

TEST(Templates, InstantiateReturnsAConfiguredRoot) {
    test::TestWorld world;
    // A template is a function that builds its objects in the given scene and returns the root;
    // the pose given to Instantiate goes to that root.
    Template tmpl = [](Scene& s) -> GameObject& {
        GameObject& root = s.CreateObject("car");
        s.CreateObject("door", &root.transform()).AddComponent<Hooks>();
        return root;
    };
    GameObject& a = world.scene().Instantiate(tmpl, {1, 2, 3}, Quat::Euler(0, 90, 0));
    GameObject& b = world.scene().Instantiate(tmpl);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.transform().position(), Vector3(1, 2, 3));
    Hooks* door = a.GetComponentInChildren<Hooks>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->calls, "AE");
    // A 90 degree turn about y points the root along +x, and the door, its child, turns with it.
    // The tolerance takes up rounding.
    EXPECT_NEAR(door->transform().forward().x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

TEST(WeakRef, QueuedDestroyThenDestroyImmediate) {
    test::TestWorld world;
    struct Case {
        const char* what;
        bool component;
    } cases[] = {
        {"component queued, object destroyed at once", true},
        {"object queued, then destroyed at once", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& g = world.Create("doomed");
        Hooks& h = g.AddComponent<Hooks>();
        // Declared in the loop so that each case starts with an empty record, and outside the
        // component so that it outlives it.
        std::string record;
        h.out = &record;
        if (c.component) {
            // Leaves an entry for the component in the queue while its object is freed below.
            world.scene().Destroy(h);
        } else {
            world.scene().Destroy(g);
        }
        world.scene().DestroyImmediate(g);
        world.Step();             // the queued entry must not touch the freed object
        EXPECT_EQ(record, "DX");  // destroyed exactly once
    }
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

// Builds more on its own object from its destroyed hook, the way a wreck might leave debris.
class LeavesSomethingBehind : public Behaviour {
public:
    bool asChild = false;
    std::string* record = nullptr;
    void OnDestroy() override {
        if (asChild) {
            Hooks& h = scene().CreateObject("debris", &transform()).AddComponent<Hooks>();
            // Set only after AddComponent has woken the component, so "AE" went to its own string
            // and the record starts with what follows.
            h.out = record;
        } else {
            // Nothing is woken on an object that is going, and what never woke gets no OnDisable
            // or OnDestroy, so the record stays empty.
            gameObject().AddComponent<Hooks>().out = record;
        }
    }
};

TEST(WeakRef, WhatDestroyHooksAddGoesWithTheObject) {
    struct Case {
        const char* what;
        bool asChild;
        const char* hooks;  // of what the hook added, from just after it was added
    } cases[] = {
        {"a component on the dying object never wakes", false, ""},
        {"a child under the dying object goes with it", true, "DX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world of its own per case, so the empty checks below see only this wreck and what it
        // left.
        test::TestWorld world;
        std::string record;
        LeavesSomethingBehind& l = world.Spawn<LeavesSomethingBehind>("wreck");
        l.asChild = c.asChild;
        l.record = &record;
        world.scene().Destroy(l.gameObject());
        world.Step(3);  // the next frames must not visit anything of the freed object
        EXPECT_EQ(record, c.hooks);
        EXPECT_TRUE(world.scene().objects().empty());
        EXPECT_TRUE(world.scene().FindObjectsOfType<Hooks>(true).empty());
    }
}

TEST(WeakRef, ChildTakenOffADoomedParentStillGoes) {
    // Destroy marks the whole hierarchy at the call; moving a child out before the phase ends
    // must not leave it half destroyed (never updated, never freed).
    test::TestWorld world;
    GameObject& parent = world.Create("truck");
    GameObject& child = world.Create("smoke", &parent.transform());
    std::string record;
    // Awake and OnEnable have run by the time the pointer is set, so the record holds only the
    // end.
    child.AddComponent<Hooks>().out = &record;
    Ref<GameObject> childRef(child);
    world.scene().Destroy(parent);
    // The child is now a root, so walking down from the parent no longer reaches it; its own mark
    // must be enough.
    child.transform().SetParent(nullptr);
    world.Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(record, "DX");
    EXPECT_TRUE(world.scene().objects().empty());
}

}  // namespace
}  // namespace sawari
