#pragma once
// A throwaway assets folder for one test: files written by the test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sawari::test {

class TestAssets {
public:
    explicit TestAssets(const std::string& name) {
        root_ = std::filesystem::temp_directory_path() / ("sawari_assets_" + name);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TestAssets() { std::filesystem::remove_all(root_); }
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;

    std::string root() const { return root_.string(); }
    void Write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Copies the checked-in fixture files (tests/platform/scene/fixture) into the folder.
    void CopyFixture() const {
        std::filesystem::copy(
            std::filesystem::path(SAWARI_SOURCE_DIR) / "tests/platform/scene/fixture", root_,
            std::filesystem::copy_options::recursive);
    }

private:
    std::filesystem::path root_;
};

inline std::string Base64(const std::vector<unsigned char>& bytes) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t v = bytes[i] << 16;
        if (i + 1 < bytes.size()) v |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out += k[(v >> 18) & 63];
        out += k[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? k[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? k[v & 63] : '=';
    }
    return out;
}

// A glTF in glTF's own right-handed frame: node "Body" at (1, 2, 3) turned 90° about +Y,
// with a child "Wheel" at (0.5, 0, 0) that carries mesh "Tri" — one triangle
// (0,0,0) (1,0,0) (0,1,0), counter-clockwise seen from +Z — in material "Red"; a skin over
// both nodes. The buffer is embedded as base64, or with `bufferFile` named as an external file
// whose bytes are put in `bufferBytes`.
inline std::string SmallGltf(const std::string& bufferFile = {},
                             std::string* bufferBytes = nullptr) {
    std::vector<unsigned char> buffer;
    auto put = [&](const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        buffer.insert(buffer.end(), b, b + n);
    };
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    put(positions, sizeof positions);
    const uint16_t indices[4] = {0, 1, 2, 0};  // padded to 4 bytes
    put(indices, sizeof indices);
    const float s = 0.70710678f;
    nlohmann::json g = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes",
         {{{"name", "Body"},
           {"translation", {1, 2, 3}},
           {"rotation", {0, s, 0, s}},
           {"children", {1}}},
          {{"name", "Wheel"}, {"translation", {0.5, 0, 0}}, {"mesh", 0}}}},
        {"meshes",
         {{{"name", "Tri"},
           {"primitives",
            {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}, {"material", 0}}}}}}},
        {"materials",
         {{{"name", "Red"},
           {"pbrMetallicRoughness", {{"baseColorFactor", {0.8, 0.1, 0.1, 1.0}}}}}}},
        {"skins", {{{"name", "Skeleton"}, {"joints", {0, 1}}}}},
        {"accessors",
         {{{"bufferView", 0},
           {"componentType", 5126},
           {"count", 3},
           {"type", "VEC3"},
           {"min", {0, 0, 0}},
           {"max", {1, 1, 0}}},
          {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}}}},
        {"buffers",
         {{{"byteLength", buffer.size()},
           {"uri", bufferFile.empty() ? "data:application/octet-stream;base64," + Base64(buffer)
                                      : bufferFile}}}},
    };
    if (bufferBytes) bufferBytes->assign(buffer.begin(), buffer.end());
    return g.dump(1);
}

}  // namespace sawari::test
