// glTF files whose numbers, nesting or layout are hostile: each is refused with a reason, and
// nothing is read outside its buffer, converted out of range or thrown past the import.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "TestAssets.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/GltfImport.h"
#include "platform/render/TestGltf.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Each model starts as a sound glTF from a builder or a short JSON text, has one thing in it
// spoiled, and is written to a test folder. The first test calls ImportGltf directly and looks for
// part of the reason in the error text. The second goes through AssetCache, where a failed read
// ends in a placeholder and a log line. PositionsOf looks the accessor up in the JSON, so an edit
// hits the positions whatever order the builder wrote its accessors in.
int PositionsOf(const GltfBuilder& g) {
    return g.json["meshes"][0]["primitives"][0]["attributes"]["POSITION"].get<int>();
}

// A .glb: the header, the JSON chunk padded with spaces, and a binary chunk.
std::string Glb(std::string json, const std::string& bin) {
    while (json.size() % 4) json += ' ';
    std::string out;
    // glTF stores its numbers low byte first. Shifting the bytes out one by one gives that order
    // on any machine: 12 becomes 0c 00 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    out += "glTF";
    u32(2);
    u32(static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    u32(static_cast<uint32_t>(json.size()));
    out += "JSON";
    out += json;
    u32(static_cast<uint32_t>(bin.size()));
    // The explicit length of 4 keeps the zero byte that belongs to the chunk type; without it the
    // string would stop after BIN.
    out += std::string("BIN\0", 4);
    out += bin;
    return out;
}

TEST(DamagedGltf, HostileNumbersNestingAndChunksAreRefusedWithAReason) {
    std::string shortGlb = Glb(R"({"asset": {"version": "2.0"}})", "abcdefgh");
    const uint32_t declared = static_cast<uint32_t>(shortGlb.size() - 4);
    // Bytes 8 to 11 hold the total length. The file has 12 + 8 + 32 + 8 + 8 = 68 bytes and now
    // declares 64, so its last chunk ends 4 bytes past the declared end.
    for (int i = 0; i < 4; ++i) shortGlb[8 + i] = static_cast<char>((declared >> (8 * i)) & 0xff);
    struct Case {
        const char* what;
        std::string file;   // name under the test folder
        std::string bytes;  // its contents
        const char* error;  // part of the reason
    };
    GltfBuilder offset = TwoJointStrip();
    // This is 2^64 - 16. Adding 16 or more to it in 64 bits wraps round to a small number, so a
    // check that adds first and compares afterwards would accept it.
    offset.json["accessors"][PositionsOf(offset)]["byteOffset"] = UINT64_C(18446744073709551600);
    GltfBuilder viewOffset = TwoJointStrip();
    viewOffset.json["bufferViews"][0]["byteOffset"] = UINT64_C(18446744073709551608);
    GltfBuilder count = TwoJointStrip();
    // 2^62 positions of 12 bytes each come to 3 * 2^64, which wraps to 0 in 64 bits and would seem
    // to fit any buffer.
    count.json["accessors"][PositionsOf(count)]["count"] = UINT64_C(4611686018427387904);
    GltfBuilder floatIndices = TwoJointStrip();
    // 3e10 is above the largest 32-bit index and -1e12 is below zero. C++ leaves the conversion of
    // such floats to an integer type undefined, so the range has to be checked before the cast.
    floatIndices.json["meshes"][0]["primitives"][0]["indices"] =
        floatIndices.Floats({0, 1, 3e10f, 0, 3, -1e12f}, "SCALAR");
    GltfBuilder floatJoints = TwoJointStrip();
    std::vector<float> joints(24, 0.0f);
    joints[8] = 1e9f;
    floatJoints.json["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"] =
        floatJoints.Floats(joints, "VEC4");
    // 100,000 nodes, each the only child of the one before.
    GltfBuilder chain = TwoJointStrip();
    nlohmann::json nodes = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) {
        nodes.push_back({{"name", "N"}});
        if (i + 1 < 100000) nodes.back()["children"] = {i + 1};
    }
    chain.json["nodes"] = nodes;
    // The skin names joints in the node list just replaced. With it gone, the depth of the nodes
    // is what is left to refuse.
    chain.json.erase("skins");
    chain.json["scenes"] = {{{"nodes", {0}}}};
    std::string deepExtras = "{\"asset\": {\"version\": \"2.0\"}, \"extras\": ";
    deepExtras += std::string(100000, '[') + std::string(100000, ']') + "}";
    const Case cases[] = {
        {"accessor offset near 2^64", "offset.gltf", offset.Dump(), "POSITION"},
        {"buffer view offset near 2^64", "view.gltf", viewOffset.Dump(), "POSITION"},
        {"count near 2^62", "count.gltf", count.Dump(), "POSITION"},
        {"indices as floats out of range", "indices.gltf", floatIndices.Dump(), "indices"},
        {"joints as floats out of range", "joints.gltf", floatJoints.Dump(), "JOINTS_0"},
        {"100,000 nested nodes", "chain.gltf", chain.Dump(), "nested more than"},
        {"JSON nested 100,000 deep", "extras.gltf", deepExtras, "nested more than"},
        {"a binary chunk with an empty buffer", "empty.glb",
         Glb(R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 0}]})", "abcd"),
         "damaged file"},
        {"a binary chunk longer than the file", "cut.glb",
         Glb(R"({"asset": {"version": "2.0"}})", "abcd").substr(0, 30), "Invalid"},
        // The header's length fits the file, the binary chunk runs past it (read out of bounds).
        {"a binary chunk past the length the header gives", "short.glb", shortGlb,
         "runs past the file's length"},
    };
    TestAssets files("gltf_hostile");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files.Write(c.file, c.bytes);
        std::string error;
        EXPECT_FALSE(ImportGltf(files.root() + "/" + c.file, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(DamagedGltf, AFolderOrAFifoWhereAModelOrItsPictureBelongsStandsInAPlaceholder) {
    TestWorld world;
    TestAssets files("gltf_not_files");
    std::filesystem::create_directories(files.root() + "/models/folder.gltf");
    // Opening a fifo for reading normally waits for a writer, and none comes here, so an import
    // that simply opened the path would hang the test. The folder made above also supplies the
    // parent that mkfifo needs.
    ASSERT_EQ(::mkfifo((files.root() + "/models/fifo.gltf").c_str(), 0600), 0);
    // A picture uri of a fragment alone names the model's own folder.
    GltfBuilder red = TexturedQuad();
    // In these nested braces the innermost pair is a key and its value, the next level the object,
    // and the outermost the array that glTF expects.
    red.json["images"] = {{{"uri", "#Red"}}};
    red.json["textures"] = {{{"source", 0}}};
    red.json["materials"] = {
        {{"name", "Red"}, {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
    files.Write("models/red.gltf", red.Dump());
    // A buffer file that is a fifo nobody writes.
    GltfBuilder piped = TexturedQuad();
    const std::string embedded = piped.Dump();
    nlohmann::json external = nlohmann::json::parse(embedded);
    external["buffers"][0]["uri"] = "pipe.bin";
    files.Write("models/piped.gltf", external.dump());
    ASSERT_EQ(::mkfifo((files.root() + "/models/pipe.bin").c_str(), 0600), 0);

    AssetCache cache(files.root());
    EXPECT_TRUE(cache.GetModel("models/folder.gltf")->placeholder);
    EXPECT_TRUE(cache.GetModel("models/fifo.gltf")->placeholder);
    EXPECT_TRUE(cache.GetModel("models/piped.gltf")->placeholder);
    std::shared_ptr<const Model> model = cache.GetModel("models/red.gltf");
    // Only the picture is bad in this model, so the model itself must load and just its texture be
    // replaced.
    ASSERT_FALSE(model->placeholder);
    ASSERT_EQ(model->materials.size(), 1u);
    EXPECT_TRUE(cache.IsPlaceholder(model->materials[0].baseColorTexture.get()));
    EXPECT_TRUE(world.Logged("'models/folder.gltf' (it is a folder)"));
    EXPECT_TRUE(world.Logged("'models/fifo.gltf' (it is not a regular file)"));
    EXPECT_TRUE(world.Logged("pipe.bin"));
    EXPECT_TRUE(world.Logged("no model file before the '#'"));
}

}  // namespace
}  // namespace sawari::test
