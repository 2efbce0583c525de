// What the glTF import makes of skins and texture samplers, and what it refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include "TestAssets.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/GltfImport.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TestGltf.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneSaver.h"
#include "support/Expect.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Small glTF files built in memory are written to a folder per test and read back at one of three
// levels. ImportGltf alone shows the imported data or the error text. AssetCache adds sharing
// between models, placeholders and log lines. SceneLoader and SaveScene carry a model into scene
// objects, out to text and back, using the same registry and cache for both directions. Tests that
// need a special file edit the builder's JSON before Dump, and those that read the log make their
// TestWorld before the cache.
TEST(GltfImport, ASkinnedPrimitiveKeepsItsJointsWeightsAndMirroredBindMatrices) {
    TestAssets files("gltf_skin");
    files.Write("strip.gltf", TwoJointStrip().Dump());
    std::string error;
    auto model = ImportGltf(files.root() + "/strip.gltf", error);
    ASSERT_TRUE(model) << error;
    const Mesh& mesh = *model->meshes[0].primitives[0].mesh;
    ASSERT_EQ(mesh.boneWeights().size(), 6u);
    EXPECT_EQ(mesh.jointsUsed(), 2);
    EXPECT_EQ(mesh.boneWeights()[0].joints[0], 0);
    EXPECT_EQ(mesh.boneWeights()[5].joints[0], 1);
    EXPECT_EQ(mesh.boneWeights()[5].weights, Vector4(1, 0, 0, 0));
    ASSERT_EQ(model->skins.size(), 1u);
    // Vertices name positions in this list, not nodes: the last vertex has joint 1, which leads to
    // node 2.
    EXPECT_EQ(model->skins[0].joints, (std::vector<int>{1, 2}));
    // The knee's inverse bind matrix takes the mesh 1 m down, in either frame.
    ExpectVec(Vector3(model->skins[0].inverseBindMatrices[1] * Vector4(0.2f, 1, 0, 1)),
              {0.2f, 0, 0});
}

// Each case breaks one link between mesh, skin and nodes. With 4 nodes the valid numbers are 0 to
// 3, so 7 is refused; with 2 joints a vertex may name 0 or 1, so 2 is one past the end.
TEST(GltfImport, ASkinThatNamesWhatIsNotThereIsRefused) {
    struct Case {
        const char* name;
        GltfBuilder gltf;
        const char* error;
    };
    GltfBuilder fewMatrices = TwoJointStrip();
    // The matrices are found through the skin's own accessor number. Only the count drops to 1, so
    // the data is still there but the skin's second joint has no matrix.
    fewMatrices.json["accessors"][fewMatrices.json["skins"][0]["inverseBindMatrices"].get<int>()]
                    ["count"] = 1;
    GltfBuilder noWeights = TwoJointStrip();
    noWeights.json["meshes"][0]["primitives"][0]["attributes"].erase("WEIGHTS_0");
    const Case cases[] = {
        {"joint node out of range", TwoJointStrip(1, {1, 7}),
         "skin 'Legs' names joint node 7, but the file has 4 nodes"},
        {"vertex joint beyond the skin", TwoJointStrip(2),
         "node 'Body': mesh 'Strip' names joint 2, but skin 'Legs' has 2 joints"},
        {"bind matrices short", fewMatrices,
         "skin 'Legs' has 1 inverse bind matrices for 2 joints"},
        {"joints without weights", noWeights, "JOINTS_0 and WEIGHTS_0"},
    };
    TestAssets files("gltf_bad_skin");
    // The case is copied, so Dump runs on a builder of its own and the table stays as it was
    // built.
    for (Case c : cases) {
        files.Write("bad.gltf", c.gltf.Dump());
        std::string error;
        EXPECT_FALSE(ImportGltf(files.root() + "/bad.gltf", error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    // Through the cache: one line naming the file and why, and a placeholder model.
    TestWorld world;
    files.Write("models/bad.gltf", TwoJointStrip(1, {1, 7}).Dump());
    AssetCache cache(files.root());
    EXPECT_TRUE(cache.GetModel("models/bad.gltf")->placeholder);
    // Asking a second time shows that the failure is remembered: another attempt at the file would
    // add a second line to the log and break the count below.
    cache.GetModel("models/bad.gltf");
    int lines = 0;
    for (const std::string& line : world.log()) {
        // The comparison yields 0 or 1, so a line is counted only when it holds both the file's
        // name and the reason.
        lines += line.find("'models/bad.gltf'") != std::string::npos &&
                 line.find("joint node 7") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
}

TEST(GltfImport, SamplersGiveWrapAndFiltersAndMissingValuesStaySmooth) {
    using W = TextureWrap;
    using F = TextureFilter;
    using M = MipmapMode;
    struct Case {
        nlohmann::json sampler;  // null: the texture names no sampler
        TextureSampler want;
    };
    // The last three values of a sampler are the magnifying filter, the minifying filter and the
    // mipmap mode. One minFilter number sets the last two together: 9984 gives Nearest and
    // Nearest, while the absent magFilter stays Linear. 9728 and 9729 switch mipmaps off, and a
    // missing minFilter leaves them Linear.
    const Case cases[] = {
        {nullptr, {W::Repeat, W::Repeat, F::Linear, F::Linear, M::Linear}},
        {nlohmann::json::object(), {W::Repeat, W::Repeat, F::Linear, F::Linear, M::Linear}},
        {{{"wrapS", 33071}, {"wrapT", 33648}},
         {W::ClampToEdge, W::MirroredRepeat, F::Linear, F::Linear, M::Linear}},
        {{{"magFilter", 9728}, {"minFilter", 9728}},
         {W::Repeat, W::Repeat, F::Nearest, F::Nearest, M::None}},
        {{{"minFilter", 9729}}, {W::Repeat, W::Repeat, F::Linear, F::Linear, M::None}},
        {{{"minFilter", 9984}}, {W::Repeat, W::Repeat, F::Linear, F::Nearest, M::Nearest}},
        {{{"minFilter", 9985}}, {W::Repeat, W::Repeat, F::Linear, F::Linear, M::Nearest}},
        {{{"minFilter", 9986}}, {W::Repeat, W::Repeat, F::Linear, F::Nearest, M::Linear}},
        {{{"minFilter", 9987}}, {W::Repeat, W::Repeat, F::Linear, F::Linear, M::Linear}},
    };
    TestAssets files("gltf_sampler");
    for (const Case& c : cases) {
        GltfBuilder g = TexturedQuad();
        g.json["images"] = {{{"uri", "pic.png"}}};
        g.json["textures"] = {{{"source", 0}}};
        // A texture without a sampler and a texture whose sampler is an empty object are different
        // files, and both must end in the same defaults.
        if (!c.sampler.is_null()) {
            g.json["samplers"] = {c.sampler};
            g.json["textures"][0]["sampler"] = 0;
        }
        g.json["materials"] = {{{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
        files.Write("quad.gltf", g.Dump());
        std::string error;
        // pic.png is never written. The callback answers for any picture name, so the sampler is
        // tested without decoding an image.
        auto model = ImportGltf(files.root() + "/quad.gltf", error, [](const std::string&) {
            return AssetCache::PlaceholderTexture();
        });
        ASSERT_TRUE(model) << error;
        EXPECT_EQ(model->materials[0].sampler.key(), c.want.key()) << c.sampler.dump();
    }
}

TEST(AssetCache, APictureBesideTwoModelsIsReadOnceAndShared) {
    TestAssets files("gltf_shared_picture");
    const unsigned char png[] = {0};  // not a picture: the checker stands in, reported once
    // The length is passed because the single byte is zero; taken as a C string it would give an
    // empty file.
    files.Write("textures/wood.png", std::string(reinterpret_cast<const char*>(png), 1));
    for (const char* name : {"models/a.gltf", "models/b.gltf"}) {
        GltfBuilder g = TexturedQuad();
        // The path is relative to the model's folder: from models/ it leads to textures/wood.png,
        // the name under which the cache is asked directly further down.
        g.json["images"] = {{{"uri", "../textures/wood.png"}}};
        g.json["textures"] = {{{"source", 0}}};
        g.json["materials"] = {{{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
        files.Write(name, g.Dump());
    }
    TestWorld world;
    AssetCache cache(files.root());
    auto a = cache.GetModel("models/a.gltf")->materials[0].baseColorTexture;
    auto b = cache.GetModel("models/b.gltf")->materials[0].baseColorTexture;
    // Two null pointers would also compare equal, so the first is checked before the comparison.
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, cache.GetTexture("textures/wood.png"));
    EXPECT_TRUE(cache.IsPlaceholder(a.get()));
    int lines = 0;
    for (const std::string& line : world.log())
        lines += line.find("textures/wood.png") != std::string::npos;
    // Three requests reached the picture, two through models and one by path. A single line shows
    // that the failed read was not repeated.
    EXPECT_EQ(lines, 1);
}

TEST(SceneLoader, AModelObjectBringsItsSkinBoundToTheObjectsOfItsJoints) {
    TestAssets files("scene_skinned_model");
    files.Write("models/strip.gltf", TwoJointStrip().Dump());
    // The override reaches into the model by object, component and field name, so the loader has
    // to build the model's objects before it can apply the colour.
    files.Write("scenes/yard.json", R"json({"objects": [
        {"name": "Porter", "model": "models/strip.gltf", "position": [2, 0, 5],
         "overrides": {"Body": {"SkinnedMeshRenderer": {"material.color": [0, 1, 0]}}}}
    ]})json");
    TestWorld world;
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    AssetCache cache(files.root());
    SceneLoader loader(registry, cache);
    SceneLoadResult result = loader.Load(world.scene(), "scenes/yard.json");
    ASSERT_TRUE(result.ok()) << result.Report();
    GameObject* porter = world.scene().Find("Porter");
    ASSERT_TRUE(porter);
    auto* body = porter->transform().Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->material.color, Color(0, 1, 0, 1));
    Transform* knee = porter->transform().Find("Hip/Knee");
    ASSERT_EQ(body->joints.size(), 2u);
    EXPECT_EQ(body->joints[1].get(), knee);
    // Turning the knee object bends the mesh: its box now reaches out sideways.
    const float before = body->bounds().extents.x;
    // The bounds are asked for again after the turn, so they must follow the joints' current pose;
    // a box kept from load time would not grow.
    knee->SetLocalEulerAngles({0, 0, 90});
    EXPECT_GT(body->bounds().extents.x, before + 0.3f);

    // Saved and read back, the skin hangs on the read-back joints with the mesh's bind poses.
    knee->SetLocalEulerAngles({0, 0, 0});
    SceneSaveResult saved = SaveScene(world.scene(), registry, cache, "yard.json");
    EXPECT_TRUE(saved.problems.empty()) << FormatProblems(saved.problems);
    EXPECT_NE(saved.text.find(R"("joints.1")"), std::string::npos) << saved.text;
    EXPECT_NE(saved.text.find(R"("ref": "Porter/Hip/Knee")"), std::string::npos) << saved.text;
    Scene again;
    // Loading into a second scene keeps the first one alive, so the two bodies can be posed side
    // by side.
    ASSERT_TRUE(loader.LoadText(again, saved.text, "yard.json").ok());
    auto* body2 =
        again.Find("Porter")->transform().Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(body2);
    Transform* knee2 = again.Find("Porter")->transform().Find("Hip/Knee");
    ASSERT_EQ(body2->joints.size(), 2u);
    EXPECT_EQ(body2->joints[1].get(), knee2);
    EXPECT_TRUE(body2->SkinProblem().empty()) << body2->SkinProblem();
    std::vector<Matrix4x4> pose, pose2;
    Bounds bounds;
    // Both knees get the same turn. Equal matrices then show that joints and bind poses both
    // survived the round trip; at rest, a wrong bind pose could be harder to tell from a wrong
    // joint.
    knee->SetLocalEulerAngles({0, 0, 60});
    knee2->SetLocalEulerAngles({0, 0, 60});
    ASSERT_TRUE(body->ComputePose(pose, bounds));
    ASSERT_TRUE(body2->ComputePose(pose2, bounds));
    for (size_t j = 0; j < pose.size(); ++j) {
        // Each of the matrix's four vectors is compared by its first three components, which hold
        // the rotation and the translation.
        for (int c = 0; c < 4; ++c) ExpectVec(Vector3(pose2[j][c]), Vector3(pose[j][c]));
    }
    // Both scenes now have the knee at 60 degrees, so saving either must give the same text,
    // character for character.
    EXPECT_EQ(SaveScene(again, registry, cache, "yard.json").text,
              SaveScene(world.scene(), registry, cache, "yard.json").text);
}

TEST(SceneSaver, APictureInsideAModelIsSavedByTheModelsPathAndItsMaterial) {
    TestAssets files("save_embedded_picture");
    // Two pixels whose colour values all differ, so swapped channels or swapped pixels would show
    // in the comparison at the end.
    const std::vector<uint8_t> rgba = {9, 99, 199, 255, 200, 100, 50, 255};
    ASSERT_TRUE(WritePng(files.root() + "/tmp.png", 2, 1, rgba));
    std::ifstream in(files.root() + "/tmp.png", std::ios::binary);
    // The extra parentheses around the first iterator matter: without them C++ reads the line as
    // the declaration of a function.
    const std::vector<unsigned char> png((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    GltfBuilder g = TexturedQuad();
    // A picture inside a data URI has no path of its own, which is why the saver must name it by
    // the model's path and the material, joined by '#'.
    g.json["images"] = {{{"uri", "data:image/png;base64," + Base64(png)}}};
    g.json["textures"] = {{{"source", 0}}};
    g.json["materials"] = {
        {{"name", "Paint"}, {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
    files.Write("models/sign.gltf", g.Dump());
    files.Write("scenes/yard.json", R"json({"objects": [
        {"name": "Sign", "model": "models/sign.gltf"}
    ]})json");
    TestWorld world;
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    AssetCache cache(files.root());
    SceneLoader loader(registry, cache);
    ASSERT_TRUE(loader.Load(world.scene(), "scenes/yard.json").ok());
    SceneSaveResult saved = SaveScene(world.scene(), registry, cache, "yard.json");
    EXPECT_TRUE(saved.problems.empty()) << FormatProblems(saved.problems);
    EXPECT_NE(saved.text.find(R"("material.texture": "models/sign.gltf#Paint")"), std::string::npos)
        << saved.text;
    // Read back, the same picture; a material that is not there stands in as the checker.
    Scene again;
    ASSERT_TRUE(loader.LoadText(again, saved.text, "yard.json").ok());
    auto texture = again.Find("Sign")->GetComponent<MeshRenderer>()->material.texture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixels(), rgba);
    EXPECT_TRUE(cache.IsPlaceholder(cache.GetTexture("models/sign.gltf#Gold").get()));
    EXPECT_TRUE(world.Logged("no material 'Gold' with a picture"));
}

TEST(GltfImport, TheUvSetAMaterialsPictureNamesIsTheOneKept) {
    // The quad's own uv (set 0) beside a second set; the mesh keeps the set the picture uses.
    struct Case {
        int texCoord;  // -1: the material says nothing
        float firstU;
    };
    // The first u tells the sets apart: the quad's own set starts at 0, the second at 0.5.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 0.5f}, {3, 0}};  // set 3 is missing: set 0
    TestAssets files("gltf_uv_set");
    for (const Case& c : cases) {
        GltfBuilder g = TexturedQuad();
        const int second = g.Floats({0.5f, 0.5f, 1, 0.5f, 1, 1, 0.5f, 1}, "VEC2");
        g.json["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_1"] = second;
        g.json["images"] = {{{"uri", "pic.png"}}};
        g.json["textures"] = {{{"source", 0}}};
        nlohmann::json texture = {{"index", 0}};
        // The key is left out for -1, so the default of a missing texCoord is tested apart from an
        // explicit 0.
        if (c.texCoord >= 0) texture["texCoord"] = c.texCoord;
        g.json["materials"] = {{{"pbrMetallicRoughness", {{"baseColorTexture", texture}}}}};
        files.Write("quad.gltf", g.Dump());
        std::string error;
        auto model = ImportGltf(files.root() + "/quad.gltf", error, [](const std::string&) {
            return AssetCache::PlaceholderTexture();
        });
        ASSERT_TRUE(model) << error;
        const Mesh& mesh = *model->meshes[0].primitives[0].mesh;
        ASSERT_EQ(mesh.uv().size(), 4u);
        EXPECT_FLOAT_EQ(mesh.uv()[0].x, c.firstU) << c.texCoord;
    }
}

TEST(AssetCache, AModelWhosePictureNamesTheModelItselfStandsInTheChecker) {
    TestAssets files("gltf_names_itself");
    GltfBuilder g = TexturedQuad();
    // The uri is taken from the model's folder and so leads back to models/self.gltf while that
    // file is still loading. Without a stop, each load would start another.
    g.json["images"] = {{{"uri", "self.gltf#Paint"}}};
    g.json["textures"] = {{{"source", 0}}};
    g.json["materials"] = {
        {{"name", "Paint"}, {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
    files.Write("models/self.gltf", g.Dump());
    TestWorld world;
    AssetCache cache(files.root());
    std::shared_ptr<const Model> model = cache.GetModel("models/self.gltf");
    EXPECT_FALSE(model->placeholder);
    // The same pointer on a second request shows that the model was kept as usual, and that the
    // mark of a load in progress did not outlast it.
    EXPECT_EQ(cache.GetModel("models/self.gltf"), model);
    ASSERT_TRUE(model->materials[0].baseColorTexture);
    EXPECT_TRUE(cache.IsPlaceholder(model->materials[0].baseColorTexture.get()));
    EXPECT_TRUE(world.Logged("a picture in it names the model itself"));
}

}  // namespace
}  // namespace sawari::test
