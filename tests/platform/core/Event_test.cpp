#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

class Light : public Behaviour {
public:
    std::vector<float> seen;
    Event<float>* source = nullptr;
    void OnUpdate(float dt) { seen.push_back(dt); }
    void Other(float dt) { seen.push_back(-dt); }
    void RemoveSelf(float dt) {
        seen.push_back(dt);
        source->RemoveListener(this, &Light::RemoveSelf);
    }
    void AddAnother(float) { source->AddListener(this, &Light::OnUpdate); }
};

TEST(Event, RemoveThenAddLeavesOneSubscription) {
    test::TestWorld world;
    Light& l = world.Spawn<Light>();
    Event<float> onUpdate;
    for (int i = 0; i < 3; ++i) {
        onUpdate.RemoveListener(&l, &Light::OnUpdate);
        onUpdate.AddListener(&l, &Light::OnUpdate);
    }
    onUpdate.AddListener(&l,
                         &Light::Other);  // another member of the same owner is another listener
    onUpdate.Invoke(0.5f);
    EXPECT_EQ(l.seen, (std::vector<float>{0.5f, -0.5f}));
    // Adding without removing subscribes twice.
    onUpdate.AddListener(&l, &Light::OnUpdate);
    l.seen.clear();
    onUpdate.Invoke(1);
    EXPECT_EQ(l.seen, (std::vector<float>{1, -1, 1}));
    // One remove drops every copy of that (owner, member).
    onUpdate.RemoveListener(&l, &Light::OnUpdate);
    EXPECT_EQ(onUpdate.listenerCount(), 1u);
}

TEST(Event, ListenersOfDestroyedOwnersAreSkippedAndDropped) {
    test::TestWorld world;
    Light& a = world.Spawn<Light>();
    Light& b = world.Spawn<Light>();
    Event<float> e;
    e.AddListener(&a, &Light::OnUpdate);
    e.AddListener(&b, &Light::OnUpdate);
    world.scene().Destroy(a.gameObject());
    world.Step();
    e.Invoke(2);  // a is gone: must not be called
    EXPECT_EQ(b.seen, (std::vector<float>{2}));
    EXPECT_EQ(e.listenerCount(), 1u);
}

TEST(Event, ChangesDuringARaise) {
    test::TestWorld world;
    Light& l = world.Spawn<Light>();
    Event<float> e;
    l.source = &e;
    e.AddListener(&l, &Light::RemoveSelf);
    e.AddListener(&l, &Light::AddAnother);
    e.Invoke(1);  // RemoveSelf runs once; the listener added now waits for the next raise
    EXPECT_EQ(l.seen, (std::vector<float>{1}));
    e.RemoveListener(&l, &Light::AddAnother);
    e.Invoke(2);
    EXPECT_EQ(l.seen, (std::vector<float>{1, 2}));
}

}  // namespace
}  // namespace sawari
