// The scene's per-type lists: lookups by base type, the enabled lists systems draw from, and
// removal in bulk with creation order kept.
#include <gtest/gtest.h>

#include <vector>

#include "support/TestWorld.h"

namespace sawari {
namespace {

struct Part : Behaviour {};
struct Wheel : Part {};
struct Seat : Part {};

// Records its number in the frame's shared list, from Update or LateUpdate.
struct Ticker : Behaviour {
    int id = 0;
    std::vector<int>* seen = nullptr;
    void Update() override { seen->push_back(id); }
};
struct LateTicker : Behaviour {
    int id = 0;
    std::vector<int>* seen = nullptr;
    void LateUpdate() override { seen->push_back(id); }
};

TEST(Registry, TypeLookupsJoinDerivedTypesInCreationOrder) {
    test::TestWorld world;
    Part& part = world.Spawn<Part>();
    Wheel& front = world.Spawn<Wheel>();
    Seat& seat = world.Spawn<Seat>();
    Wheel& rear = world.Spawn<Wheel>();
    Scene& scene = world.scene();
    EXPECT_EQ(scene.FindObjectsOfType<Part>(), (std::vector<Part*>{&part, &front, &seat, &rear}));
    EXPECT_EQ(scene.FindObjectsOfType<Wheel>(), (std::vector<Wheel*>{&front, &rear}));
    EXPECT_EQ(scene.FindObjectOfType<Part>(), &part);

    part.gameObject().SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Part>(), &front);
    EXPECT_EQ(scene.FindObjectOfType<Part>(true), &part);
    scene.Destroy(front.gameObject());  // marked: gone from lookups at once
    EXPECT_EQ(scene.FindObjectOfType<Part>(), &seat);
    EXPECT_EQ(scene.FindObjectsOfType<Wheel>(true), std::vector<Wheel*>{&rear});
    world.Step();
    EXPECT_EQ(scene.FindObjectsOfType<Part>(true), (std::vector<Part*>{&part, &seat, &rear}));
}

TEST(Registry, EnabledListsFollowEnableAndKeepCreationOrder) {
    test::TestWorld world;
    Scene& scene = world.scene();
    Part& a = world.Spawn<Part>();
    Wheel& b = world.Spawn<Wheel>();
    Part& c = world.Spawn<Part>();
    std::vector<Part*> enabled;
    auto collect = [&] {
        scene.CollectEnabled(enabled);
        return enabled;
    };
    EXPECT_EQ(collect(), (std::vector<Part*>{&a, &b, &c}));
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    EXPECT_EQ(collect(), std::vector<Part*>{&c});
    b.gameObject().SetActive(true);  // back in creation order, not at the end
    a.SetEnabled(true);
    EXPECT_EQ(collect(), (std::vector<Part*>{&a, &b, &c}));
    scene.DestroyImmediate(b.gameObject());
    EXPECT_EQ(collect(), (std::vector<Part*>{&a, &c}));
    {
        Scene::BuildScope build(scene);
        world.Spawn<Part>();
        EXPECT_EQ(collect().size(), 2u);  // not enabled before the scope closes
    }
    EXPECT_EQ(collect().size(), 3u);
}

// Destroying most of a crowd in one frame (queued and at once) leaves the rest called in
// creation order, each phase only with those that have its hook.
TEST(Registry, BulkRemovalKeepsPhaseOrder) {
    test::TestWorld world;
    Scene& scene = world.scene();
    std::vector<int> updates, lates;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        GameObject& g = world.Create("crowd");
        if (i % 2 == 0) {
            auto& t = g.AddComponent<Ticker>();
            t.id = i;
            t.seen = &updates;
        } else {
            auto& t = g.AddComponent<LateTicker>();
            t.id = i;
            t.seen = &lates;
        }
        objects.push_back(&g);
    }
    world.Step();
    for (int i = 0; i < 300; ++i) {
        if (i % 5 == 0) continue;
        if (i % 3 == 0) {
            scene.DestroyImmediate(*objects[static_cast<size_t>(i)]);
        } else {
            scene.Destroy(*objects[static_cast<size_t>(i)]);
        }
    }
    world.Step();
    updates.clear();
    lates.clear();
    world.Step();
    std::vector<int> evens, odds;
    for (int i = 0; i < 300; i += 5) (i % 2 == 0 ? evens : odds).push_back(i);
    EXPECT_EQ(updates, evens);
    EXPECT_EQ(lates, odds);
    EXPECT_EQ(scene.objects().size(), 60u);
    EXPECT_EQ(scene.FindObjectsOfType<Ticker>().size(), evens.size());
    GameObject& late = world.Create("late");
    auto& t = late.AddComponent<Ticker>();
    t.id = 1000;
    t.seen = &updates;
    updates.clear();
    world.Step();
    evens.push_back(1000);
    EXPECT_EQ(updates, evens);  // a newcomer goes last
}

// Objects hidden from the start wake in any order, some after younger ones and some while
// others' hooks leave the lists: each phase still calls them in creation order.
TEST(Registry, ComponentsWokenLaterTakeTheirPlaceInCreationOrder) {
    test::TestWorld world;
    std::vector<int> updates, lates;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 8; ++i) {
        GameObject& g = world.Create("hidden");
        if (i % 3 != 2) g.SetActive(false);
        auto& t = g.AddComponent<Ticker>();
        t.id = i;
        t.seen = &updates;
        auto& l = g.AddComponent<LateTicker>();
        l.id = i;
        l.seen = &lates;
        objects.push_back(&g);
    }
    world.Step();
    EXPECT_EQ(updates, (std::vector<int>{2, 5}));
    for (int i : {7, 0}) objects[static_cast<size_t>(i)]->SetActive(true);
    world.Step();
    world.scene().Destroy(*objects[5]);
    for (int i : {4, 3, 6}) objects[static_cast<size_t>(i)]->SetActive(true);
    world.Step();
    objects[1]->SetActive(true);
    updates.clear();
    lates.clear();
    world.Step();
    const std::vector<int> all = {0, 1, 2, 3, 4, 6, 7};
    EXPECT_EQ(updates, all);
    EXPECT_EQ(lates, all);
}

}  // namespace
}  // namespace sawari
