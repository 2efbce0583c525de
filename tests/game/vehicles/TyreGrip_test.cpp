// How a tyre takes each ground is data in the ground's material file.
#include "game/vehicles/TyreGrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/app/App.h"
#include "game/content/GameContent.h"
#include "game/vehicles/WorldGrounds.h"
#include "platform/assets/AssetCache.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// The expected table is in the order MakeWorldGrounds fills its list, so this pins the order of
// the grounds (asphalt, grass, dirt, sand) as well as their figures.
TEST(TyreGrip, TheWorldsFourGroundsComeFromTheirMaterialFiles) {
    GameContent content;
    EXPECT_TRUE(content.problems.empty()) << FormatProblems(content.problems);
    std::vector<SceneProblem> problems;
    auto grounds = MakeWorldGrounds(content.assets, problems);
    // Fatal on purpose: the loop below indexes four entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(grounds->groundFrictions.size(), 4u);
    const struct {
        const char* file;
        float slip, damping, volume;
    } expected[] = {{kAsphaltMaterial, 0.25f, 1, 0.5f},
                    {kGrassMaterial, 0.4f, 2, 0.25f},
                    {kDirtMaterial, 0.5f, 3, 0.2f},
                    {kSandMaterial, 0.6f, 5, 0.1f}};
    for (size_t i = 0; i < 4; ++i) {
        const GroundFrictions& g = grounds->groundFrictions[i];
        SCOPED_TRACE(expected[i].file);
        // The ground must hold the very material the same cache gives for that path, not a
        // lookalike with equal figures.
        EXPECT_EQ(g.physicsMaterial, content.assets.GetPhysicMaterial(expected[i].file));
        EXPECT_FLOAT_EQ(g.slip, expected[i].slip);
        EXPECT_FLOAT_EQ(g.wheelDampingRate, expected[i].damping);
        EXPECT_FLOAT_EQ(g.volume, expected[i].volume);
        EXPECT_TRUE(g.slipSmokePrefab && g.skidmark && g.acSkid);
    }
    EXPECT_TRUE(problems.empty()) << FormatProblems(problems);
}

// Each case writes one mistake into an otherwise empty assets folder. The field is "tyre" when the
// object is missing or the text does not parse, and "tyre.<key>" when one key is at fault.
TEST(TyreGrip, ABrokenGripIsReportedWithItsFileAndKey) {
    // 1e39 is a valid JSON number but lies above a float's largest value, about 3.4e38, so it has
    // to be refused before it is narrowed.
    const struct {
        const char* text;
        const char* field;
        const char* says;
    } cases[] = {
        {R"({"dynamicFriction": 0.9})", "tyre", "expected the material's \"tyre\" object"},
        {R"({"tyre": {"slip": "some"}})", "tyre.slip", "expected a number"},
        {R"({"tyre": {"slip": -1}})", "tyre.slip", "-1 is out of range"},
        {R"({"tyre": {"wheelDampingRate": 1e39}})", "tyre.wheelDampingRate", "out of range"},
        {R"({"tyre": {"skidVolume": 2}})", "tyre.skidVolume", "out of range"},
        {R"({"tyre": {"slpi": 0.3}})", "tyre.slpi", "unknown key"},
        {R"({"tyre": {"smokeColor": [1, 1]}})", "tyre.smokeColor", "expected [r, g, b]"},
        {R"({"tyre": {"smoke": 3}})", "tyre.smoke", "expected the smoke's name"},
        {R"({"tyre": )", "tyre", "bad JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        std::filesystem::create_directories(dir.path() / "materials");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before ReadTyreGrip opens it.
        std::ofstream(dir / "materials/mud.json") << c.text;
        AssetCache assets(dir.path().string());
        std::vector<SceneProblem> problems;
        const GroundFrictions grip = ReadTyreGrip(assets, "materials/mud.json", problems);
        // Exactly one: a single mistake must not set off further reports, and problems[0] below
        // needs an entry to exist.
        ASSERT_EQ(problems.size(), 1u) << FormatProblems(problems);
        EXPECT_EQ(problems[0].file, "materials/mud.json");
        EXPECT_EQ(problems[0].field, c.field);
        EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
        // What was wrong keeps its default.
        EXPECT_FLOAT_EQ(grip.slip, GroundFrictions{}.slip);
    }
}

// The game refuses to start on a broken grip, as on a broken scene.
TEST(TyreGrip, TheGameExitsWithStatusTwoOnABrokenGrip) {
    namespace fs = std::filesystem;
    TempDir dir;
    // Looked up before SAWARI_SOURCE_DIR is changed below, so the links and copies come from the
    // real assets.
    const fs::path real = AssetCache::FindAssetsFolder();
    const fs::path root = dir.path() / "assets";
    fs::create_directories(root / "materials");
    for (const fs::directory_entry& e : fs::directory_iterator(real)) {
        if (e.path().filename() != "materials") {
            fs::create_directory_symlink(e.path(), root / e.path().filename());
        }
    }
    // The materials are copied, not linked, because the sand file is overwritten next; writing
    // through a link would change the shipped file.
    for (const fs::directory_entry& e : fs::directory_iterator(real / "materials")) {
        fs::copy_file(e.path(), root / "materials" / e.path().filename());
    }
    std::ofstream(root / kSandMaterial) << R"({"tyre": {"slip": 1e39}})";
    const std::string scene = dir / "empty.json";
    // The scene has no objects, which leaves the sand's slip as the one thing wrong.
    std::ofstream(scene) << R"({"objects": []})";
    const char* saved = std::getenv("SAWARI_SOURCE_DIR");
    // Copied into a string, since the pointer from getenv may no longer be valid after setenv.
    const std::string savedDir = saved ? saved : "";
    setenv("SAWARI_SOURCE_DIR", dir.path().c_str(), 1);
    Options options;
    options.headless = true;
    options.seconds = 0;
    options.settingsFile = dir / "settings.json";
    options.sceneFile = scene;
    testing::internal::CaptureStderr();
    const int status = RunApp(options);
    const std::string err = testing::internal::GetCapturedStderr();
    // Restored before the expectations, for the tests that share this process. A variable that was
    // not set is removed, as an empty value is a different state.
    if (saved) {
        setenv("SAWARI_SOURCE_DIR", savedDir.c_str(), 1);
    } else {
        unsetenv("SAWARI_SOURCE_DIR");
    }
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("materials/beach-sand.json: tyre.slip: 1e+39 is out of range"),
              std::string::npos)
        << err;
}

}  // namespace
}  // namespace sawari::test
