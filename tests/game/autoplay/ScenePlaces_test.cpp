// The scripted player's look-up of objects by path: kept once found, and found again when what
// it kept is destroyed or moved away from the path.
#include <gtest/gtest.h>

#include "game/autoplay/ScenePlaces.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

TEST(ScenePlaces, FindsThePathsFirstObjectAndFollowsItWhenItGoesOrMoves) {
    TestWorld world;
    Scene& scene = world.scene();
    auto make = [&](const char* name, GameObject* parent) -> GameObject& {
        return world.Create(name, parent ? &parent->transform() : nullptr);
    };
    GameObject& canvas = make("Canvas", nullptr);
    GameObject& panel = make("Panel", &canvas);
    GameObject& first = make("Line", &panel);
    GameObject& other = make("Canvas", nullptr);
    GameObject& otherPanel = make("Panel", &other);
    GameObject& second = make("Line", &otherPanel);
    ScenePlaces places(scene);

    EXPECT_EQ(places.Find("Canvas/Panel/Line"), &first) << "the first in creation order";
    first.SetActive(false);
    EXPECT_EQ(places.Find("Canvas/Panel/Line"), &first) << "hidden still counts";
    EXPECT_FALSE(places.Shown("Canvas/Panel/Line"));
    // Moved out from under the path: the next object on it.
    first.transform().SetParent(nullptr, true);
    EXPECT_EQ(places.Find("Canvas/Panel/Line"), &second);
    EXPECT_EQ(ScenePlaces(scene).Find("Line"), &first) << "now a root of its own";
    // Renamed away, then destroyed: nothing is left on the path.
    otherPanel.SetName("Board");
    EXPECT_EQ(places.Find("Canvas/Panel/Line"), nullptr);
    EXPECT_EQ(places.Find("Canvas/Board/Line"), &second);
    scene.DestroyImmediate(other);
    EXPECT_EQ(places.Find("Canvas/Board/Line"), nullptr);
    // A path that appears later is found once it exists.
    EXPECT_EQ(places.Find("Canvas/Panel/Later"), nullptr);
    GameObject& later = make("Later", &panel);
    EXPECT_EQ(places.Find("Canvas/Panel/Later"), &later);
}

}  // namespace
}  // namespace sawari::test
