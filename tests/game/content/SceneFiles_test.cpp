/*
 * Checks scene loading from both sides: shipped files and the built showcase must come through
 * without problems, while bad text and a bad file must be refused with a report that names the
 * place of the fault. The first two tests call the loader in GameContent directly and read its
 * SceneLoadResult; the last goes through RunApp and sees only the exit status and the captured
 * streams. The loader tests take a fresh TestWorld per scene, so objects and log lines from one
 * cannot reach the checks on the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#include "game/app/App.h"
#include "game/content/GameContent.h"
#include "game/sandboxes/ShowcaseScene.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Every scene the game ships loads without a single problem.
TEST(SceneFiles, EveryShippedSceneLoadsCleanly) {
    GameContent content;
    const std::filesystem::path scenes = std::filesystem::path(content.assets.root()) / "scenes";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        TestWorld world;
        // The directory walk needs the full path, but the loader is given the name under the asset
        // root, such as "scenes/showcase.json".
        SceneLoadResult r =
            content.loader.Load(world.scene(), "scenes/" + entry.path().filename().string());
        EXPECT_TRUE(r.ok()) << r.Report();
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty log.
        EXPECT_TRUE(world.log().empty()) << world.log().front();
        ++files;
    }
    // Without this, a folder with no .json files would pass with nothing checked.
    EXPECT_GE(files, 1);
}

// Figures that size memory are refused with their place before anything is allocated.
TEST(SceneFiles, FiguresThatWouldExhaustMemoryAreRefusedWithTheirPlace) {
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, so the range has to be judged
    // on the figure as written, before any narrowing.
    const struct {
        const char* component;
        const char* field;  // as reported
    } cases[] = {
        {R"({"component": "ParticleSystem", "main.maxParticles": 2000000000})",
         "ParticleSystem.main.maxParticles"},
        {R"({"component": "WorldTerrain", "size": [100000, 100000]})", "WorldTerrain.size"},
        {R"({"component": "WorldTerrain", "cellSize": 0.001})", "WorldTerrain.cellSize"},
        {R"({"component": "TreeScatter", "size": [1000000, 1000000]})", "TreeScatter.size"},
        {R"({"component": "TreeScatter", "count": 600000000})", "TreeScatter.count"},
        {R"({"component": "TreeScatter", "count": 4294967297})", "TreeScatter.count"},
        {R"({"component": "Ocean", "halfCells": 1000000})", "Ocean.halfCells"},
        {R"({"component": "MinimapView", "resolution": 4294967297})", "MinimapView.resolution"},
        {R"({"component": "Road", "step": 0})", "Road.step"},
        {R"({"component": "GrassTufts", "spacing": 0.3})", "GrassTufts.spacing"},
        {R"({"component": "GrassTufts", "radius": 45})", "GrassTufts.radius"},
    };
    GameContent content;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        TestWorld world;
        const std::string text =
            std::string(R"({"objects": [{"name": "Big", "components": [)") + c.component + "]}]}";
        SceneLoadResult r = content.loader.LoadText(world.scene(), text, "scenes/big.json");
        // Must be an ASSERT, because problems[0] is read next; a wrong count ends the test and
        // skips the remaining rows.
        ASSERT_EQ(r.problems.size(), 1u) << r.Report();
        // A find result of 0 means the text starts with the place, for example "scenes/big.json:
        // Big: Road.step: ".
        EXPECT_EQ(
            r.problems[0].ToString().find(std::string("scenes/big.json: Big: ") + c.field + ": "),
            0u)
            << r.Report();
        EXPECT_NE(r.problems[0].message.find("out of range"), std::string::npos) << r.Report();
    }
}

TEST(SceneFiles, TheShowcaseGetsItsProceduralPartsOnTopOfItsFile) {
    TestWorld world;
    BuildShowcaseScene(world.scene());
    EXPECT_TRUE(world.log().empty()) << world.log().front();
    Transform* icon = world.scene().Find("Message panel")->transform().Find("Marker icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->gameObject().GetComponent<Image>()->sprite);
    int houses = 0;
    for (const auto& g : world.scene().objects()) houses += g->name() == "House";
    EXPECT_EQ(houses, 8);
    // The HUD's brake glow is the car's second brake light, as the file says.
    GameContent content;
    const ComponentTypeInfo* hud = content.registry.Find("ShowcaseHud");
    ASSERT_TRUE(hud);
    Canvas* canvas = world.scene().FindObjectOfType<Canvas>();
    ASSERT_TRUE(canvas);
    Component* hudComponent = nullptr;
    for (const auto& c : canvas->gameObject().components()) {
        // The registry maps a component back to its type entry, so comparing entry pointers finds
        // the HUD without naming its C++ class.
        if (content.registry.Find(*c) == hud) hudComponent = c.get();
    }
    ASSERT_TRUE(hudComponent);
    Transform* car = &world.scene().Find("Car")->transform();
    // std::get throws if the field holds anything but an Object*, so this also pins the field's
    // kind.
    Object* brake = std::get<Object*>(hud->FindField("brake")->get(*hudComponent));
    // Depends on the order of the car's children in the scene.
    EXPECT_EQ(brake, car->GetChild(3)->gameObject().GetComponent<LensFlare>());
}

TEST(SceneFiles, TheGameRefusesABrokenSceneWithStatusTwoAndEveryProblem) {
    const test::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    const std::string broken = (dir / "broken.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before
    // RunApp reads it. Its two faults sit in different objects, so a loader that stopped at the
    // first would fail the second check.
    std::ofstream(broken) << R"({"objects": [
        {"name": "A", "components": [{"component": "Light", "rnage": 2}]},
        {"name": "B", "layer": "Sky"}]})";
    Options options;
    options.headless = true;
    options.seconds = 0;
    options.settingsFile = (dir / "settings.json").string();
    options.sceneFile = broken;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunApp(options), 2);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("A: Light.rnage: unknown field"), std::string::npos) << report;
    EXPECT_NE(report.find("B: layer: no layer named 'Sky'"), std::string::npos) << report;
    // A sound scene file, named under assets/, runs.
    options.sceneFile = "scenes/showcase.json";
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunApp(options), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("scenes/showcase.json"),
              std::string::npos);
}

}  // namespace
}  // namespace sawari::test
