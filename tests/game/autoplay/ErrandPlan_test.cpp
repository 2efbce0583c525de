/*
 * Loads errand plans from JSON and compares the result with steps written by hand here. The
 * shipped plan is checked at chosen step numbers, field by field. Small broken plans, written to a
 * temporary folder, must yield no steps and a report that says where the trouble is. The last test
 * runs the whole app on a linked copy of the assets folder holding a broken plan; the app is led
 * there by the SAWARI_SOURCE_DIR environment variable, so the copy has to be in place before
 * RunApp is called.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/App.h"
#include "game/autoplay/ErrandPlan.h"
#include "game/content/GameContent.h"
#include "support/Expect.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

namespace fs = std::filesystem;

void ExpectSamePlace(const Place& got, const Place& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(got.object, want.object);
    ExpectVec(got.offset, want.offset, 0);  // the very same float as the number in the file
    EXPECT_EQ(got.local, want.local);
}

// Compares member by member, so a member added to ErrandStep needs a line here too, or a
// difference in it goes unnoticed.
void ExpectSameStep(const ErrandStep& got, const ErrandStep& want) {
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.action, want.action);
    ExpectSamePlace(got.target, want.target, "target");
    // Guards the indexing below: with two way points read and three wanted, got.via[2] would run
    // past the end. A failed ASSERT leaves just this function, so the rest of this step goes
    // unchecked while the caller moves on to its next one.
    ASSERT_EQ(got.via.size(), want.via.size());
    for (size_t i = 0; i < want.via.size(); ++i) {
        ExpectSamePlace(got.via[i], want.via[i], "via " + std::to_string(i));
    }
    EXPECT_EQ(got.byRoad, want.byRoad);
    EXPECT_EQ(got.reverse, want.reverse);
    EXPECT_EQ(got.button, want.button);
    EXPECT_EQ(got.interval, want.interval);
    EXPECT_EQ(got.untilMessage, want.untilMessage);
    EXPECT_EQ(got.untilShown, want.untilShown);
    EXPECT_EQ(got.untilHidden, want.untilHidden);
    EXPECT_EQ(got.watch, want.watch);
    EXPECT_EQ(got.timeLimit, want.timeLimit);
    EXPECT_EQ(got.lookAgain, want.lookAgain);
}

// Fills in three members and leaves the rest at ErrandStep's own defaults. Comparing against such
// a step therefore also checks that the loader keeps those defaults for fields the file leaves
// out.
ErrandStep Step(std::string name, ErrandAction action, Place target = {}) {
    ErrandStep s;
    s.name = std::move(name);
    s.action = action;
    s.target = std::move(target);
    return s;
}

// The shipped plan file reads as the chain: every field kind lands in its own member (places in
// the object's frame or the world's, way points in file order, the step defaults where the file
// says nothing), and the bag runs stand as four rounds in a row.
TEST(ErrandPlan, TheShippedFileReadsAsTheChainStepForStep) {
    TestWorld world;
    GameContent content;
    ErrandPlan plan = LoadErrandPlan(content.loader, kErrandPlanFile);
    ASSERT_TRUE(plan.ok()) << plan.Report();
    // Fatal because the highest number used below is 41, the last valid index of 42 steps. A step
    // added to or taken out of the shipped file shifts those after it, so this count and the
    // numbers below change together.
    ASSERT_EQ(plan.steps.size(), 42u);
    // The last value is local: true measures the offset along the car's own axes, so the spot
    // turns with the car; false measures it along the world's axes.
    const Place door{"Car", {-1.4f, 0, 0.05f}, true};
    // One point on each side of the gate, at z -1.5 and z 2 from it. The bag rounds pass them in
    // one order on the way to the pile and in the other on the way back.
    const Place gateOut{"Mission3Sets/Godown gate", {-0.6f, 0, -1.5f}, false};
    const Place gateIn{"Mission3Sets/Godown gate", {-0.6f, 0, 2}, false};

    // Pairs a step's number in the plan with what it should hold. Steps without an entry here are
    // covered by the count alone.
    std::vector<std::pair<size_t, ErrandStep>> pinned;
    {
        ErrandStep s = Step("answer the call", ErrandAction::PressWhenShown);
        s.watch = "Canvas/Incoming call";
        s.button = "Accept";
        s.untilShown = "Canvas/Message panel/Message";
        s.timeLimit = 200;
        pinned.emplace_back(0, s);
    }
    pinned.emplace_back(1, Step("walk to the motorcycle", ErrandAction::Walk,
                                {"Motorcycle", {-0.85f, 0, -0.25f}, true}));
    pinned.emplace_back(2, Step("get on the motorcycle", ErrandAction::GetOnBike));
    {
        ErrandStep s = Step("drive to the godown", ErrandAction::Drive,
                            {"Mission3Sets/Old cart", {3.5f, 0, 7.5f}, false});
        s.via = {{"Mission3Sets/Old cart", {-7, 0, -8}, false},
                 {"Mission3Sets/Old cart", {-5, 0, -1}, false},
                 {"Mission3Sets/Old cart", {-2.5f, 0, 4.5f}, false}};
        s.byRoad = true;
        pinned.emplace_back(10, s);
    }
    // Two steps a round, counted from 12: bag 0 gives steps 12 and 13, named "bag 1", and bag 3
    // gives 18 and 19, named "bag 4".
    for (size_t bag = 0; bag < 4; ++bag) {
        const std::string n = std::to_string(bag + 1);
        ErrandStep up = Step("carry bag " + n, ErrandAction::Walk, {"Mission3Sets/Bag pile"});
        up.via = {gateOut, gateIn};
        up.untilShown = "Player/Shoulder bag";
        pinned.emplace_back(12 + 2 * bag, up);
        ErrandStep down = Step("put bag " + n + " in the cart", ErrandAction::Walk,
                               {"Mission3Sets/Cart drop", {-1.6f, 0, 0}, false});
        down.via = {gateIn, gateOut};
        // The same object that ends the walk to the pile by appearing ends this one by
        // disappearing.
        down.untilHidden = "Player/Shoulder bag";
        pinned.emplace_back(13 + 2 * bag, down);
    }
    {
        ErrandStep s = Step("back up to the cart", ErrandAction::Drive,
                            {"Mission3Sets/Cart hitch", {0.5f, 0, 2}, false});
        s.reverse = true;
        s.untilMessage = "Now Go To Jungle For Woods";
        pinned.emplace_back(22, s);
    }
    {
        ErrandStep s = Step("build the garage", ErrandAction::PressRepeatedly);
        s.button = "Build button";
        s.watch = "Canvas/Build button";
        s.untilShown = "Garage/Stage 3";
        s.interval = 1;
        pinned.emplace_back(34, s);
    }
    {
        ErrandStep s = Step("walk back to the car at the garage", ErrandAction::Walk, door);
        s.via = {{"Garage", {0, 0, 5.5f}, false}};
        s.lookAgain = true;
        pinned.emplace_back(35, s);
    }
    {
        ErrandStep s = Step("walk out to the motorcycle", ErrandAction::Walk,
                            {"Motorcycle", {-0.85f, 0, -0.25f}, true});
        s.via = {{"Garage", {2.2f, 0, 0}, false},
                 {"Garage", {2.2f, 0, 4.5f}, false},
                 {"Garage", {0, 0, 6}, false}};
        s.timeLimit = 90;
        pinned.emplace_back(39, s);
    }
    {
        ErrandStep s = Step("ride off", ErrandAction::Ride, {"Coast road/P3"});
        s.byRoad = true;
        pinned.emplace_back(41, s);
    }
    for (const auto& [index, want] : pinned) ExpectSameStep(plan.steps[index], want);
    EXPECT_TRUE(world.log().empty()) << world.log().front();
}

// Each kind of broken plan file is refused whole, with the file, the object and the field.
TEST(ErrandPlan, BrokenPlanFilesAreRefusedWithFileObjectAndField) {
    TestWorld world;
    GameContent content;
    const TempDir temp;
    // A sound first step, so a refusal is seen to drop the whole plan and not only the bad step.
    const std::string good = R"({"name": "get on", "components": [
        {"component": "ErrandStepData", "action": "GetOnBike"}]})";
    // The report column is a fragment to be found in the report, cut short where the rest may
    // vary: the unknown action stops after the first allowed name, so actions listed after it can
    // change freely.
    const struct {
        const char* what;
        std::string text;  // empty: no file at all
        const char* report;
    } cases[] = {
        {"unknown action", R"({"objects": [)" + good + R"(, {"name": "fly", "components": [
            {"component": "ErrandStepData", "action": "Fly"}]}]})",
         "fly: ErrandStepData.action: 'Fly' is not one of PressWhenShown"},
        {"unknown field", R"({"objects": [)" + good + R"(, {"name": "ride", "components": [
            {"component": "ErrandStepData", "action": "Ride", "byRaod": true}]}]})",
         "ride: ErrandStepData.byRaod: unknown field"},
        {"wrong type", R"({"objects": [)" + good + R"(, {"name": "wait", "components": [
            {"component": "ErrandStepData", "timeLimit": "long"}]}]})",
         "wait: ErrandStepData.timeLimit: expected a number, got a string (unit: s)"},
        {"wrong type of a way point", R"({"objects": [)" + good + R"(, {"name": "walk",
            "components": [{"component": "ErrandStepData"}], "children": [
            {"name": "gate", "components": [{"component": "ErrandPlace", "offset": [1, 2]}]}]}]})",
         "walk/gate: ErrandPlace.offset: expected"},
        {"truncated JSON", R"({"objects": [)" + good + R"(, {"name": "walk", "compo)", "bad JSON"},
        {"missing file", "", "cannot open the file"},
        {"a step without its data", R"({"objects": [)" + good + R"(, {"name": "idle"}]})",
         "idle: a step needs an ErrandStepData"},
        {"a way point without its place", R"({"objects": [)" + good + R"(, {"name": "walk",
            "components": [{"component": "ErrandStepData"}], "children": [{"name": "gate"}]}]})",
         "walk/gate: a way point needs an ErrandPlace"},
        {"no steps", R"({"objects": []})", "objects: the plan has no steps"},
    };
    // Numbers the files so that no case sees another's. The missing file is case 5, and plan5.json
    // is never written.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = temp / ("plan" + std::to_string(n++) + ".json");
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before the loader opens the file.
        if (!c.text.empty()) std::ofstream(file) << c.text;
        ErrandPlan plan = LoadErrandPlan(content.loader, file);
        EXPECT_FALSE(plan.ok());
        EXPECT_TRUE(plan.steps.empty()) << "half a plan is no plan";
        const std::string report = plan.Report();
        EXPECT_EQ(report.find(file + ":"), 0u) << report;
        EXPECT_NE(report.find(c.report), std::string::npos) << report;
    }
}

// A copy of the assets folder, every entry a link to the real one, but for its own plan file.
class AssetsWithPlan {
public:
    // Builds the folder first and then points SAWARI_SOURCE_DIR at it. The variable belongs to the
    // whole process, so the object must outlive whatever reads the assets through it.
    explicit AssetsWithPlan(const std::string& plan) {
        const char* source = std::getenv("SAWARI_SOURCE_DIR");
        // Copied into a string before the setenv below, which may invalidate the pointer getenv
        // returned.
        if (source) saved_ = source;
        const fs::path real = fs::path(source ? source : ".") / "assets";
        const fs::path root = temp_.path() / "assets";
        fs::create_directories(root / "autoplay");
        for (const fs::directory_entry& e : fs::directory_iterator(real)) {
            // autoplay is a real folder here, not a link; through a link, writing the plan below
            // would overwrite the shipped file.
            if (e.path().filename() != "autoplay") {
                fs::create_directory_symlink(e.path(), root / e.path().filename());
            }
        }
        std::ofstream(root / kErrandPlanFile) << plan;
        setenv("SAWARI_SOURCE_DIR", temp_.path().c_str(), 1);
    }
    // Runs before temp_ is destroyed, so the variable stops pointing at the folder first. An empty
    // saved_ means there is no value to put back, and the variable is removed instead of being set
    // to an empty string.
    ~AssetsWithPlan() {
        if (saved_.empty()) {
            unsetenv("SAWARI_SOURCE_DIR");
        } else {
            setenv("SAWARI_SOURCE_DIR", saved_.c_str(), 1);
        }
    }
    std::string operator/(const std::string& name) const { return temp_ / name; }

private:
    TempDir temp_;
    std::string saved_;
};

// `sawari --autoplay` with a broken plan prints what is wrong and exits with status 2 before
// the run starts.
TEST(ErrandPlan, AutoplayRefusesToStartOnABrokenPlan) {
    AssetsWithPlan assets(R"({"objects": [{"name": "fly", "components": [
        {"component": "ErrandStepData", "action": "Fly"}]}]})");
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.hasSeed = true;
    options.seed = 7;
    options.settingsFile = assets / "settings.json";
    // Both streams are collected before the first EXPECT, so its failure messages are printed and
    // not swallowed by the capture.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunApp(options);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("sawari: the autoplay plan 'autoplay/errands.json' is broken:\n"
                       "autoplay/errands.json: fly: ErrandStepData.action: 'Fly' is not one of"),
              std::string::npos)
        << err;
    EXPECT_EQ(out.find("autoplay:"), std::string::npos) << "no step was played:\n" << out;
    EXPECT_EQ(out.find("state hash"), std::string::npos) << out;
}

}  // namespace
}  // namespace sawari::test
