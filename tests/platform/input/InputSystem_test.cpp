#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A menu over the game gates the game's reads. Each step is one frame: the key as held, what the
// game reads in it, then what the menu does to the gate during that frame.
TEST(InputSystem, AGatedGameSeesNoKeyOfTheMenuNorTheOneThatClosesIt) {
    enum Gate { kKeep, kClose, kOpen, kCloseAndOpen };
    struct Step {
        bool held;
        bool key, down, up;  // the game's reads
        Gate then;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"held through the menu and past its closing",
         {{true, true, true, false, kClose},
          {true, false, false, false, kOpen},   // seen by the menu only
          {true, false, false, false, kKeep},   // still the menu's press
          {false, false, false, false, kKeep},  // let go: no release edge either
          {true, true, true, false, kKeep}}},
        {"pressed in the menu, let go, pressed again after",
         {{false, false, false, false, kClose},
          {true, false, false, false, kKeep},
          {false, false, false, false, kOpen},
          {false, false, false, false, kKeep},
          {true, true, true, false, kKeep},
          {false, false, false, true, kKeep}}},
        {"the press that closes the menu, held a few frames",
         {{false, false, false, false, kClose},
          {true, false, false, false, kOpen},  // the frame that closes it
          {true, false, false, false, kKeep},
          {true, false, false, false, kKeep},
          {false, false, false, false, kKeep},
          {false, false, false, false, kKeep},
          {true, true, true, false, kKeep}}},
        {"closed and opened in one frame",
         {{true, true, true, false, kCloseAndOpen}, {true, false, false, false, kKeep}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        InputChannel& channel = scene.System<InputSystem>().channel();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            const Step& s = c.steps[i];
            channel.scripted->SetKey("Return", s.held);
            scene.Frame(1.0f / 60);
            EXPECT_EQ(Input::GetKey("Return"), s.key);
            EXPECT_EQ(Input::GetKeyDown("Return"), s.down);
            EXPECT_EQ(Input::GetKeyUp("Return"), s.up);
            EXPECT_EQ(MenuInput::GetKey("Return"), s.held);
            if (s.then == kClose || s.then == kCloseAndOpen) {
                Input::GateGame(true);
                // At once: the rest of this frame is the menu's.
                EXPECT_FALSE(Input::GetKey("Return"));
                EXPECT_FALSE(Input::GetKeyDown("Return"));
                EXPECT_FALSE(Input::GetKeyUp("Return"));
                if (s.then == kCloseAndOpen) Input::GateGame(false);
            } else if (s.then == kOpen) {
                Input::GateGame(false);
                EXPECT_FALSE(Input::GetKey("Return")) << "opened before the next frame";
            }
        }
    }
}

TEST(InputSystem, AGatedGameReadsLevelSticksAndTilt) {
    Scene scene;
    ScriptedInput& script = *scene.System<InputSystem>().channel().scripted;
    script.SetAxis("Horizontal", 0.7f);
    script.SetButton("A", true);
    script.SetOnScreenButton("Jump", true);
    script.SetAcceleration({0.4f, -0.9f, 0});
    scene.Frame(1.0f / 60);
    Input::GateGame(true);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("A"));
    EXPECT_FALSE(Input::GetOnScreenButton("Jump"));
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
    EXPECT_TRUE(MenuInput::GetButton("A"));
    EXPECT_FLOAT_EQ(Input::state().RawAxis("Horizontal"), 0.7f);
    Input::GateGame(false);
    scene.Frame(1.0f / 60);
    // A stick is a position, not a press: it reads again at once.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.7f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.4f);
    EXPECT_FALSE(Input::GetButton("A"));  // held since the menu
    EXPECT_FALSE(Input::GetOnScreenButton("Jump"));
}

}  // namespace
}  // namespace sawari
