/*
 * Runs the whole application headless on deliberately broken scene texts and checks what it
 * returns and what it prints to standard error. Each row of the table pairs a scene text with the
 * fragment its report must contain. The rows share one temporary directory and one file name, so
 * every pass overwrites the scene of the pass before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/app/App.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Each kind of broken scene file is refused before the game starts, with exit status 2 and a
// line naming the file, the object and the field.
TEST(BadScene, EachBrokenFileIsRefusedWithStatusTwoAndNamesWhatIsWrong) {
    const test::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    const struct {
        const char* what;
        const char* text;
        const char* report;
    } cases[] = {
        {"unknown component", R"({"objects": [{"name": "Cart", "components": [
            {"component": "Hovercraft"}]}]})",
         "Cart: Hovercraft: unknown component"},
        {"unknown field", R"({"objects": [{"name": "Tree", "components": [
            {"component": "TreeScatter", "cuont": 4}]}]})",
         "Tree: TreeScatter.cuont: unknown field"},
        {"wrong type", R"({"objects": [{"name": "Ground", "components": [
            {"component": "WorldTerrain", "cellSize": "four"}]}]})",
         "Ground: WorldTerrain.cellSize: expected a number, got a string (unit: m)"},
        {"missing reference", R"({"objects": [{"name": "Map", "components": [
            {"component": "mapcam", "followTransform": {"ref": "Nobody"}}]}]})",
         "Map: mapcam.followTransform: no object 'Nobody' to refer to"},
        {"truncated JSON", R"({"objects": [{"name": "Dock", "components": [)", "bad JSON"},
        {"a number past any double", R"({"objects": [{"name": "Ground", "components": [
            {"component": "WorldTerrain", "cellSize": 1e999}]}]})",
         "bad JSON: number overflow parsing '1e999'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = (dir / "broken.json").string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before RunApp opens it.
        std::ofstream(file, std::ios::trunc) << c.text;
        Options options;
        options.headless = true;
        options.seconds = 0;
        options.settingsFile = (dir / "settings.json").string();
        options.sceneFile = file;
        // Capture has to end before the next pass starts another, so the status check below is an
        // EXPECT, which carries on to the call that ends it even when the status is wrong.
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunApp(options), 2);
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find("broken.json"), std::string::npos) << report;
        EXPECT_NE(report.find(c.report), std::string::npos) << report;
    }
}

}  // namespace
}  // namespace sawari::test
