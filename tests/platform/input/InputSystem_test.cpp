#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace sawari {
namespace {

TEST(InputSystem, EachScenePollsAndReadsItsOwnInput) {
    Scene first;
    first.System<InputSystem>().channel().scripted->SetKey("E", true);
    Scene second;  // now the current scene
    second.System<InputSystem>().channel().scripted->SetKey("Q", true);

    second.Frame(1.0f / 60);
    EXPECT_TRUE(Input::GetKey("Q"));
    EXPECT_FALSE(Input::GetKey("E"));  // the first scene's key is not the second's

    first.Frame(1.0f / 60);
    EXPECT_TRUE(Input::GetKey("E"));
    EXPECT_FALSE(Input::GetKey("Q"));
}

TEST(InputSystem, ATapLastsOneFrameOfTheSceneThatPollsIt) {
    Scene scene;
    Input::Script().TapKey("Space");
    scene.Frame(1.0f / 60);
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    scene.Frame(1.0f / 60);
    EXPECT_FALSE(Input::GetKey("Space"));
    EXPECT_TRUE(Input::GetKeyUp("Space"));
}

TEST(InputSystem, ReadsReleasedWithoutAScene) {
    {
        Scene scene;
        Input::Script().SetKey("E", true);
        scene.Frame(1.0f / 60);
        EXPECT_TRUE(Input::GetKey("E"));
    }
    // The scene and its input are gone; nothing reads a freed system.
    EXPECT_FALSE(Input::GetKey("E"));
}

}  // namespace
}  // namespace sawari
