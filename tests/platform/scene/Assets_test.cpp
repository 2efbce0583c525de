/*
 * Checks that glTF models, PNG textures and WAV clips come through the import and cache layer with
 * the right values. Each test writes its files into its own named TestAssets folder, loads them
 * either straight through ImportGltf or by path through an AssetCache, and compares the result
 * with numbers worked out by hand. The two routes report failure differently: ImportGltf returns a
 * null model and fills an error string, while the cache logs the problem and hands out a magenta
 * placeholder. Tests that count log lines keep one TestWorld throughout, so their counts add up
 * across caches.
 */
#include <gtest/gtest.h>

#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "TestAssets.h"
#include "platform/assets/AssetCache.h"
#include "platform/assets/GltfImport.h"
#include "platform/render/MeshRenderer.h"
#include "support/Expect.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Counts matching lines, not matches: a line that holds the text twice still adds one, since the
// comparison yields 0 or 1.
int CountLines(const TestWorld& world, const std::string& part) {
    int n = 0;
    for (const std::string& line : world.log()) n += line.find(part) != std::string::npos;
    return n;
}

TEST(GltfImport, NodesMeshesAndMaterialsArriveInOurLeftHandedFrame) {
    TestAssets assets("gltf_import");
    assets.Write("models/cart.gltf", SmallGltf());
    std::string error;
    std::shared_ptr<Model> model = ImportGltf(assets.root() + "/models/cart.gltf", error);
    ASSERT_TRUE(model) << error;

    ASSERT_EQ(model->nodes.size(), 2u);
    ASSERT_EQ(model->roots, std::vector<int>{0});
    const ModelNode& body = model->nodes[0];
    EXPECT_EQ(body.name, "Body");
    EXPECT_EQ(body.children, std::vector<int>{1});
    // Mirrored across X: (1, 2, 3) lands at (-1, 2, 3).
    ExpectVec(body.position, {-1, 2, 3});
    // In glTF the turn takes +Z to +X; mirrored, +Z goes to -X.
    ExpectVec(body.rotation * Vec3::forward, {-1, 0, 0});

    ASSERT_EQ(model->meshes.size(), 1u);
    const Mesh& tri = *model->meshes[0].primitives[0].mesh;
    ASSERT_EQ(tri.vertexCount(), 3);
    // Counter-clockwise from +Z in glTF is our front face towards +Z: cross(b - a, c - a).
    const auto& v = tri.vertices();
    const auto& t = tri.triangles();
    // Mirroring one axis turns a triangle's winding round, so with the file's index order this
    // cross product would point to -Z. It comes out as +Z only if the importer reorders the
    // indices as well as negating x.
    Vector3 front = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    ExpectVec(glm::normalize(front), {0, 0, 1});
    ExpectVec(tri.normals()[0], {0, 0, 1});
    // Mirroring also swaps the ends of the x range: the file's greatest x, 1, becomes the least,
    // -1.
    ExpectVec(tri.bounds().min(), {-1, 0, 0});

    ASSERT_EQ(model->materials.size(), 1u);
    EXPECT_EQ(model->materials[0].baseColor, Color(0.8f, 0.1f, 0.1f, 1));
    EXPECT_EQ(model->meshes[0].primitives[0].material, 0);
    ASSERT_EQ(model->skins.size(), 1u);
    EXPECT_EQ(model->skins[0].joints, (std::vector<int>{0, 1}));
    // One matrix for each of the two joints above; the two lists are matched by position.
    EXPECT_EQ(model->skins[0].inverseBindMatrices.size(), 2u);
}

TEST(AssetCache, AModelBecomesObjectsWhoseWorldPosesMatchTheFile) {
    TestWorld world;
    TestAssets files("model_objects");
    files.Write("models/cart.gltf", SmallGltf());
    AssetCache cache(files.root());
    GameObject& root = InstantiateModel(world.scene(), *cache.GetModel("models/cart.gltf"), "Cart");
    EXPECT_EQ(root.name(), "Cart");
    Transform* wheel = root.transform().Find("Wheel");
    ASSERT_TRUE(wheel);
    // glTF world: (1, 2, 3) + (0, 0, -0.5) from the turned child offset; mirrored X.
    ExpectVec(wheel->position(), {-1, 2, 2.5f});
    auto* renderer = wheel->gameObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->material.color, Color(0.8f, 0.1f, 0.1f, 1));
    ASSERT_TRUE(renderer->mesh());
    EXPECT_EQ(renderer->mesh()->vertexCount(), 3);
    // The same path gives the same shared data, and a mesh path names a mesh in it.
    EXPECT_EQ(cache.GetModel("models/cart.gltf"), cache.GetModel("models/cart.gltf"));
    // Comparing pointers shows that the mesh path leads to the very mesh the renderer holds, not
    // to an equal copy. PathOf then goes the other way, from that pointer back to the path.
    EXPECT_EQ(cache.GetMesh("models/cart.gltf#Tri").get(), renderer->mesh());
    EXPECT_EQ(cache.PathOf(renderer->mesh()), "models/cart.gltf#Tri");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(world.log().empty()) << world.log().front();
}

TEST(AssetCache, DamagedOrMissingAssetsAreLoggedOnceAndStandInAsMagenta) {
    TestWorld world;
    TestAssets files("damaged");
    std::string broken = SmallGltf();
    broken.resize(broken.size() / 2);  // cut off in the middle
    files.Write("models/broken.gltf", broken);
    files.Write("textures/not-a-png.png", "hello");
    AssetCache cache(files.root());

    const struct {
        const char* kind;
        const char* path;
        // For "missing.gltf#Hub" this is the model's path without the mesh name, because it is the
        // file that could not be read. CountLines searches the whole log, which grows from case to
        // case, so this text must not turn up in another case's line.
        const char* logged;  // the one log line names this
    } cases[] = {
        {"mesh", "models/broken.gltf", "'models/broken.gltf'"},        // damaged JSON
        {"mesh", "models/missing.gltf#Hub", "'models/missing.gltf'"},  // the model is missing
        {"mesh", "builtin/teapot", "'builtin/teapot'"},                // no such built-in shape
        {"mesh", "builtin/box(1, 2)", "'builtin/box(1, 2)'"},          // a box takes three sizes
        {"texture", "textures/not-a-png.png", "not-a-png"},
        {"texture", "textures/missing.png", "'textures/missing.png'"},
        {"clip", "sounds/missing.wav", "'sounds/missing.wav'"},
        {"physicMaterial", "materials/ice.json", "'materials/ice.json'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::shared_ptr<const void> first = cache.Get(c.kind, c.path);
        // The second request must be answered from the remembered placeholder. Trying the load
        // again would log a second line and break the count of 1 below.
        std::shared_ptr<const void> again = cache.Get(c.kind, c.path);
        ASSERT_TRUE(first);
        EXPECT_EQ(first, again);
        EXPECT_TRUE(cache.IsPlaceholder(first.get()));
        EXPECT_EQ(CountLines(world, c.logged), 1);
    }
    auto mesh = cache.GetMesh("models/broken.gltf");
    ASSERT_FALSE(mesh->colors().empty());
    EXPECT_EQ(mesh->colors()[0], Color(1, 0, 1, 1));
    // Six faces with four vertices of their own: 6 * 4 = 24.
    EXPECT_EQ(mesh->vertexCount(), 24);  // a box
    auto texture = cache.GetTexture("textures/missing.png");
    EXPECT_EQ(std::vector<uint8_t>(texture->pixels().begin(), texture->pixels().begin() + 4),
              (std::vector<uint8_t>{255, 0, 255, 255}));
    // A model that cannot be read still instantiates: one magenta box.
    GameObject& g = InstantiateModel(world.scene(), *cache.GetModel("models/broken.gltf"), "X");
    ASSERT_TRUE(g.GetComponent<MeshRenderer>());
    EXPECT_EQ(g.GetComponent<MeshRenderer>()->material.color, Color(1, 0, 1, 1));
}

TEST(AssetCache, ReadsPngTexturesAndWavClips) {
    TestAssets files("png_wav");
    // Rows of RGBA: red and green, then blue and a half-transparent white. The four pixels all
    // differ, so the byte comparison below notices swapped channels or flipped rows, and the 128
    // notices a lost alpha.
    const unsigned char px[2 * 2 * 4] = {255, 0, 0,   255, 0,   255, 0,   255,
                                         0,   0, 255, 255, 255, 255, 255, 128};
    std::string png;
    // The callback appends what the encoder hands it to the string passed as ctx. The final 8 is
    // the row stride in bytes, 2 pixels * 4 channels.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &png, 2, 2, 4, px, 8);
    files.Write("textures/tiny.png", png);
    // 16-bit mono WAV at 8000 Hz: samples 0, 16384, -32768.
    const int16_t samples[3] = {0, 16384, -32768};
    std::string wav = "RIFF";
    // WAV numbers are little-endian and these helpers copy the host's bytes as they stand, so the
    // test relies on a little-endian host.
    auto u32 = [&](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 3 samples * 2 bytes = 42.
    u32(36 + sizeof samples);
    wav += "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM, one channel, 8000 samples a second, 8000 * 2 = 16000
    // bytes a second, 2 bytes per sample frame, 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    wav += "data";
    u32(sizeof samples);
    wav.append(reinterpret_cast<const char*>(samples), sizeof samples);
    files.Write("sounds/click.wav", wav);

    AssetCache cache(files.root());
    auto texture = cache.GetTexture("textures/tiny.png");
    ASSERT_EQ(texture->width(), 2);
    EXPECT_FALSE(cache.IsPlaceholder(texture.get()));
    EXPECT_EQ(std::memcmp(texture->pixels().data(), px, sizeof px), 0);
    auto clip = cache.GetClip("sounds/click.wav");
    EXPECT_FALSE(cache.IsPlaceholder(clip.get()));
    EXPECT_EQ(clip->frequency(), 8000);
    ASSERT_EQ(clip->samples(), 3);
    // 16-bit samples are scaled by 1/32768: 16384 gives 0.5, and the lowest value, -32768, gives
    // exactly -1.
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 0), -1.0f);
}

// Asked to, pictures are decoded when their pixels are first asked for; one whose header reads
// but whose data is cut off is then logged once and comes out magenta at its stated size.
// Otherwise it stands in as a placeholder at once, like any picture that cannot be read.
TEST(AssetCache, APictureDamagedPastItsHeaderIsMagentaWhenFirstDrawn) {
    TestWorld world;
    TestAssets files("cut_png");
    std::vector<unsigned char> px(8 * 8 * 4);
    // Wraps at 256, so the first pixel is (0, 37, 74, 111), which cannot be mistaken for the
    // magenta expected later.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(i * 37);
    std::string png;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &png, 8, 8, 4, px.data(), 8 * 4);
    // Of the 30 bytes, 12 are the closing chunk, 4 the checksum of the pixel data and 14 the end
    // of the compressed pixels. The header at the front stays whole, so the size can still be
    // read.
    png.resize(png.size() - 30);  // the pixel data and the end cut off
    files.Write("textures/cut.png", png);
    AssetCache eager(files.root());
    EXPECT_TRUE(eager.IsPlaceholder(eager.GetTexture("textures/cut.png").get()));
    EXPECT_EQ(CountLines(world, "cut.png"), 1);
    // A fresh cache, because the first one already remembers its placeholder for this path. Both
    // log to the same world, so the count goes on from 1.
    AssetCache cache(files.root());
    cache.decodePicturesWhenDrawn = true;
    auto texture = cache.GetTexture("textures/cut.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(CountLines(world, "cut.png"), 1) << "nothing decoded before the pixels are read";
    // This first call to pixels() sets off the decoding and its log line; the size is still the
    // stated 8 * 8 * 4 = 256 bytes.
    ASSERT_EQ(texture->pixels().size(), px.size());
    EXPECT_EQ(std::vector<uint8_t>(texture->pixels().begin(), texture->pixels().begin() + 4),
              (std::vector<uint8_t>{255, 0, 255, 255}));
    // Reading again must not log again: the 2 below is one line from the eager cache and one from
    // this one.
    texture->pixels();
    EXPECT_EQ(CountLines(world, "cut.png"), 2);
}

TEST(GltfImport, ABufferInItsOwnFileIsReadAndItsAbsenceReported) {
    TestAssets files("gltf_bin");
    std::string bin;
    // SmallGltf puts the buffer's bytes into bin and names split.bin in the JSON. Only the JSON is
    // written for now, so the first import has to fail on the buffer.
    files.Write("models/split.gltf", SmallGltf("split.bin", &bin));
    std::string error;
    EXPECT_FALSE(ImportGltf(files.root() + "/models/split.gltf", error));
    EXPECT_NE(error.find("split.bin"), std::string::npos) << error;
    files.Write("models/split.bin", bin);
    auto model = ImportGltf(files.root() + "/models/split.gltf", error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->meshes.size(), 1u);
    EXPECT_EQ(model->meshes[0].primitives[0].mesh->vertexCount(), 3);
    // A buffer shorter than its views claim is damage, not a crash.
    files.Write("models/split.bin", bin.substr(0, 20));
    // Three positions of three floats alone need 36 bytes, so 20 cannot hold them.
    EXPECT_FALSE(ImportGltf(files.root() + "/models/split.gltf", error));
}

TEST(GltfImport, AMaterialsBaseColourTextureIsRead) {
    // Two wide and one high, so that a mix-up of width and height shows.
    const unsigned char px[2 * 1 * 4] = {10, 20, 30, 255, 200, 100, 50, 255};
    std::string png;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &png, 2, 1, 4, px, 8);
    nlohmann::json g = nlohmann::json::parse(SmallGltf());
    // The outer braces make an array and the next an object, giving [{"uri": ...}]. The importer
    // must follow the whole chain: material to texture 0, texture to image 0, image to the PNG
    // embedded in its data URI.
    g["images"] = {{{"uri", "data:image/png;base64," +
                                Base64(std::vector<unsigned char>(png.begin(), png.end()))}}};
    g["textures"] = {{{"source", 0}}};
    g["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
    TestAssets files("gltf_texture");
    files.Write("models/painted.gltf", g.dump());
    std::string error;
    auto model = ImportGltf(files.root() + "/models/painted.gltf", error);
    ASSERT_TRUE(model) << error;
    auto texture = model->materials[0].baseColorTexture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(std::memcmp(texture->pixels().data(), px, sizeof px), 0);
}

TEST(AssetCache, BuiltInShapesTakeTheirSizesInMetres) {
    // The folder does not exist, so these shapes must be built without reading a file.
    AssetCache cache("/nonexistent");
    ExpectVec(cache.GetMesh("builtin/box(1.8, 1.2, 4)")->bounds().size(), {1.8f, 1.2f, 4});
    // The sizes are radius and height: 0.25 gives 0.5 across in x and z. The path has no space
    // after the comma, unlike the box's, and both forms must parse. Round shapes get a looser
    // tolerance.
    ExpectVec(cache.GetMesh("builtin/cylinder(0.25,2.5)")->bounds().size(), {0.5f, 2.5f, 0.5f},
              1e-3f);
    ExpectVec(cache.GetMesh("builtin/plane(120, 60)")->bounds().size(), {120, 0, 60});
    // Without a size, the sphere is 1 m across.
    ExpectVec(cache.GetMesh("builtin/sphere")->bounds().size(), {1, 1, 1}, 1e-3f);
    EXPECT_EQ(cache.PathOf(cache.GetMesh("builtin/sphere(1.4)").get()), "builtin/sphere(1.4)");
}

TEST(AssetCache, FindsTheGameAssetsFolderLikeTheFonts) {
    AssetCache cache;
    EXPECT_FALSE(cache.root().empty());
    // A root that is merely not empty could be the wrong folder; finding a real file under it
    // shows that it is the right one.
    EXPECT_TRUE(std::filesystem::is_regular_file(cache.Resolve("fonts/NotoSans-Regular.ttf")));
}

}  // namespace
}  // namespace sawari::test
