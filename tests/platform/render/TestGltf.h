#pragma once
// Small glTF files written by the render tests themselves: one embedded buffer that grows as
// accessors are added; the test fills in nodes, meshes, materials and skins.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/TestAssets.h"

namespace sawari::test {

class GltfBuilder {
public:
    nlohmann::json json = {{"asset", {{"version", "2.0"}}}, {"scene", 0}};

    // type: "SCALAR", "VEC2", "VEC3", "VEC4", "MAT4".
    int Floats(const std::vector<float>& values, const char* type) {
        return Add(values.data(), values.size() * 4, 5126, type, Width(type), values.size());
    }
    int Shorts(const std::vector<uint16_t>& values, const char* type) {
        return Add(values.data(), values.size() * 2, 5123, type, Width(type), values.size());
    }
    std::string Dump() {
        json["buffers"] = {{{"byteLength", buffer_.size()},
                            {"uri", "data:application/octet-stream;base64," + Base64(buffer_)}}};
        return json.dump(1);
    }

private:
    static int Width(const std::string& type) {
        if (type == "VEC2") return 2;
        if (type == "VEC3") return 3;
        if (type == "VEC4") return 4;
        if (type == "MAT4") return 16;
        return 1;
    }
    int Add(const void* data, size_t bytes, int componentType, const char* type, int width,
            size_t values) {
        const size_t offset = buffer_.size();
        const auto* b = static_cast<const unsigned char*>(data);
        buffer_.insert(buffer_.end(), b, b + bytes);
        while (buffer_.size() % 4) buffer_.push_back(0);
        const int view = static_cast<int>(json["bufferViews"].size());
        json["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
        nlohmann::json accessor = {{"bufferView", view},
                                   {"componentType", componentType},
                                   {"count", values / width},
                                   {"type", type}};
        const int index = static_cast<int>(json["accessors"].size());
        json["accessors"].push_back(accessor);
        return index;
    }
    std::vector<unsigned char> buffer_;
};

// A 2 m square quad in glTF's XY plane facing +Z, uv from (0, 0) at its top-left corner to
// (uvScale, uvScale) at its bottom-right, in material 0 (which the test provides).
inline GltfBuilder TexturedQuad(float uvScale = 1) {
    GltfBuilder g;
    const float s = uvScale;
    const int positions = g.Floats({-1, 1, 0, 1, 1, 0, 1, -1, 0, -1, -1, 0}, "VEC3");
    g.json["accessors"][positions]["min"] = {-1, -1, 0};
    g.json["accessors"][positions]["max"] = {1, 1, 0};
    const int uv = g.Floats({0, 0, s, 0, s, s, 0, s}, "VEC2");
    // Counter-clockwise seen from +Z.
    const int indices = g.Shorts({0, 3, 2, 0, 2, 1}, "SCALAR");
    const nlohmann::json primitive = {{"attributes", {{"POSITION", positions}, {"TEXCOORD_0", uv}}},
                                      {"indices", indices},
                                      {"material", 0}};
    const nlohmann::json mesh = {{"name", "Quad"},
                                 {"primitives", nlohmann::json::array({primitive})}};
    g.json["meshes"] = nlohmann::json::array({mesh});
    g.json["nodes"] = {{{"name", "Quad"}, {"mesh", 0}}};
    g.json["scenes"] = {{{"nodes", {0}}}};
    return g;
}

// A strip 0.4 m wide and 2 m tall up glTF's +Y, facing +Z, bent by two joints: "Hip" at the
// origin moves the bottom row, "Knee" 1 m up (its child) moves the middle and top rows.
// `upperJoint` is the joint index the upper rows name (1 for a sound file), `upperWeight` the
// weight they give it (1 for a sound file).
inline GltfBuilder TwoJointStrip(int upperJoint = 1, std::vector<int> skinJoints = {1, 2},
                                 float upperWeight = 1) {
    GltfBuilder g;
    std::vector<float> p;
    for (float y : {0.0f, 1.0f, 2.0f}) p.insert(p.end(), {-0.2f, y, 0, 0.2f, y, 0});
    const int positions = g.Floats(p, "VEC3");
    g.json["accessors"][positions]["min"] = {-0.2, 0, 0};
    g.json["accessors"][positions]["max"] = {0.2, 2, 0};
    const auto j = static_cast<uint16_t>(upperJoint);
    const int joints =
        g.Shorts({0, 0, 0, 0, 0, 0, 0, 0, j, 0, 0, 0, j, 0, 0, 0, j, 0, 0, 0, j, 0, 0, 0}, "VEC4");
    std::vector<float> w;
    for (int i = 0; i < 6; ++i) w.insert(w.end(), {i < 2 ? 1 : upperWeight, 0, 0, 0});
    const int weights = g.Floats(w, "VEC4");
    const int indices = g.Shorts({0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}, "SCALAR");
    // Column-major: the knee's inverse bind matrix takes the mesh 1 m down into its space.
    const int inverseBind = g.Floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,  //
                                      1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1},
                                     "MAT4");
    const nlohmann::json primitive = {
        {"attributes", {{"POSITION", positions}, {"JOINTS_0", joints}, {"WEIGHTS_0", weights}}},
        {"indices", indices},
        {"material", 0}};
    const nlohmann::json mesh = {{"name", "Strip"},
                                 {"primitives", nlohmann::json::array({primitive})}};
    g.json["meshes"] = nlohmann::json::array({mesh});
    g.json["materials"] = {
        {{"name", "Paint"}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0.5, 0, 1}}}}}};
    g.json["nodes"] = {{{"name", "Figure"}, {"children", {1, 3}}},
                       {{"name", "Hip"}, {"children", {2}}},
                       {{"name", "Knee"}, {"translation", {0, 1, 0}}},
                       {{"name", "Body"}, {"mesh", 0}, {"skin", 0}}};
    g.json["skins"] = {
        {{"name", "Legs"}, {"joints", skinJoints}, {"inverseBindMatrices", inverseBind}}};
    g.json["scenes"] = {{{"nodes", {0}}}};
    return g;
}

}  // namespace sawari::test
