/*
 * Drives the pause menu through scripted keys, pad buttons and clicks, and checks what follows in
 * the scene, the stored settings and the texts on the pages. Preferences and the quit request are
 * static and outlive a world, so the fixture resets them around each of its tests, while a second
 * world in the same test can read what the first one stored. Tests without a surface look buttons
 * up by path and click them directly; those that need focus or the mouse draw to an offscreen
 * surface first, and step the world so that the menu is laid out. The restart test goes further
 * and runs the whole world through a SceneRunner, replacing one scene with another while a key is
 * held.
 */
#include "game/app/PauseMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "game/app/ControlActions.h"
#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "mission/MissionMangerScript.h"
#include "mission/cutscenemanager.h"
#include "platform/app/SceneRunner.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/text/FontSet.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "support/TextFit.h"

namespace sawari {
namespace {

// What a game script would read each frame: the presses it sees.
class KeyProbe final : public Behaviour {
public:
    // Each frame adds a bool as 0 or 1, so a Down counter rises once per press and a Held counter
    // once per frame: B held for two frames gives bDown 1 and bHeld 2.
    int returnDown = 0, returnHeld = 0, aDown = 0, bDown = 0, bHeld = 0;
    void Update() override {
        returnDown += Input::GetKeyDown("Return");
        returnHeld += Input::GetKey("Return");
        aDown += Input::GetButtonDown("A");
        bDown += Input::GetButtonDown("B");
        bHeld += Input::GetButton("B");
    }
};

class PauseMenuTest : public ::testing::Test {
protected:
    // Reset before the test as well as after it, so neither a test that stopped halfway nor one
    // that opened a settings file can leak into the next.
    void SetUp() override {
        PlayerPrefs::UseMemory();
        Application::ClearQuit();
    }
    void TearDown() override {
        PlayerPrefs::UseMemory();
        Application::ClearQuit();
    }
    // A button of the menu by its path under the canvas ("Main/Quit", "Settings/Back").
    static Button* ButtonAt(PauseMenu& menu, const std::string& path) {
        // Null when the object is missing or has no Button. The path is made of object names, so
        // renaming an entry in the menu means changing the tests that look it up.
        Transform* t = menu.transform().Find("PauseCanvas/" + path);
        return t ? t->gameObject().GetComponent<Button>() : nullptr;
    }
    static Slider* SliderOf(PauseMenu& menu, const std::string& row) {
        Transform* t = menu.transform().Find("PauseCanvas/Settings/" + row + "/Slider");
        return t ? t->gameObject().GetComponent<Slider>() : nullptr;
    }
};

TEST_F(PauseMenuTest, EscapeAndStartStopPhysicsAndSoundUntilResumed) {
    test::TestWorld world;
    auto& body = world.Spawn<Rigidbody>("Falling");
    auto& sound = world.Spawn<AudioSource>("Engine");
    // A looping source does not run out, so when its time stands still below, the pause is the
    // reason and not the end of the clip.
    sound.clip = AudioClips::Shared().engineIdle;
    sound.loop = true;
    sound.Play();
    PauseMenu& menu = PauseMenu::Install(world.scene());
    // Lets the body fall and the sound advance first, so that standing still afterwards means
    // something.
    world.Step(10);
    struct Case {
        bool key;  // Escape, else the pad's Start
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? "Escape" : "Start");
        // The same press opens the menu and closes it again; one step is run so that the menu sees
        // it.
        auto press = [&] {
            if (c.key) {
                world.input().TapKey("Escape");
            } else {
                world.input().TapButton("Start");
            }
            world.Step();
        };
        press();
        ASSERT_TRUE(menu.paused());
        const Vector3 at = body.transform().position();
        const float heard = sound.time();
        world.Step(30);
        // Compared exactly, without a tolerance: not even one physics step may run during the 30
        // paused frames.
        EXPECT_EQ(body.transform().position(), at);
        EXPECT_FLOAT_EQ(sound.time(), heard);
        EXPECT_EQ(world.scene().clock().timeScale, 0);
        EXPECT_TRUE(world.scene().System<AudioSystem>().paused);
        press();
        EXPECT_FALSE(menu.paused());
        // The second case starts from this running world, so Start is tested after a full pause
        // and resume by Escape.
        world.Step(10);
        EXPECT_LT(body.transform().position().y, at.y);  // falling again
        EXPECT_GT(sound.time(), heard);
    }
}

// One Escape goes up one level. The frame between the two taps, with the key up, makes the second
// one a new press.
TEST_F(PauseMenuTest, EscapeInTheSettingsGoesBackThenResumes) {
    test::TestWorld world;
    PauseMenu& menu = PauseMenu::Install(world.scene());
    menu.Pause();
    ASSERT_TRUE(ButtonAt(menu, "Main/Settings")->Click());
    EXPECT_TRUE(menu.settingsShown());
    world.input().TapKey("Escape");
    world.Step();
    EXPECT_TRUE(menu.paused());
    EXPECT_FALSE(menu.settingsShown());
    world.Step();  // let go
    world.input().TapKey("Escape");
    world.Step();
    EXPECT_FALSE(menu.paused());
}

TEST_F(PauseMenuTest, SettingsSurviveARestartOfTheStore) {
    test::TempDir dir;
    const std::string file = dir / "settings.json";
    // Backs the store with a file for this test, so that what the menu writes can be saved,
    // dropped from memory and read again.
    PlayerPrefs::Open(file);
    {
        test::TestWorld world;
        PauseMenu& menu = PauseMenu::Install(world.scene());
        menu.Pause();
        ButtonAt(menu, "Main/Settings")->Click();
        ButtonAt(menu, "Settings/Master volume/-")->Click();  // 1 → 0.9
        ButtonAt(menu, "Settings/Master volume/-")->Click();  // → 0.8
        SliderOf(menu, "Effects volume")->SetValue(0.25f);
        ButtonAt(menu, "Settings/Engine volume/-")->Click();  // 1 → 0.9
        SliderOf(menu, "Ambience volume")->SetValue(0.5f);
        ButtonAt(menu, "Settings/Mouse sensitivity/+")->Click();  // 1 → 1.25
        ButtonAt(menu, "Settings/Invert Y")->Click();             // on
        ButtonAt(menu, "Settings/Full screen")->Click();          // on
        ButtonAt(menu, "Settings/Full screen")->Click();          // and off again
        ButtonAt(menu, "Settings/Full screen")->Click();          // on
        ButtonAt(menu, "Settings/Window size")->Click();          // 1280×720 → 1440×900
        ButtonAt(menu, "Settings/Touch controls")->Click();       // on
        ButtonAt(menu, "Settings/Developer fade keys")->Click();  // on
        // The audio system follows each change at once, before anything is saved to the file: two
        // clicks of 0.1 take the master volume from 1 to 0.8.
        EXPECT_NEAR(world.scene().System<AudioSystem>().masterVolume, 0.8f, 1e-5f);
        EXPECT_NEAR(world.scene().System<AudioSystem>().effectsVolume, 0.25f, 1e-5f);
        EXPECT_NEAR(world.scene().System<AudioSystem>().engineVolume, 0.9f, 1e-5f);
        EXPECT_NEAR(world.scene().System<AudioSystem>().ambienceVolume, 0.5f, 1e-5f);
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::UseMemory();
    // The memory store begins without the key, which shows that the values checked after reopening
    // come from the file and are not left over in the process.
    EXPECT_FALSE(PlayerPrefs::HasKey(GameSettings::kMasterVolume));
    PlayerPrefs::Open(file);
    test::TestWorld world;
    PauseMenu& menu = PauseMenu::Install(world.scene());
    EXPECT_NEAR(menu.settings().masterVolume, 0.8f, 1e-5f);
    EXPECT_NEAR(menu.settings().effectsVolume, 0.25f, 1e-5f);
    EXPECT_NEAR(menu.settings().engineVolume, 0.9f, 1e-5f);
    EXPECT_NEAR(menu.settings().ambienceVolume, 0.5f, 1e-5f);
    EXPECT_NEAR(menu.settings().mouseSensitivity, 1.25f, 1e-5f);
    EXPECT_TRUE(menu.settings().invertY);
    EXPECT_TRUE(menu.settings().fullScreen);
    EXPECT_EQ(menu.settings().windowWidth, 1440);
    EXPECT_EQ(menu.settings().windowHeight, 900);
    EXPECT_TRUE(menu.settings().touchControls);
    EXPECT_TRUE(menu.settings().developerFadeKeys);
    // Put into effect at once, and shown on the sliders.
    EXPECT_NEAR(world.scene().System<AudioSystem>().masterVolume, 0.8f, 1e-5f);
    EXPECT_NEAR(SliderOf(menu, "Master volume")->value(), 0.8f, 1e-5f);
}

// Compares the whole line, so an extra or missing key name on it fails as well.
bool HasLine(const std::vector<std::string>& page, const std::string& line) {
    return std::find(page.begin(), page.end(), line) != page.end();
}

// Gives the index that Bind takes, or -1 if there is no such action. The name alone is not enough,
// since a key and a pad button may share one; the pad flag must match too.
int ActionAt(const char* name, bool pad) {
    const auto& actions = ControlActions();
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].pad == pad && std::string(actions[i].name) == name) return int(i);
    }
    return -1;
}

// A key or pad button chosen for one action on the controls page is stored, moves that action
// only (not what the same key does on another page), is named by the help pages and the
// page's own line; the reset brings every default back.
TEST_F(PauseMenuTest, ARebindingMovesOnlyItsActionIsStoredShownInTheHelpAndReset) {
    using P = ControlPage;
    // Each row rebinds one action on one page and names a second page where it must stay put. In
    // the third row pad B becomes pad X on the motorcycle: its line keeps the key and reads "Q /
    // pad X", while the car's still reads "Q / pad B".
    struct Case {
        P page;
        const char* name;
        bool pad;
        const char* to;
        const char* line;  // the page's help line afterwards
        P other;
        const char* otherLine;  // the same name's line on another page, unmoved
    } cases[] = {
        {P::Car, "Space", false, "J", "हैंड ब्रेक  Hand brake: J", P::OnFoot,
         "कूदें  Jump: Space / pad A / pad X"},
        {P::OnFoot, "Space", false, "J", "कूदें  Jump: J / pad A / pad X", P::Motorcycle,
         "हैंड ब्रेक  Hand brake: Space / pad X"},
        {P::Motorcycle, "B", true, "X", "उतरें  Get off: Q / pad X", P::Car,
         "उतरें  Get off: Q / pad B"},
        {P::Boat, "Q", false, "G", "उतरें  Get off: G", P::Car, "उतरें  Get off: Q / pad B"},
        {P::OnFoot, "W", false, "UpArrow", "आगे  Forward: UpArrow", P::Car, "गैस  Throttle: W"},
    };
    test::TestWorld world;
    PauseMenu& menu = PauseMenu::Install(world.scene());
    menu.Pause();
    ButtonAt(menu, "Main/Controls")->Click();
    ASSERT_TRUE(menu.controlsShown());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ControlMode(c.page)) + " " + c.name);
        const int action = ActionAt(c.name, c.pad);
        ASSERT_GE(action, 0);
        // Builds paths such as "Controls/Car/Key Space" or "Controls/Motorcycle/Pad B"; the prefix
        // keeps key and pad rows of the same name apart.
        const std::string path = std::string("Controls/") + ControlMode(c.page) + "/" +
                                 (c.pad ? "Pad " : "Key ") + c.name;
        ASSERT_NE(ButtonAt(menu, path), nullptr) << path;
        ButtonAt(menu, std::string("Controls/Tab ") + ControlMode(c.page))->Click();
        EXPECT_TRUE(menu.controlPageShown(static_cast<int>(c.page)));
        ButtonAt(menu, path)->Click();  // now waiting for the key
        // The new name is handed straight to Bind in place of a real key press, so the test needs
        // neither drawing nor input frames.
        menu.Bind(c.page, action, c.to);
        // Loaded afresh from the preferences, not taken from the menu, so the checks show that
        // Bind stores the change itself.
        GameSettings stored = GameSettings::Load();
        // Captures `stored` by reference: after the reset below assigns a newly loaded value to
        // it, the same lambda reads the new bindings.
        const auto read = [&](P page) {
            return std::string(c.pad ? stored.bindings.Pad(c.name, ControlMode(page))
                                     : stored.bindings.Key(c.name, ControlMode(page)));
        };
        EXPECT_EQ(read(c.page), c.to);
        EXPECT_EQ(read(c.other), c.name);
        EXPECT_TRUE(HasLine(HelpPage(c.page, stored.bindings), c.line));
        EXPECT_TRUE(HasLine(HelpPage(c.other, stored.bindings), c.otherLine));
        const std::string label =
            ButtonAt(menu, path)->gameObject().GetComponentInChildren<Text>()->text;
        // Takes the label from its last ": " on, which gives ": J" for a key and ": pad X" for a
        // pad button. The last one is used so that a colon earlier in the label does no harm.
        EXPECT_EQ(label.substr(label.rfind(": ")),
                  std::string(": ") + (c.pad ? "pad " : "") + c.to);
        ButtonAt(menu, "Controls/Reset controls")->Click();
        stored = GameSettings::Load();
        EXPECT_TRUE(stored.bindings.empty());
        // With no bindings stored, a lookup gives back the action's own name, which is its default
        // key.
        EXPECT_EQ(read(c.page), c.name);
    }
    // An action is bound only on a page where it does something.
    menu.Bind(P::Boat, ActionAt("Space", false), "J");
    // Space does nothing in the boat, so Bind must turn the request down and leave the store as
    // empty as the reset left it.
    EXPECT_TRUE(GameSettings::Load().bindings.empty());
}

// Settings kept before each action had its own binding ("Space=J": the name moved in every
// mode) load as they were; a later change of one action wins on its own page only.
TEST_F(PauseMenuTest, AnOlderSettingsFilesKeysStillLoad) {
    test::TempDir dir;
    const std::string file = dir / "settings.json";
    {
        // The inner block closes the stream, so the text is on disk before the store opens the
        // file.
        std::ofstream out(file);
        // The old form is a list of name=key pairs split by ";" with no page in them, so each pair
        // has to hold on all the pages.
        out << R"({"settings.keys": "Space=J;E=F", "settings.padButtons": "A=Y"})";
    }
    ASSERT_TRUE(PlayerPrefs::Open(file));
    GameSettings stored = GameSettings::Load();
    for (int p = 0; p < kControlPages; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(stored.bindings.Key("Space", ControlMode(static_cast<ControlPage>(p))), "J");
        EXPECT_EQ(stored.bindings.Pad("A", ControlMode(static_cast<ControlPage>(p))), "Y");
    }
    // Two old entries meet in this line: Space has become J and pad A has become pad Y, while pad
    // X, which the file does not mention, stays.
    EXPECT_TRUE(
        HasLine(HelpPage(ControlPage::OnFoot, stored.bindings), "कूदें  Jump: J / pad Y / pad X"));
    EXPECT_TRUE(HasLine(HelpPage(ControlPage::Car, stored.bindings), "हैंड ब्रेक  Hand brake: J"));
    EXPECT_TRUE(
        HasLine(HelpPage(ControlPage::OnFoot, stored.bindings), "बैठें / चढ़ें  Get on / climb: F"));
    {
        test::TestWorld world;
        PauseMenu& menu = PauseMenu::Install(world.scene());
        // Binds Space to its own default on the car page. This has to be stored as an entry of its
        // own: if it were dropped as "nothing changed", the old J would come back for the car on
        // the next load.
        menu.Bind(ControlPage::Car, ActionAt("Space", false), "Space");
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(file));
    stored = GameSettings::Load();
    EXPECT_EQ(stored.bindings.Key("Space", "Car"), "Space");
    EXPECT_EQ(stored.bindings.Key("Space", "OnFoot"), "J");
    EXPECT_EQ(stored.bindings.Key("Space", "Motorcycle"), "J");
    // Lets go of the file before the temporary folder is removed at the end of the body; the
    // fixture's own reset comes only after that.
    PlayerPrefs::UseMemory();
}

// The pad's sticks and triggers swap as pairs, the look stick can be turned upside down, and
// each is stored and undone by the reset.
TEST_F(PauseMenuTest, ThePadsSticksAndTriggersAreRebound) {
    test::TestWorld world;
    PauseMenu& menu = PauseMenu::Install(world.scene());
    menu.Pause();
    ButtonAt(menu, "Main/Controls")->Click();
    ButtonAt(menu, "Controls/Tab Sticks")->Click();
    // The sticks tab is not a ControlPage. It comes after them and takes the index one past the
    // last, kControlPages.
    EXPECT_TRUE(menu.controlPageShown(kControlPages));
    ButtonAt(menu, "Controls/Sticks/Swap sticks")->Click();
    ButtonAt(menu, "Controls/Sticks/Swap triggers")->Click();
    ButtonAt(menu, "Controls/Sticks/Invert look")->Click();
    GameSettings stored = GameSettings::Load();
    // A swap is stored as two bindings, one for each direction, so that both sticks keep a job.
    // They are read without a mode, since the swap is not tied to one page.
    EXPECT_EQ(stored.bindings.Pad("LeftStick"), "RightStick");
    EXPECT_EQ(stored.bindings.Pad("RightStick"), "LeftStick");
    EXPECT_EQ(stored.bindings.Pad("LeftTrigger"), "RightTrigger");
    EXPECT_EQ(stored.bindings.Pad("RightTrigger"), "LeftTrigger");
    EXPECT_TRUE(stored.bindings.invertPadLook);
    EXPECT_EQ(ButtonAt(menu, "Controls/Sticks/Invert look")
                  ->gameObject()
                  .GetComponentInChildren<Text>()
                  ->text,
              "पैड से ऊपर-नीचे उलटा: चालू  Invert pad look: on");
    // The same button undoes the swap. The triggers and the inverted look are still changed at
    // this point, so the reset after it has something to clear.
    ButtonAt(menu, "Controls/Sticks/Swap sticks")->Click();  // back
    stored = GameSettings::Load();
    EXPECT_EQ(stored.bindings.Pad("LeftStick"), "LeftStick");
    EXPECT_EQ(stored.bindings.Pad("RightStick"), "RightStick");
    ButtonAt(menu, "Controls/Reset controls")->Click();
    EXPECT_TRUE(GameSettings::Load().bindings.empty());
}

// Every help page reads Hindi then English on each line and names a key on each action line.
TEST(ControlHelp, EveryPageLineReadsHindiThenEnglish) {
    // Empty bindings, so the pages show the default keys.
    KeyBindings none;
    for (int p = 0; p < kControlPages; ++p) {
        auto page = HelpPage(static_cast<ControlPage>(p), none);
        ASSERT_GT(page.size(), 2u);
        for (const std::string& line : page) {
            SCOPED_TRACE(line);
            // Devanagari first (its UTF-8 lead byte), then a Latin word after two spaces.
            EXPECT_EQ(static_cast<unsigned char>(line[0]), 0xE0);
            size_t gap = line.find("  ");
            ASSERT_NE(gap, std::string::npos);
            // If the two spaces end the line, gap + 2 is the string's size and reads as the null
            // character, which is not upper case, so a line without English fails here.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(line[gap + 2])));
        }
    }
    // Keys named as a player reads them, not as the code does.
    auto foot = HelpPage(ControlPage::OnFoot, none);
    for (const char* line : {"डंडा  Stick: 1 / pad DPadLeft", "निशाना  Aim: right mouse"}) {
        EXPECT_NE(std::find(foot.begin(), foot.end(), line), foot.end()) << line;
    }
}

// Vsync, the frame cap and the render scale are kept and put into effect on the renderer.
TEST_F(PauseMenuTest, DisplaySettingsAreStoredAndTakeEffect) {
    {
        test::TestWorld world;
        PauseMenu& menu = PauseMenu::Install(world.scene());
        EXPECT_FLOAT_EQ(world.scene().System<RenderSystem>().renderScale, 1);
        menu.Pause();
        ButtonAt(menu, "Main/Settings")->Click();
        ButtonAt(menu, "Settings/Display")->Click();
        ASSERT_TRUE(menu.displayShown());
        ButtonAt(menu, "Display/Vsync")->Click();         // off
        ButtonAt(menu, "Display/Frame cap")->Click();     // 60 → 120
        ButtonAt(menu, "Display/Render scale")->Click();  // 100 % → 75 %
        // Read from the renderer right after the click: the new scale applies while the menu is
        // still open, without a restart or a Save.
        EXPECT_FLOAT_EQ(world.scene().System<RenderSystem>().renderScale, 0.75f);
        // Back from the display page leads to the settings, one level up, not to the main page.
        ButtonAt(menu, "Display/Back")->Click();
        EXPECT_TRUE(menu.settingsShown());
    }
    test::TestWorld world;
    world.scene().System<RenderSystem>();  // a drawn scene has its renderer before the menu
    PauseMenu& menu = PauseMenu::Install(world.scene());
    // The preferences in memory outlived the first world, so the second menu starts from what the
    // first one stored.
    EXPECT_FALSE(menu.settings().vsync);
    EXPECT_EQ(menu.settings().frameCap, 120);
    EXPECT_FLOAT_EQ(menu.settings().renderScale, 0.75f);
    EXPECT_FLOAT_EQ(world.scene().System<RenderSystem>().renderScale, 0.75f);
}

// The frame-time readout is a setting: put into effect on the scene's renderer when the menu
// comes, and a switch made outside the menu (F3) is taken up and kept.
TEST_F(PauseMenuTest, TheFrameTimeReadoutIsKeptAsASetting) {
    PlayerPrefs::SetInt(GameSettings::kShowFrameTime, 1);
    {
        test::TestWorld world;
        RenderSystem& render = world.scene().System<RenderSystem>();  // the window's, made first
        PauseMenu::Install(world.scene());
        EXPECT_TRUE(render.showFrameTime);
        render.showFrameTime = false;  // F3
        // The renderer's flag now differs from the stored setting. Sync takes the scene's value as
        // the newer one and stores it.
        GameSettings::Load().Sync(world.scene());
    }
    // The fallback is 1, so a missing key would fail too; only a stored 0 passes.
    EXPECT_EQ(PlayerPrefs::GetInt(GameSettings::kShowFrameTime, 1), 0);
    test::TestWorld world;
    RenderSystem& render = world.scene().System<RenderSystem>();
    // The other direction: here the renderer says on and the store says off, and on Install the
    // stored value wins.
    render.showFrameTime = true;
    PauseMenu::Install(world.scene());
    EXPECT_FALSE(render.showFrameTime);
}

TEST_F(PauseMenuTest, StoredValuesOutOfRangeAreBroughtBack) {
    // Each value lies past a different limit: 7 comes down to 1, -1 comes up to 0, and a
    // sensitivity of 0, which would leave the mouse dead, is raised to the minimum.
    PlayerPrefs::SetFloat(GameSettings::kMasterVolume, 7);
    PlayerPrefs::SetFloat(GameSettings::kEffectsVolume, -1);
    PlayerPrefs::SetFloat(GameSettings::kMouseSensitivity, 0);
    GameSettings s = GameSettings::Load();
    EXPECT_EQ(s.masterVolume, 1);
    EXPECT_EQ(s.effectsVolume, 0);
    EXPECT_EQ(s.mouseSensitivity, GameSettings::kMinSensitivity);
}

TEST_F(PauseMenuTest, QuitAsksTheApplicationToStopAndRestartGoesBackToTheOpening) {
    test::TestWorld world;
    int restarts = 0;
    // The callback only counts, so this test checks that the menu asks for a restart once and
    // unpauses; nothing is rebuilt.
    PauseMenu& menu = PauseMenu::Install(world.scene(), [&] { ++restarts; });
    menu.Pause();
    EXPECT_TRUE(ButtonAt(menu, "Main/Restart from the opening")->Click());
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(menu.paused());  // the opening plays, not a frozen world
    EXPECT_EQ(world.scene().clock().timeScale, 1);
    menu.Pause();
    // Checked before the click, so that the request seen afterwards can only come from the Quit
    // button.
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(ButtonAt(menu, "Main/Quit")->Click());
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(PauseMenuTest, WithoutARestartTheEntryIsGreyedOut) {
    test::TestWorld world;
    PauseMenu& menu = PauseMenu::Install(world.scene());
    menu.Pause();
    // Installed without a restart callback, the button is there but does not take the press: Click
    // returns false and the menu stays open.
    EXPECT_FALSE(ButtonAt(menu, "Main/Restart from the opening")->Click());
    EXPECT_TRUE(menu.paused());
}

// Drawn for real, so the focus and the mouse see the buttons where the screen shows them.
class PauseMenuOnScreen : public PauseMenuTest {
protected:
    void SetUp() override {
        PauseMenuTest::SetUp();
        surface = OffscreenSurface::Create(1280, 720);
        // A skip in SetUp keeps the test body from running, but TearDown is still called; world is
        // null then, and resetting a null pointer does nothing.
        if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
        world = std::make_unique<test::TestWorld>();
        world->scene().rendering = true;
        world->scene().System<RenderSystem>().SetSurface(surface.get());
        // The empty callback does nothing when called, but having one keeps the restart entry
        // enabled, so the focus can reach it.
        menu = &PauseMenu::Install(world->scene(), [] {});
    }
    // The order matters: the renderer in the world holds a plain pointer to the surface, so the
    // world has to go first.
    void TearDown() override {
        world.reset();
        surface.reset();
        PauseMenuTest::TearDown();
    }
    UiRenderer& ui() { return world->scene().System<RenderSystem>().ui(); }
    // Every button the focus visits, Tab by Tab or D-pad by D-pad, until it comes round again.
    std::set<std::string> Visit(bool pad) {
        std::set<std::string> seen;
        // The limit ends the walk if the focus never comes round. It has to stay above the number
        // of buttons on a page: the settings have 17 and need 18 presses to meet the first one
        // again.
        for (int i = 0; i < 30; ++i) {
            if (pad) {
                world->input().TapButton("DPadDown");
            } else {
                world->input().TapKey("Tab");
            }
            world->Step(2);  // pressed, let go
            Button* b = ui().focused();
            if (!b) break;
            // Only the direct parent goes into the name, so the buttons of a slider row read
            // "Master volume/-" and those directly on the page "Settings/Back".
            std::string path = b->transform().parent()->gameObject().name() + "/" + b->name();
            // insert reports false for a name already seen, which means that the ring has closed.
            if (!seen.insert(path).second) break;
        }
        return seen;
    }
    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<test::TestWorld> world;
    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuOnScreen, TheFocusReachesEveryButtonAndPressesIt) {
    // A game button under the menu: reachable before, left out of the ring while paused.
    GameObject& hud = world->Create("Hud");
    hud.AddComponent<Canvas>();
    GameObject& accept = world->Create("Accept", &hud.transform());
    // The button gets a size and an image of its own, so that it takes up a place on the screen
    // like the game's real ones.
    accept.AddComponent<RectTransform>().sizeDelta = {120, 40};
    accept.AddComponent<Image>();
    accept.AddComponent<Button>();
    world->Step();
    // With one button in the ring the second Tab lands on it again, and the walk ends with a
    // single name.
    EXPECT_EQ(Visit(false), std::set<std::string>{"Hud/Accept"});
    world->input().TapButton("Start");
    world->Step(2);  // opened, then drawn
    ASSERT_TRUE(menu->paused());
    const std::set<std::string> main = {"Main/Resume", "Main/Restart from the opening",
                                        "Main/Settings", "Main/Controls", "Main/Quit"};
    // "Hud/Accept" is missing from the expected set, so the test fails if the game's button can
    // still be focused under the open menu. Sets are compared, so it does not matter where the
    // focus starts.
    EXPECT_EQ(Visit(false), main);
    EXPECT_EQ(Visit(true), main);
    // To "Settings" and press it with the pad's A.
    for (int tabs = 0; ui().focused() && ui().focused()->name() != "Settings"; ++tabs) {
        ASSERT_LT(tabs, 10) << "Tab never reached \"Settings\"";
        world->input().TapKey("Tab");
        world->Step(2);
    }
    world->input().TapButton("A");
    world->Step(2);
    ASSERT_TRUE(menu->settingsShown());
    const std::set<std::string> settings = {"Master volume/-",
                                            "Master volume/+",
                                            "Effects volume/-",
                                            "Effects volume/+",
                                            "Engine volume/-",
                                            "Engine volume/+",
                                            "Ambience volume/-",
                                            "Ambience volume/+",
                                            "Mouse sensitivity/-",
                                            "Mouse sensitivity/+",
                                            "Settings/Invert Y",
                                            "Settings/Full screen",
                                            "Settings/Window size",
                                            "Settings/Touch controls",
                                            "Settings/Developer fade keys",
                                            "Settings/Display",
                                            "Settings/Back"};
    EXPECT_EQ(Visit(false), settings);
    EXPECT_EQ(Visit(true), settings);
}

// Return, A and B work the menu; a script updated after the menu in the same frame, and the
// frames after it closes while the key is still down, see none of them.
TEST_F(PauseMenuOnScreen, TheKeysThatWorkTheMenuNeverReachTheGame) {
    KeyProbe& probe = world->Spawn<KeyProbe>("Game script");
    // Holds a key or pad button for the given number of frames, then runs one more with it up.
    // Both kinds are released under the same name, which changes nothing for the one that was not
    // down.
    auto hold = [&](bool key, const char* name, int frames) {
        if (key) {
            world->input().SetKey(name, true);
        } else {
            world->input().SetButton(name, true);
        }
        world->Step(frames);
        world->input().SetKey(name, false);
        world->input().SetButton(name, false);
        world->Step();
    };
    // Tabs until the named button has the focus and tells whether it got there; the limit of 30
    // keeps a wrong name from looping for good.
    auto focus = [&](const std::string& name) {
        for (int i = 0; i < 30 && !(ui().focused() && ui().focused()->name() == name); ++i) {
            world->input().TapKey("Tab");
            world->Step(2);
        }
        return ui().focused() && ui().focused()->name() == name;
    };
    world->input().TapButton("Start");
    world->Step(2);
    ASSERT_TRUE(menu->paused());
    ASSERT_TRUE(focus("Settings"));
    // Held for three frames, though the press takes effect on the first: the probe must not see
    // the frames after it either, while the key is still down on the new page.
    hold(true, "Return", 3);
    ASSERT_TRUE(menu->settingsShown());
    ASSERT_TRUE(focus("Back"));
    hold(false, "A", 2);
    ASSERT_FALSE(menu->settingsShown());
    // The game runs again for the remaining three frames with B still down, and bHeld must stay 0
    // through them.
    hold(false, "B", 4);  // closes the menu on its first frame
    EXPECT_FALSE(menu->paused());
    EXPECT_EQ(probe.returnDown + probe.returnHeld + probe.aDown, 0);
    EXPECT_EQ(probe.bDown + probe.bHeld, 0) << "the B that closed the menu reached the game";
    // After a release the button belongs to the game again, so the probe has to count it in full:
    // one press, two held frames. This shows that the zeros above were not due to a deaf probe.
    hold(false, "B", 2);  // pressed anew: the game's
    EXPECT_EQ(probe.bDown, 1);
    EXPECT_EQ(probe.bHeld, 2);

    world->input().TapKey("Escape");
    world->Step(2);
    ASSERT_TRUE(menu->paused());
    ASSERT_TRUE(focus("Resume"));
    // The same for a key and the Resume button: the menu closes early in the four frames, and
    // Return stays hidden until it is let go.
    hold(true, "Return", 4);
    EXPECT_FALSE(menu->paused());
    EXPECT_EQ(probe.returnDown + probe.returnHeld, 0) << "the Return on Resume reached the game";
    hold(true, "Return", 1);
    EXPECT_EQ(probe.returnDown, 1);
}

TEST_F(PauseMenuOnScreen, AClickOnResumeResumes) {
    menu->Pause();
    // The menu has to be drawn before the click, because the mouse is matched against the buttons
    // as they were laid out on the screen.
    world->Step(2);
    // Resume sits 100 units above the centre of a 1280×720 screen.
    world->input().SetMousePosition({640, 360 + 100});
    // The mouse button goes through the key calls under the name "Mouse0". Screen y grows upwards,
    // so 100 above the centre is 360 + 100 = 460.
    world->input().TapKey("Mouse0");
    world->Step();
    EXPECT_FALSE(menu->paused());
}

// The world run as the game runs it, drawn offscreen and played through scripted keys: the
// menu's restart tears the scene down and starts the opening again in a fresh one.
TEST_F(PauseMenuTest, RestartThroughTheMenuBuildsTheWorldAfreshFromTheOpening) {
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
    RegisterGameLayers();
    // Owned by the test and shared with the scenes, so a key held during the restart is still down
    // when the new scene starts reading input.
    auto keys = std::make_shared<ScriptedInput>();
    int builds = 0;
    // Set again on each build, so after the restart it counts what the new scene sees, starting
    // from zero.
    Ref<KeyProbe> probe;
    // The first callback fills a scene with the world, the menu and the probe; the second connects
    // it to the scripted keys and the surface. Both serve the scene after a restart too.
    SceneRunner runner(
        [&](Scene& scene, SceneRunner& self) {
            ++builds;
            GameContent content;
            ASSERT_TRUE(content.loader.Load(scene, "world/world.json").ok());
            PauseMenu::Install(scene, self);
            probe = &scene.CreateObject("Game script").AddComponent<KeyProbe>();
        },
        [&](Scene& scene) {
            scene.System<InputSystem>().channel().backend = keys;
            scene.System<RenderSystem>().SetSurface(surface.get());
            scene.rendering = true;
        });
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) runner.Frame(1.0f / 60.0f);
    };
    // Asks the runner for its scene on each call, because a restart replaces it and a scene kept
    // from before would be gone.
    auto find = [&](const char* name) { return runner.scene().Find(name); };
    auto opening = [&] { return runner.scene().FindObjectOfType<cutscenemanager>(); };
    frames(1);
    ASSERT_EQ(builds, 1);
    ASSERT_TRUE(find("Player") && opening());
    const Vector3 home = find("Player")->transform().position();

    // Through the opening, answer the phone, walk off.
    opening()->time = 49.99f;
    frames(2);
    MissionMangerScript* manager = MissionMangerScript::instance.get();
    ASSERT_TRUE(manager);
    // This and the player's move leave marks on the old world that must not be found in the new
    // one: the mission index is back at 0 and the player back at home.
    manager->CurrMissionIndex = 0.5f;  // the call answered
    find("Player")->transform().SetPosition(home + Vector3(30, 0, 0));
    frames(2);
    // A Ref turns false once its object is destroyed, so the teardown can be checked later without
    // touching freed memory. The plain pointer `manager` is only compared after the restart.
    const Ref<GameObject> oldPlayer = find("Player");
    const Ref<MissionMangerScript> oldManager = manager;

    // Escape, Tab to the restart entry, Return.
    keys->TapKey("Escape");
    frames(2);
    PauseMenu* menu = runner.scene().FindObjectOfType<PauseMenu>();
    ASSERT_TRUE(menu && menu->paused());
    // This reference and `menu` belong to the first scene and must not be used once the restart
    // has run.
    UiRenderer& ui = runner.scene().System<RenderSystem>().ui();
    for (int i = 0; i < 10 && !(ui.focused() && ui.focused()->name() == "Restart from the opening");
         ++i) {
        keys->TapKey("Tab");
        frames(2);
    }
    ASSERT_TRUE(ui.focused() && ui.focused()->name() == "Restart from the opening");
    EXPECT_TRUE(ui.focused()->interactable);
    // SetKey keeps Return down until it is released below, so the press that starts the restart
    // lasts into the new scene.
    keys->SetKey("Return", true);  // held a few frames, as a finger does
    frames(1);

    EXPECT_EQ(runner.restarts(), 1);
    // One frame is enough: the press, the teardown and the second build all happen within this
    // call to Frame.
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(oldPlayer) << "the old scene is still there";
    EXPECT_FALSE(oldManager);
    frames(3);
    // Return has been down for all the new scene's frames so far, yet the new probe must have
    // counted neither a press nor a hold.
    EXPECT_EQ(probe->returnDown + probe->returnHeld, 0) << "the Return on restart reached the game";
    keys->SetKey("Return", false);
    frames(1);
    // The opening runs from its first camera, nothing paused, the player at home.
    ASSERT_TRUE(opening());
    // The four frames run since the restart make about 0.07 s, well below 0.2, while the old
    // opening had been moved to 49.99.
    EXPECT_LT(opening()->time, 0.2f);
    EXPECT_TRUE(find("Opening")->transform().Find("cam0")->gameObject().activeSelf());
    EXPECT_FALSE(runner.scene().FindObjectOfType<PauseMenu>()->paused());
    EXPECT_EQ(runner.scene().clock().timeScale, 1);
    EXPECT_LT(Vec3::Distance(find("Player")->transform().position(), home), 1e-3f);
    opening()->time = 49.99f;
    frames(2);
    ASSERT_TRUE(MissionMangerScript::instance);
    // The static instance must have moved on to the new scene's manager; the old one carried a
    // mission index of 0.5.
    EXPECT_NE(MissionMangerScript::instance.get(), manager);
    EXPECT_EQ(MissionMangerScript::instance->CurrMissionIndex, 0.0f);
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

// Every line of the game is Hindi, then English; the menus too, each inside its place at the
// common screen sizes.
TEST_F(PauseMenuTest, EveryLineReadsHindiThenEnglishAndFitsItsPlace) {
    test::TestWorld world;
    PauseMenu& menu = PauseMenu::Install(world.scene());
    menu.Pause();
    FontSet fonts;
    ASSERT_TRUE(fonts.ok());
    int lines = 0;
    // The first pass checks the main page as it opens, the second the settings page.
    for (bool settings : {false, true}) {
        if (settings) menu.ShowSettings();
        std::vector<Text*> texts;
        menu.gameObject().GetComponentsInChildren<Text>(texts);
        for (Text* t : texts) {
            // Texts of pages that are not shown are passed over, so each pass checks just the page
            // on the screen.
            if (!t->gameObject().activeInHierarchy()) continue;
            // Signs and read-outs ("-", "+", "80%", "1.25x") are not lines.
            const std::string& text = t->text;
            // The size is in bytes and a Devanagari letter has three, so even a single Hindi
            // letter would count as a line, while an empty text is skipped.
            if (text.size() <= 1 || (text[0] >= '0' && text[0] <= '9')) continue;
            ++lines;
            EXPECT_TRUE(test::HindiThenEnglish(t->text)) << "\"" << t->text << "\"";
            for (int height : {720, 900, 768}) {
                // 720 × 4 / 3 = 960 units, the canvas width of a 4:3 screen. That is tighter than
                // the 1280 units of a 16:9 one, so lines run out of room here first.
                UiRect r = test::PlaceOnCanvas(t->gameObject(), 720.0f * 4 / 3);
                // An empty answer means that the text stays inside its place; anything else fails
                // and is printed with the line and the height.
                EXPECT_EQ(test::TextSpill(fonts, t->text, t->fontSize, r, height), "")
                    << "\"" << t->text << "\" at height " << height;
            }
        }
    }
    // Without this the test would pass if the loops found no text at all.
    EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace sawari
