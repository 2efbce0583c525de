// The named viewpoints: the world's file, broken files refused with their place, the command line
// that lists them or refuses an unknown one, and the camera that holds a view.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/app/App.h"
#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "game/world/ViewCamera.h"
#include "game/world/ViewPoint.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

TEST(ViewPoints, TheWorldHasEveryPlaceItIsLookedAtFrom) {
    GameContent content;
    ViewList views = LoadViewPoints(content.loader, kViewPointsFile);
    ASSERT_TRUE(views.ok()) << FormatProblems(views.problems);
    for (const char* name :
         {"home-street", "main-street", "showroom-front", "showroom-inside", "godown",
          "jungle-dry-tree", "coast-dock", "garage-site", "character", "motorcycle", "car"}) {
        EXPECT_NE(FindView(views, name), nullptr) << name;
    }
    // A lookup of an unknown name gives null, which is what makes the non-null results above mean
    // something.
    EXPECT_EQ(FindView(views, "nowhere"), nullptr);
}

// Each case puts one broken text through the loader and expects three things: problems reported,
// no views handed over, and a report that names both the file and the place in it.
TEST(ViewPoints, ABrokenFileIsRefusedWithItsPlace) {
    const TempDir temp;
    const struct {
        const char* what;
        const char* text;
        const char* report;
    } cases[] = {
        {"a view without its data", R"({"objects": [{"name": "street"}]})",
         "street: a view needs a ViewPointData"},
        {"a misspelt field", R"({"objects": [{"name": "street", "components": [
            {"component": "ViewPointData", "eyes": [0, 1, 0]}]}]})",
         "street: ViewPointData.eyes: unknown field"},
        {"a point that is not three numbers", R"({"objects": [{"name": "street", "components": [
            {"component": "ViewPointData", "eye": [0, 1]}]}]})",
         "street: ViewPointData.eye"},
        {"a lens past any camera", R"({"objects": [{"name": "street", "components": [
            {"component": "ViewPointData", "fieldOfView": 400}]}]})",
         "street: ViewPointData.fieldOfView: expected 5 to 150 degrees"},
        {"a negative wait", R"({"objects": [{"name": "street", "components": [
            {"component": "ViewPointData", "seconds": -1}]}]})",
         "street: ViewPointData.seconds: expected 0 or more seconds"},
        {"two views of one name", R"({"objects": [
            {"name": "street", "components": [{"component": "ViewPointData"}]},
            {"name": "street", "components": [{"component": "ViewPointData"}]}]})",
         "street: a second view of this name"},
        {"no views", R"({"objects": []})", "objects: the file has no views"},
        {"truncated JSON", R"({"objects": [{"name": "street", )", "bad JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = (temp.path() / "views.json").string();
        // The cases share one file name, so the old text is truncated first. The stream is a
        // temporary that closes at the end of this statement, so the whole text is on disk before
        // the loader opens it.
        std::ofstream(file, std::ios::trunc) << c.text;
        GameContent content;
        ViewList views = LoadViewPoints(content.loader, file);
        EXPECT_FALSE(views.ok());
        // Loading is all or nothing. In the case of two views named "street" the first is fine by
        // itself, yet it must not be returned either.
        EXPECT_TRUE(views.views.empty()) << "half a file is no file";
        const std::string report = FormatProblems(views.problems);
        EXPECT_NE(report.find("views.json"), std::string::npos) << report;
        // The expected text is looked for as a part of the report, so a case may give only its
        // beginning, as "street: ViewPointData.eye" does.
        EXPECT_NE(report.find(c.report), std::string::npos) << report;
    }
}

// Runs the whole app three times with the same options, changing only what each step needs.
// Listing the names exits with 0; a refused command line exits with 2 and explains an unknown name
// on stderr.
TEST(ViewPoints, TheCommandLineListsTheNamesAndRefusesAnUnknownOne) {
    const TempDir temp;
    Options options;
    options.headless = true;
    // The settings file lies in the temporary folder, so the runs use neither the settings of
    // whoever runs the tests nor leave any behind.
    options.settingsFile = (temp.path() / "settings.json").string();
    options.view = "list";
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunApp(options), 0);
    const std::string names = testing::internal::GetCapturedStdout();
    // The newline in the searched text makes sure that the name ends its line.
    EXPECT_NE(names.find("home-street\n"), std::string::npos) << names;
    EXPECT_NE(names.find("car\n"), std::string::npos) << names;

    options.view = "the moon";
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunApp(options), 2);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("unknown view 'the moon'"), std::string::npos) << report;
    EXPECT_NE(report.find("godown"), std::string::npos) << "the known names are listed";

    // A view is of the world, not of a sandbox.
    options.view = "godown";
    // "godown" is a known view, so the exit code of 2 here comes from asking for a demo along with
    // it.
    options.demo = "street";
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunApp(options), 2);
    // The text is not checked, but it must still be fetched, as that is what ends the capture.
    testing::internal::GetCapturedStderr();
}

// The eye and the look-at point are offsets from the target. With the target at (-5, 2, 0), the
// eye offset (3, 1, 0) gives (-2, 3, 0) and the look-at offset (0, 1, 0) gives (-5, 3, 0), so the
// camera must face (-1, 0, 0).
TEST(ViewPoints, TheCameraFollowsItsTargetAndLooksAtIt) {
    TestWorld world;
    GameObject& target = world.Create("Bike");
    target.transform().SetPosition({10, 2, 20});
    View view;
    view.target = "Bike";
    view.eye = {3, 1, 0};
    view.lookAt = {0, 1, 0};
    ViewCamera& camera = ViewCamera::Install(world.scene(), view);
    // One frame runs with the target at its first place, so the checks after the move show that
    // the camera follows and is not just placed once.
    world.scene().Frame(1.0f / 60.0f);
    target.transform().SetPosition({-5, 2, 0});
    world.scene().Frame(1.0f / 60.0f);
    const Transform& t = camera.transform();
    EXPECT_NEAR(glm::length(t.position() - Vector3(-2, 3, 0)), 0, 1e-4f);
    // Both directions have unit length, so a dot product of 1 means they are the same.
    EXPECT_NEAR(glm::dot(t.forward(), Vector3(-1, 0, 0)), 1, 1e-4f);
    EXPECT_EQ(Camera::Active(world.scene()), camera.gameObject().GetComponent<Camera>());
}

// Installs each view of the shipped file in a newly loaded world, so an object switched on for one
// view cannot make the next one pass.
TEST(ViewPoints, EveryObjectAViewShowsIsInTheWorld) {
    RegisterGameLayers();
    GameContent content;
    ViewList views = LoadViewPoints(content.loader, kViewPointsFile);
    ASSERT_TRUE(views.ok()) << FormatProblems(views.problems);
    for (const View& view : views.views) {
        SCOPED_TRACE(view.name);
        TestWorld world;
        Scene& scene = world.scene();
        SceneLoadResult loaded = content.loader.Load(scene, "world/world.json");
        ASSERT_TRUE(loaded.ok()) << loaded.Report();
        // Starts as the opposite of the expected answer, so the check passes only if the install
        // writes to it. The missing path below starts from true for the same reason.
        bool shown = false;
        ViewCamera::Install(scene, view, &shown);
        EXPECT_TRUE(shown) << view.show;
        // A view may have no target; only a named one has to be found in the world.
        if (!view.target.empty()) {
            EXPECT_NE(scene.Find(view.target), nullptr) << view.target;
        }
    }
    // A path that names nothing is told, not ignored.
    TestWorld world;
    Scene& scene = world.scene();
    ASSERT_TRUE(content.loader.Load(scene, "world/world.json").ok());
    View missing;
    missing.show = "Garage/Stage 9";
    bool shown = true;
    ViewCamera::Install(scene, missing, &shown);
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace sawari::test
