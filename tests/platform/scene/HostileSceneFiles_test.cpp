// Scene files and the assets they name where something else stands: a folder, a fifo, nesting
// past any scene, prefabs that multiply. Each is reported with its file and place, and the
// load ends in bounded time and memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "SceneFixture.h"

#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Scene text is built in each test and passed to the loader, and the outcome is read from the
// result's problems, its missing assets and the world's log. A bad asset leaves the load ok and is
// listed as missing, while a bad scene or prefab becomes a problem in the report. Mentions
// searches the whole report, for tests where the wording counts and not its place in the list. The
// last two tests drive the loader past its limits on depth and on number of objects.
bool Mentions(const SceneLoadResult& r, const std::string& text) {
    return r.Report().find(text) != std::string::npos;
}

TEST(HostileSceneFiles, AFolderOrAFifoWhereAnAssetBelongsStandsInItsPlaceholder) {
    TestWorld world;
    SceneFixture f("hostile_assets");
    // These calls also make the parent folders that mkfifo needs, so they come first.
    std::filesystem::create_directories(f.files.root() + "/materials/folder.json");
    std::filesystem::create_directories(f.files.root() + "/sounds/folder.wav");
    std::filesystem::create_directories(f.files.root() + "/pictures/folder.png");
    for (const char* fifo : {"/materials/fifo.json", "/sounds/fifo.wav", "/pictures/fifo.png"}) {
        ASSERT_EQ(::mkfifo((f.files.root() + fifo).c_str(), 0600), 0) << fifo;
    }
    struct Case {
        const char* component;
        const char* field;
        const char* path;
    };
    const Case cases[] = {
        {"BoxCollider", "sharedMaterial", "materials/"},
        {"BoxCollider", "sharedMaterial", "materials/folder.json"},
        {"BoxCollider", "sharedMaterial", "materials/fifo.json"},
        {"AudioSource", "clip", "sounds/folder.wav"},
        {"AudioSource", "clip", "sounds/fifo.wav"},
        {"MeshRenderer", "material.texture", "pictures/folder.png"},
        {"MeshRenderer", "material.texture", "pictures/fifo.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + "." + c.field + " = " + c.path);
        // For the fifo sound the text becomes {"objects": [{"name": "Thing", "components":
        // [{"component": "AudioSource", "clip": "sounds/fifo.wav"}]}]}.
        const std::string text = std::string(R"({"objects": [{"name": "Thing", "components": [)") +
                                 R"({"component": ")" + c.component + R"(", ")" + c.field +
                                 R"(": ")" + c.path + R"("}]}]})";
        SceneLoadResult r = f.loader.LoadText(world.scene(), text, "scenes/hostile.json");
        // A missing asset is no reason to refuse a scene: the load stays ok, and the one entry in
        // missingAssets names the component and field to mend.
        EXPECT_TRUE(r.ok()) << r.Report();
        ASSERT_EQ(r.missingAssets.size(), 1u);
        EXPECT_EQ(r.missingAssets[0].field, std::string(c.component) + "." + c.field);
    }
    EXPECT_TRUE(world.Logged("'materials/' (it is a folder)"));
    EXPECT_TRUE(world.Logged("'sounds/fifo.wav' (it is not a regular file)"));
    EXPECT_TRUE(world.Logged("'pictures/folder.png' (it is a folder)"));
}

TEST(HostileSceneFiles, AFolderOrAFifoWhereASceneOrPrefabBelongsIsReported) {
    TestWorld world;
    SceneFixture f("hostile_files");
    std::filesystem::create_directories(f.files.root() + "/prefabs/folder.json");
    ASSERT_EQ(::mkfifo((f.files.root() + "/prefabs/fifo.json").c_str(), 0600), 0);
    for (const char* prefab : {"prefabs/folder.json", "prefabs/fifo.json"}) {
        SCOPED_TRACE(prefab);
        SceneLoadResult r = f.loader.LoadText(
            world.scene(), std::string(R"({"objects": [{"prefab": ")") + prefab + "\"}]}",
            "scenes/a.json");
        // The text stops at "it is" because the rest differs: a folder and a fifo are described in
        // different words.
        EXPECT_TRUE(Mentions(r, std::string(prefab) + ": cannot read the file: it is"))
            << r.Report();
        EXPECT_TRUE(Mentions(r, "cannot use '" + std::string(prefab) + "'")) << r.Report();
        // The same path is also opened as a scene, where no outer file is left to load and the
        // whole result must fail.
        SceneLoadResult direct = f.loader.Load(world.scene(), prefab);
        EXPECT_FALSE(direct.ok());
    }
}

TEST(HostileSceneFiles, NestingPastAnySceneIsRefusedWithItsLine) {
    TestWorld world;
    SceneFixture f("hostile_depth");
    // Children 15,000 deep in one file.
    std::string deep = "{\"objects\": [\n";
    for (int i = 0; i < 15000; ++i) deep += "{\"name\": \"A\", \"children\": [\n";
    for (int i = 0; i < 15000; ++i) deep += "]}";
    deep += "]}";
    SceneLoadResult r = f.loader.LoadText(world.scene(), deep, "scenes/deep.json");
    ASSERT_EQ(r.problems.size(), 1u) << r.Report().substr(0, 400);
    EXPECT_NE(r.problems[0].message.find("nested more than"), std::string::npos);
    EXPECT_GT(r.problems[0].line, 100);
    EXPECT_LT(r.problems[0].line, 200);
    // The text is refused before any object is made, so the scene stays empty.
    EXPECT_TRUE(world.scene().objects().empty());
    // Prefabs each holding the next: every file shallow, the whole deep.
    const int files = 400;
    for (int i = 0; i < files; ++i) {
        // The last prefab names no child. The chain therefore ends, and its length is the reason
        // for the refusal, not a cycle.
        const std::string next = i + 1 < files ? R"(, "children": [{"prefab": "prefabs/p)" +
                                                     std::to_string(i + 1) + R"(.json"}])"
                                               : "";
        f.files.Write("prefabs/p" + std::to_string(i) + ".json",
                      R"({"objects": [{"name": "P")" + next + "}]}");
    }
    SceneLoadResult chain = f.loader.LoadText(
        world.scene(), R"({"objects": [{"prefab": "prefabs/p0.json"}]})", "scenes/chain.json");
    // This wording, "nest more than", differs from the "nested more than" of a single deep file,
    // so the check cannot be met by that other message.
    EXPECT_TRUE(Mentions(chain, "nest more than")) << chain.Report().substr(0, 400);
}

TEST(HostileSceneFiles, PrefabsThatMultiplyAreCutOffAtTheObjectCapAndReported) {
    TestWorld world;
    SceneFixture f("hostile_count");
    // Seven prefabs of ten instances of the next each: ten million objects asked for.
    for (int level = 0; level < 7; ++level) {
        std::string children;
        // Level 6 gets no children and ends the tree. m0 is used once, m1 10 times and m6
        // 1,000,000 times, which makes 1,111,111 instances from seven short files.
        for (int i = 0; i < 10 && level < 6; ++i) {
            children += std::string(i ? ", " : "") + R"({"prefab": "prefabs/m)" +
                        std::to_string(level + 1) + R"(.json"})";
        }
        f.files.Write("prefabs/m" + std::to_string(level) + ".json",
                      R"({"objects": [{"name": "M", "children": [)" + children + "]}]}");
    }
    SceneLoadResult r = f.loader.LoadText(
        world.scene(), R"({"objects": [{"prefab": "prefabs/m0.json"}]})", "scenes/many.json");
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(Mentions(r, "more than " + std::to_string(SceneLoader::kMaxObjects) + " objects"))
        << r.Report().substr(0, 400);
    // Many branches are still waiting when the cap is reached; a report from each would flood the
    // result.
    EXPECT_EQ(r.problems.size(), 1u) << "reported once";
    EXPECT_LE(world.scene().objects().size(), SceneLoader::kMaxObjects);
}

}  // namespace
}  // namespace sawari::test
