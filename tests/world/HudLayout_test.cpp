// The HUD as a first-time player sees it at the common desktop sizes: no two things that can
// show together cover each other, every line fits its bar, and the panels sit over the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/content/GameContent.h"
#include "game/world/GameSettings.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/render/text/FontSet.h"
#include "platform/render/text/TextLayout.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "support/TextFit.h"

namespace sawari::test {
namespace {

constexpr float kHeight = 720;  // canvas units down the screen, whatever its pixels

struct ScreenSize {
    int width, height;  // px
};
// 16:9, 16:10 and 4:3.
constexpr ScreenSize kSizes[] = {{1280, 720}, {1440, 900}, {1024, 768}};

// Pairs that never show at once, so they may share a place.
const std::set<std::pair<std::string, std::string>>& Exclusive() {
    static const std::set<std::pair<std::string, std::string>> pairs = {
        // The cut button shows at the dry tree, which falls before the garage errand begins.
        {"Canvas/Build button", "Canvas/Cut button"},
        // One vehicle is driven at a time; its dial has the corner.
        {"Car/Speedometer", "Motorcycle/Speedometer"},
        // The boat's prompt takes the board prompt's place on the dock, where no car door is;
        // aboard, its keys take the place of the keys on foot.
        {"Canvas/Boat button", "Canvas/Car button"},
        // The car's two sides: the passenger's shows where the driver's door is instead.
        {"Canvas/Car button", "Canvas/Car other side"},
        {"Canvas/Boat button", "Canvas/Car other side"},
        {"Canvas/Boat controls", "Canvas/Player controls"},
        // The errand's step line is empty during the wood errand, when the tree's bar shows.
        {"Canvas/Errand step", "Canvas/Tree health"},
    };
    return pairs;
}

std::string PathOf(const GameObject& g) {
    std::string path = g.name();
    for (const Transform* t = g.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

UiRect Place(const GameObject& g, float width) {
    return PlaceOnCanvas(g, width);
}

bool IsPanel(const GameObject& g) {
    const Canvas* c = g.GetComponent<Canvas>();
    return c && c->modal;
}

std::vector<std::string> GameLines() {
    const char* root = std::getenv("SAWARI_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : SAWARI_SOURCE_DIR) +
                     "/tests/platform/render/GameMessages.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

class HudLayout : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameLayers();
        PlayerPrefs::UseMemory();
        // The on-screen driving controls as a touch screen shows them.
        GameSettings s = GameSettings::Load();
        s.touchControls = true;
        s.Save();
        ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
        Transform* controls = world.scene().Find("Canvas")->transform().Find("Vehicle controls");
        ASSERT_TRUE(controls);
        controls->gameObject().SetActive(true);
        for (Canvas* c : world.scene().FindObjectsOfType<Canvas>(true)) {
            Transform* up = c->transform().parent();
            if (!up || !up->gameObject().GetComponentInParent<Canvas>()) Collect(c->gameObject());
        }
    }
    void TearDown() override { PlayerPrefs::UseMemory(); }

    // Whatever has a place of its own is a widget; an object without one only groups.
    void Collect(GameObject& g) {
        if (IsPanel(g)) {
            panels.push_back(&g);
            return;
        }
        if (g.GetComponent<RectTransform>()) {
            widgets.push_back(&g);
            return;
        }
        for (Transform* child : g.transform().children()) Collect(child->gameObject());
    }

    GameContent content;
    TestWorld world;
    std::vector<GameObject*> widgets, panels;
};

TEST_F(HudLayout, NothingThatShowsTogetherOverlapsAtTheCommonSizes) {
    ASSERT_GE(widgets.size(), 10u);
    for (const ScreenSize& size : kSizes) {
        float width = kHeight * size.width / size.height;
        UiRect screen{{0, 0}, {width, kHeight}};
        for (size_t i = 0; i < widgets.size(); ++i) {
            UiRect a = Place(*widgets[i], width);
            std::string pa = PathOf(*widgets[i]);
            EXPECT_TRUE(screen.Contains(a)) << pa << " leaves the screen at " << size.width;
            for (size_t j = i + 1; j < widgets.size(); ++j) {
                std::string pb = PathOf(*widgets[j]);
                if (Exclusive().count({pa, pb}) || Exclusive().count({pb, pa})) continue;
                EXPECT_FALSE(a.Overlaps(Place(*widgets[j], width)))
                    << pa << " covers " << pb << " at " << size.width << "x" << size.height;
            }
        }
    }
}

TEST_F(HudLayout, PanelsDrawOverTheRestAndTheirButtonsStandApart) {
    std::set<std::string> names;
    for (GameObject* p : panels) names.insert(PathOf(*p));
    EXPECT_EQ(names, (std::set<std::string>{"Canvas/Big map", "Canvas/Incoming call",
                                            "Canvas/Update panel"}));
    for (GameObject* panel : panels) {
        // Drawn after every sibling that is not a panel itself, so it is on top.
        bool seenPanel = false;
        for (Transform* sibling : panel->transform().parent()->children()) {
            if (IsPanel(sibling->gameObject())) {
                seenPanel = true;
            } else {
                EXPECT_FALSE(seenPanel)
                    << sibling->gameObject().name() << " draws over " << PathOf(*panel);
            }
        }
        for (const ScreenSize& size : kSizes) {
            float width = kHeight * size.width / size.height;
            UiRect outer = Place(*panel, width);
            EXPECT_TRUE((UiRect{{0, 0}, {width, kHeight}}).Contains(outer)) << PathOf(*panel);
            std::vector<Transform*> parts = panel->transform().children();
            for (size_t i = 0; i < parts.size(); ++i) {
                UiRect a = Place(parts[i]->gameObject(), width);
                EXPECT_TRUE(outer.Contains(a)) << PathOf(parts[i]->gameObject());
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    EXPECT_FALSE(a.Overlaps(Place(parts[j]->gameObject(), width)))
                        << PathOf(parts[i]->gameObject()) << " covers "
                        << PathOf(parts[j]->gameObject()) << " at " << size.width;
                }
            }
        }
    }
}

void ExpectFits(FontSet& fonts, const Text& t, const std::string& line, const UiRect& r,
                const ScreenSize& size, const std::string& what) {
    std::string spill = TextSpill(fonts, line, t.fontSize, r, size.height);
    EXPECT_EQ(spill, "") << what << ": \"" << line << "\" at " << size.width << "x" << size.height;
}

TEST_F(HudLayout, EveryLineWrapsInsideItsBar) {
    FontSet fonts;
    ASSERT_TRUE(fonts.ok());
    const std::vector<std::string> lines = GameLines();
    ASSERT_FALSE(lines.empty());
    // The message and objective lines show any line of the game; every label its own text.
    const std::set<std::string> anyLine = {"Canvas/Message panel/Message", "Canvas/Objective"};
    for (Text* t : world.scene().FindObjectsOfType<Text>(true)) {
        if (!t->gameObject().GetComponentInParent<Canvas>()) continue;
        std::string path = PathOf(t->gameObject());
        for (const ScreenSize& size : kSizes) {
            UiRect r = Place(t->gameObject(), kHeight * size.width / size.height);
            if (anyLine.count(path)) {
                for (const std::string& line : lines) ExpectFits(fonts, *t, line, r, size, path);
            } else if (!t->text.empty()) {
                ExpectFits(fonts, *t, t->text, r, size, path);
            }
        }
    }
}

}  // namespace
}  // namespace sawari::test
