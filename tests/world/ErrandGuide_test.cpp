#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/world/ErrandDestination.h"
#include "game/world/ErrandGuide.h"
#include "game/world/Layers.h"
#include "mission/MissionMangerScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// The world, with the mission stage and the objects an errand shows set by hand.
class GuideWorld {
public:
    GuideWorld() {
        PlayerPrefs::UseMemory();
        RegisterGameLayers();
        loaded = content.loader.Load(world.scene(), "world/world.json").ok();
        guide = world.scene().FindObjectOfType<ErrandGuide>();
        world.Step(2);
    }
    Transform* Path(const std::string& path) {
        // Shown or hidden: walk the names down from the top object.
        size_t slash = path.find('/');
        GameObject* top = world.scene().Find(path.substr(0, slash));
        if (!top) return nullptr;
        return slash == std::string::npos ? &top->transform()
                                          : top->transform().Find(path.substr(slash + 1));
    }
    void SetStage(float stage) { MissionMangerScript::instance->CurrMissionIndex = stage; }
    void Show(const std::string& path) {
        if (Transform* t = Path(path)) t->gameObject().SetActive(true);
    }

    GameContent content;
    TestWorld world;
    bool loaded = false;
    ErrandGuide* guide = nullptr;
};

struct GuideCase {
    const char* what;
    float stage;
    std::vector<const char*> shown;  // objects the errand has shown by then
    const char* target;              // the volume marked; none: nothing is marked
};

void PrintTo(const GuideCase& c, std::ostream* os) {
    *os << c.what;
}

class ErrandGuideRows : public ::testing::TestWithParam<GuideCase> {};

// At each step of the chain the volume the errand needs is marked, on the ground under its
// middle, on the world marker the maps draw and on the screen with its distance.
TEST_P(ErrandGuideRows, MarksTheVolumeTheErrandNeeds) {
    const GuideCase& c = GetParam();
    GuideWorld w;
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.guide);
    w.SetStage(c.stage);
    w.world.Step(2);  // the stage's set of objects comes up
    for (const char* path : c.shown) {
        ASSERT_TRUE(w.Path(path)) << path;
        w.Show(path);
    }
    w.world.Step(2);
    GameObject* marker = w.guide->mapMarker.get();
    Transform* screen = w.guide->screenMarker ? &w.guide->screenMarker->transform() : nullptr;
    ASSERT_TRUE(marker && screen);
    if (!c.target) {
        EXPECT_FALSE(w.guide->Current() && w.guide->Current()->target) << c.what;
        EXPECT_FALSE(marker->activeSelf());
        EXPECT_FALSE(screen->gameObject().activeSelf());
        return;
    }
    Transform* target = w.Path(c.target);
    ASSERT_TRUE(target) << c.target;
    ASSERT_TRUE(w.guide->Current()) << c.what;
    EXPECT_EQ(w.guide->Current()->target.get(), target) << c.what;
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(screen->gameObject().activeSelf());
    // On the ground under the middle of the volume, not at some building's middle.
    const auto* box = target->gameObject().GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    Vector3 middle = target->TransformPoint(box->center());
    Vector3 at = marker->transform().position();
    EXPECT_NEAR(at.x, middle.x, 0.01f);
    EXPECT_NEAR(at.z, middle.z, 0.01f);
    EXPECT_NEAR(at.y, middle.y - box->size().y * 0.5f, 0.01f);
    // The distance, from where the player stands, in whole metres.
    Vector3 d = at - w.Path("Player")->position();
    d.y = 0;
    auto* text = w.Path("Canvas/Destination marker/Distance")->gameObject().GetComponent<Text>();
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(std::lround(Vec3::Magnitude(d)))) + " m");
}

// Rows: the chain's steps in play order; each names the objects the errands have shown.
const GuideCase kGuideCases[] = {
    {"waiting for the call", 0, {}, nullptr},
    {"to the showroom", 0.5, {}, "Showroom/Showroom door"},
    {"the new car home", 1, {}, "Mission2Sets/Parking spot"},
    {"to the cement bags", 1.5, {}, "Mission3Sets/Bag pile"},
    {"a bag on the shoulder to the cart", 1.5, {"Player/Shoulder bag"}, "Mission3Sets/Cart drop"},
    {"all bags in: hitch the cart", 1.5, {"Mission3Sets/Cart hitch"}, "Mission3Sets/Cart hitch"},
    {"to the dry tree", 2, {}, "Mission4Sets/Dry tree"},
    {"the felled log", 2, {"Mission4Sets/Log pickup"}, "Mission4Sets/Log pickup"},
    {"the log on the head to the cart",
     2,
     {"Mission4Sets/Log pickup", "Player/Head log", "Car/Car cart"},
     "Car/Car cart/Cart volume"},
    {"to the temporary parking", 2.5, {}, "Mission5Sets/Temporary parking"},
    {"to the red mark", 2.5, {"Mission5Sets/Red mark"}, "Mission5Sets/Red mark"},
    {"building at the red mark", 2.5, {"Mission5Sets/Red mark", "Player/Spade"}, nullptr},
    {"the garage built: park inside", 2.5, {"Garage/Stage 3"}, "Garage/Stage 3/Inside"},
};

INSTANTIATE_TEST_SUITE_P(World, ErrandGuideRows, ::testing::ValuesIn(kGuideCases),
                         [](const ::testing::TestParamInfo<GuideCase>& info) {
                             return "Step" + std::to_string(info.index);
                         });

// Once the player has been through the showroom door, the way on is out through the exit; the
// door is not offered again (walking in twice would replay the handshake).
TEST(ErrandGuide, AfterTheShowroomDoorTheExitIsMarked) {
    GuideWorld w;
    ASSERT_TRUE(w.loaded && w.guide);
    w.SetStage(0.5f);
    w.world.Step(2);
    Transform* door = w.Path("Showroom/Showroom door");
    ASSERT_EQ(w.guide->Current()->target.get(), door);
    w.Path("Player")->SetPosition(door->position() - Vector3(0, 1.1f, 0));
    w.world.Step(2);
    w.Path("Player")->SetPosition({28, 2, 24});  // next to the desk, as the handshake leaves it
    w.world.Step(2);
    EXPECT_EQ(w.guide->Current()->target.get(), w.Path("Showroom/Showroom exit"));
}

// The showroom door's volume takes in the approach to the glass opening: a player a few
// metres out in front of it, or along the glass beside it, is already inside.
TEST(ErrandGuide, TheShowroomDoorVolumeCoversTheApproach) {
    GuideWorld w;
    ASSERT_TRUE(w.loaded);
    Transform* door = w.Path("Showroom/Showroom door");
    const auto* box = door->gameObject().GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    // The opening in the glass front (x = 20) runs from z = 26 to z = 30.
    for (Vector3 p : {Vector3(16.5f, 2.5f, 28), Vector3(19.5f, 2.5f, 26.2f),
                      Vector3(19.5f, 2.5f, 29.8f), Vector3(15.5f, 2.5f, 30.5f)}) {
        Vector3 local = door->InverseTransformPoint(p) - box->center();
        Vector3 half = box->size() * 0.5f;
        EXPECT_TRUE(std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y &&
                    std::fabs(local.z) <= half.z)
            << p.x << ", " << p.z;
    }
}

struct PlaceCase {
    const char* what;
    Vector3 screen;  // px from the lower left, z the distance ahead
    Vector2 expected;
};

// The screen marker stays inside the margins the HUD keeps, at the edge nearest the place it
// points at when that is off screen or behind the camera.
TEST(ErrandGuide, TheScreenMarkerKeepsOutOfTheHudMargins) {
    ErrandGuide g;
    g.marginLeft = 200;
    g.marginRight = 260;
    g.marginBottom = 130;
    g.marginTop = 160;
    const float w = 1280, h = 720;
    // The allowed box: x 200..1020, y 130..560; its middle is (610, 345).
    const PlaceCase cases[] = {
        {"in the open middle: where it is", {700, 400, 30}, {700, 400}},
        {"far right, level with the middle: at the right margin", {2000, 345, 30}, {1020, 345}},
        {"over the message bar: at the top margin", {610, 700, 30}, {610, 560}},
        {"under the controls help: at the bottom margin", {610, 10, 30}, {610, 130}},
        {"behind, on the left (projected right): at the left margin", {900, 200, -10}, {200, 345}},
    };
    for (const PlaceCase& c : cases) {
        Vector2 p = g.ScreenPlace(c.screen, w, h);
        EXPECT_NEAR(p.x, c.expected.x, 0.5f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 0.5f) << c.what;
    }
    // Behind the camera the projection comes out mirrored: a place behind on the right lands
    // left of the middle, and the marker waits at the right margin, clear of the vehicle.
    EXPECT_EQ(g.ScreenPlace({300, 345, -10}, w, h), Vector2(1020, 345));
}

// Held at an edge the marker alone does not tell a place a little to that side from one behind;
// the turn sign beside it does, and goes once the place is in view (or only above or below it).
TEST(ErrandGuide, OffScreenTheMarkerSaysWhichWayToTurn) {
    ErrandGuide g;
    g.marginLeft = 200;
    g.marginRight = 260;
    const float w = 1280, h = 720;  // the allowed box: x 200..1020, its middle 610
    struct Case {
        const char* what;
        Vector3 screen;
        int side;
    } cases[] = {
        {"in view", {700, 400, 30}, 0},
        {"over the message bar, in line", {610, 700, 30}, 0},
        {"off the left edge", {-300, 345, 30}, -1},
        {"in the left margin", {150, 345, 30}, -1},
        {"off the right edge", {1900, 100, 30}, 1},
        {"behind on the left (projected right)", {900, 200, -10}, -1},
        {"behind on the right (projected left)", {300, 345, -10}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(g.TurnSide(c.screen, w, h), c.side) << c.what;
}

// The world's marker carries its turn sign.
TEST(ErrandGuide, TheWorldsMarkerHasATurnSign) {
    GuideWorld w;
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.guide && w.guide->turnText && w.guide->screenMarker);
    EXPECT_EQ(w.guide->turnText->transform().parent(), &w.guide->screenMarker->transform());
}

struct StepCase {
    const char* what;
    float stage;
    std::vector<const char*> shown;
    int bagsIn;  // of the cart's bags, how many are shown
    const char* line;
};

// Under the errand's line, what to do next: how many bags are in the cart so far, and that the
// car goes to the temporary parking before the garage is built. Nothing where the row has none.
TEST(ErrandGuide, TheStepLineSaysHowFarTheErrandIsAndWhatComesFirst) {
    const StepCase cases[] = {
        {"waiting for the call", 0, {}, 0, ""},
        {"no bag in yet", 1.5, {}, 0, "कार्ट में बोरियाँ 0 / 4  Bags In The Cart 0 / 4"},
        {"carrying the third",
         1.5,
         {"Player/Shoulder bag"},
         2,
         "कार्ट में बोरियाँ 2 / 4  Bags In The Cart 2 / 4"},
        {"all in",
         1.5,
         {"Mission3Sets/Cart hitch"},
         4,
         "कार्ट में बोरियाँ 4 / 4  Bags In The Cart 4 / 4"},
        {"the garage errand begins",
         2.5,
         {},
         0,
         "पहले कार को अस्थायी पार्किंग में खड़ी करें  First Park The Car At The Temporary Parking"},
        {"the car parked",
         2.5,
         {"Mission5Sets/Red mark"},
         0,
         "अब पैदल लाल निशान पर जाएँ  Now Walk To The Red Mark"},
    };
    for (const StepCase& c : cases) {
        GuideWorld w;
        ASSERT_TRUE(w.loaded);
        ASSERT_TRUE(w.guide && w.guide->stepText) << "the world's guide has a step line";
        w.SetStage(c.stage);
        w.world.Step(2);
        for (const char* path : c.shown) {
            ASSERT_TRUE(w.Path(path)) << path;
            w.Show(path);
        }
        Transform* bags = w.Path("Mission3Sets/Old cart/Cart bags");
        if (c.stage == 1.5f) {
            ASSERT_TRUE(bags);
            ASSERT_EQ(bags->childCount(), 4);
            for (int i = 0; i < bags->childCount(); ++i) {
                bags->GetChild(i)->gameObject().SetActive(i < c.bagsIn);
            }
        }
        w.world.Step(2);
        EXPECT_EQ(w.guide->stepText->text, c.line) << c.what;
        ASSERT_TRUE(w.guide->stepBar);
        EXPECT_EQ(w.guide->stepBar->activeSelf(), *c.line != 0) << c.what << ": the bar behind it";
        if (c.stage == 1.5f && c.bagsIn < 4) {
            // One more bag in: the count follows without the row changing.
            bags->GetChild(c.bagsIn)->gameObject().SetActive(true);
            w.world.Step(1);
            EXPECT_NE(w.guide->stepText->text.find(std::to_string(c.bagsIn + 1) + " / 4"),
                      std::string::npos)
                << c.what << ": " << w.guide->stepText->text;
        }
    }
}

}  // namespace
}  // namespace sawari::test
