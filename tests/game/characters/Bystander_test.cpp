#include "game/characters/Bystander.h"

#include <gtest/gtest.h>

#include "game/characters/HumanoidTemplate.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

Color ColorOf(Transform& root, std::string_view shape) {
    Transform* t = root.FindBelow(shape);
    EXPECT_NE(t, nullptr) << shape;
    return t ? t->gameObject().GetComponent<MeshRenderer>()->material.color : Color{};
}

// A figure wears the look its data gives, part by part; what the look has no colour for
// (the eyes, the soles) keeps the model's own.
TEST(Bystander, DressesTheFigureInItsLook) {
    test::TestWorld world;
    GameObject& plain = world.scene().Instantiate(HumanoidTemplate());
    GameObject* made = nullptr;
    Bystander* dressed = nullptr;
    {
        // As a scene file sets the fields: before the component wakes.
        Scene::BuildScope build(world.scene());
        made = &world.scene().Instantiate(HumanoidTemplate());
        dressed = &made->AddComponent<Bystander>();
        dressed->skin = {0.4f, 0.3f, 0.2f, 1};
        dressed->shirt = {0.1f, 0.6f, 0.3f, 1};
        dressed->trousers = {0.7f, 0.7f, 0.6f, 1};
        dressed->shoes = {0.3f, 0.2f, 0.1f, 1};
        dressed->hair = {0.5f, 0.5f, 0.5f, 1};
    }
    GameObject& g = *made;
    const Bystander& b = *dressed;
    struct Row {
        const char* shape;
        Color want;
    } rows[] = {{"HeadHeadShape", b.skin},       {"LeftHandLeftHandShape", b.skin},
                {"ChestChestShape", b.shirt},    {"LeftUpperArmSleeveShape", b.shirt},
                {"HipsPelvisShape", b.trousers}, {"RightLowerLegLowerLegShape", b.trousers},
                {"RightFootShoeShape", b.shoes}, {"HeadHairShape", b.hair},
                {"HeadBrowsShape", b.hair}};
    for (const Row& r : rows) {
        EXPECT_TRUE(ColorOf(g.transform(), r.shape) == r.want) << r.shape;
    }
    for (const char* own : {"HeadEyesShape", "LeftFootSoleShape", "HipsBeltShape"}) {
        EXPECT_TRUE(ColorOf(g.transform(), own) == ColorOf(plain.transform(), own)) << own;
    }
}

// Its clip plays from when it is shown, and again from the start each time it is shown again.
TEST(Bystander, PlaysItsClipFromWhenItIsShown) {
    test::TestWorld world;
    GameObject* made = nullptr;
    {
        Scene::BuildScope build(world.scene());
        made = &world.scene().Instantiate(HumanoidTemplate());
        made->AddComponent<Bystander>().clip = "handshake";
    }
    GameObject& g = *made;
    world.Step(30);
    Animator& a = *g.GetComponent<Animator>();
    ASSERT_TRUE(a.hasController());
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("handshake"));
    EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    g.SetActive(false);
    world.Step();
    g.SetActive(true);
    world.Step();
    EXPECT_LT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
}

}  // namespace
}  // namespace sawari
