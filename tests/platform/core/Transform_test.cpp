#include <gtest/gtest.h>

#include <functional>

#include "support/Expect.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

using test::ExpectVec;

class Transforms : public ::testing::Test {
protected:
    test::TestWorld world;
    // A parent at (10, 0, 0), turned 90° right, scaled 2: local +Z points along world +X.
    Transform& parent = [this]() -> Transform& {
        Transform& t = world.Create("parent").transform();
        t.SetPosition({10, 0, 0});
        t.SetRotation(Quat::Euler(0, 90, 0));
        t.SetLocalScale({2, 2, 2});
        return t;
    }();
};

TEST_F(Transforms, ParentingKeepsWorldPoseOrLocalValues) {
    Transform& keep = world.Create("keep").transform();
    keep.SetPosition({10, 0, 4});
    keep.SetRotation(Quat::Euler(0, 90, 0));
    keep.SetParent(&parent, true);
    ExpectVec(keep.position(), {10, 0, 4});
    ExpectVec(keep.localPosition(), {-2, 0, 0});  // 4 m to world +Z is 2 units to local −X
    ExpectVec(keep.localEulerAngles(), {0, 0, 0});
    ExpectVec(keep.localScale(), {0.5f, 0.5f, 0.5f});
    ExpectVec(keep.lossyScale(), {1, 1, 1});

    Transform& local = world.Create("local").transform();
    local.SetLocalPosition({0, 0, 1});
    local.SetParent(&parent, false);
    ExpectVec(local.localPosition(), {0, 0, 1});
    ExpectVec(local.position(), {12, 0, 0});  // 1 unit along local +Z, scaled 2
    ExpectVec(local.forward(), Vec3::right);

    // Unparenting with the world pose kept.
    local.SetParent(nullptr, true);
    ExpectVec(local.position(), {12, 0, 0});
    ExpectVec(local.lossyScale(), {2, 2, 2});
    EXPECT_EQ(parent.childCount(), 1);
}

// A name anywhere below, depth first: the first branch's deep match before a later branch's.
TEST_F(Transforms, FindBelowSearchesEveryLevelDepthFirst) {
    Transform& a = world.Create("a", &parent).transform();
    Transform& deep = world.Create("Hand", &world.Create("arm", &a).transform()).transform();
    world.Create("Hand", &world.Create("b", &parent).transform());
    EXPECT_EQ(parent.FindBelow("Hand"), &deep);
    EXPECT_EQ(parent.FindBelow("arm"), a.Find("arm"));
    EXPECT_EQ(parent.FindBelow("parent"), nullptr);  // only what is below
    EXPECT_EQ(parent.FindBelow("Foot"), nullptr);
}

TEST_F(Transforms, PointDirectionAndVectorConversions) {
    ExpectVec(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectVec(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectVec(parent.TransformDirection({0, 0, 1}), {1, 0, 0});  // no scale
    ExpectVec(parent.TransformVector({0, 0, 1}), {2, 0, 0});     // with scale
    ExpectVec(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectVec(parent.InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectVec(parent.right(), {0, 0, -1});
    ExpectVec(parent.up(), {0, 1, 0});
}

TEST_F(Transforms, LossyScaleMultipliesDownTheHierarchy) {
    Transform& child = world.Create("child", &parent).transform();
    child.SetLocalScale({1, 3, 0.5f});
    Transform& grandchild = world.Create("grandchild", &child).transform();
    grandchild.SetLocalScale({-1, 1, 1});  // mirrored
    ExpectVec(child.lossyScale(), {2, 6, 1});
    ExpectVec(grandchild.lossyScale(), {-2, 6, 1});
}

TEST_F(Transforms, ChildrenFollowAndVersionsSeeMoves) {
    Transform& child = world.Create("child", &parent).transform();
    child.SetLocalPosition({0, 1, 0});
    uint64_t before = child.version();
    parent.SetPosition({0, 0, 0});
    EXPECT_GT(child.version(), before);  // a parent move is a move of the child
    ExpectVec(child.position(), {0, 2, 0});
    // No cycles: a parent cannot become its child's child.
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    // Rotating in world space about a world axis.
    parent.Rotate(Vec3::up, -90, Space::World);
    ExpectVec(parent.forward(), Vec3::forward);
    parent.LookAt({0, 0, -5});
    ExpectVec(parent.forward(), Vec3::back);
}

// Setting a local position and rotation at once marks everything below as two moves would.
TEST_F(Transforms, ALocalPoseSetAtOnceReachesEveryObjectBelow) {
    Transform& top = world.Create("top", &parent).transform();
    Transform& mid = world.Create("mid", &top).transform();
    Transform& deep = world.Create("deep", &mid).transform();
    Transform& leaf = world.Create("leaf", &top).transform();
    mid.SetLocalPosition({0, 1, 0});
    deep.SetLocalPosition({0, 0, 1});
    Transform* below[] = {&mid, &deep, &leaf};
    for (Transform* t : below) (void)t->position();
    uint64_t before[3];
    for (int i = 0; i < 3; ++i) {
        below[i]->hasChanged = false;
        before[i] = below[i]->version();
    }
    top.SetLocalPositionAndRotation({0, 0, 1}, Quat::Euler(0, -90, 0));  // turned back
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(below[i]->gameObject().name());
        EXPECT_TRUE(below[i]->hasChanged);
        EXPECT_GT(below[i]->version(), before[i]);
    }
    ExpectVec(leaf.position(), {12, 0, 0});
    ExpectVec(deep.position(), {12, 2, 2});
}

// A move reaches every object below, leaves and inner ones alike: each is marked changed, its
// version grows and its world pose follows.
TEST_F(Transforms, AMoveReachesEveryObjectBelow) {
    Transform& mid = world.Create("mid", &parent).transform();
    Transform& deep = world.Create("deep", &mid).transform();
    Transform& leaf = world.Create("leaf", &parent).transform();
    mid.SetLocalPosition({0, 1, 0});
    deep.SetLocalPosition({0, 0, 1});
    Transform* below[] = {&mid, &deep, &leaf};
    for (Transform* t : below) (void)t->position();
    uint64_t before[3];
    for (int i = 0; i < 3; ++i) {
        below[i]->hasChanged = false;
        before[i] = below[i]->version();
    }
    parent.SetPosition({0, 0, 0});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(below[i]->gameObject().name());
        EXPECT_TRUE(below[i]->hasChanged);
        EXPECT_GT(below[i]->version(), before[i]);
    }
    ExpectVec(deep.position(), {2, 2, 0});  // parent turned 90° right, scaled 2
    ExpectVec(leaf.position(), {0, 0, 0});
}

// Back from world to local space after each kind of change here or above: the way back is
// kept between asks, so every change must be seen by it.
TEST_F(Transforms, InverseConversionsFollowEveryChange) {
    Transform& child = world.Create("child", &parent).transform();
    child.SetLocalPosition({0, 1, 3});
    Transform& other = world.Create("other").transform();
    other.SetPosition({-5, 2, 0});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"own position",
         [&] {
             child.SetLocalPosition({1, -2, 0.5f});
         }},
        {"own rotation", [&] { child.SetLocalRotation(Quat::Euler(30, 10, 0)); }},
        {"own scale",
         [&] {
             child.SetLocalScale({1, 3, 0.5f});
         }},
        {"own local pose",
         [&] {
             child.SetLocalPositionAndRotation({2, 0, -1}, Quat::Euler(0, 40, 15));
         }},
        {"world pose",
         [&] {
             child.SetPositionAndRotation({4, 4, 4}, Quat::Euler(0, 0, 45));
         }},
        {"the parent's move",
         [&] {
             parent.SetPosition({0, -3, 7});
         }},
        {"the parent's turn", [&] { parent.SetRotation(Quat::Euler(0, -60, 20)); }},
        {"a new parent", [&] { child.SetParent(&other, false); }},
    };
    const Vector3 p{0.5f, -1, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)child.InverseTransformPoint(p);  // asked before the change
        c.change();
        const Vector3 local = Vector3(glm::inverse(child.localToWorldMatrix()) * Vector4(p, 1));
        ExpectVec(child.InverseTransformPoint(p), local);
        ExpectVec(child.TransformPoint(child.InverseTransformPoint(p)), p);
        ExpectVec(child.InverseTransformVector(child.TransformVector(p)), p);
    }
}

}  // namespace
}  // namespace sawari
