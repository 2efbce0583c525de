#include "platform/assets/GltfImport.h"

#include <stb_image.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <glm/gtx/matrix_decompose.hpp>

namespace sawari {

namespace {

// Mirror across X: turns glTF's right-handed frame into our left-handed one.
Vector3 Mirror(const Vector3& v) {
    return {-v.x, v.y, v.z};
}
Quaternion Mirror(const Quaternion& q) {
    return Quaternion(q.w, q.x, -q.y, -q.z);
}
Matrix4x4 Mirror(const Matrix4x4& m) {
    Matrix4x4 s(1.0f);
    s[0][0] = -1;
    return s * m * s;
}

// Reads an accessor as `width` floats per element (integers are normalised when the accessor
// says so). False when it points outside its buffer.
bool ReadFloats(const tinygltf::Model& m, int index, int width, std::vector<float>& out) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) return false;
    const tinygltf::Accessor& a = m.accessors[index];
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size())) return false;
    const tinygltf::BufferView& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) return false;
    const std::vector<unsigned char>& data = m.buffers[view.buffer].data;
    const int components = tinygltf::GetNumComponentsInType(a.type);
    const int size = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (components < width || size <= 0) return false;
    const size_t stride = a.ByteStride(view) > 0 ? static_cast<size_t>(a.ByteStride(view))
                                                 : static_cast<size_t>(components * size);
    const size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && start + stride * (a.count - 1) + components * size > data.size()) {
        return false;
    }
    out.resize(a.count * width);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + stride * i;
        for (int c = 0; c < width; ++c) {
            const unsigned char* q = p + c * size;
            float v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    std::memcpy(&v, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    v = a.normalized ? *q / 255.0f : *q;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, q, 2);
                    v = a.normalized ? s / 65535.0f : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t s;
                    std::memcpy(&s, q, 4);
                    v = static_cast<float>(s);
                    break;
                }
                default:
                    return false;
            }
            out[i * width + c] = v;
        }
    }
    return true;
}

bool ReadPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, ModelPrimitive& out,
                   std::string& error) {
    if (p.mode != TINYGLTF_MODE_TRIANGLES) {
        error = "only triangle lists are read";
        return false;
    }
    auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    std::vector<float> f;
    if (!ReadFloats(m, attribute("POSITION"), 3, f)) {
        error = "a primitive has no readable POSITION";
        return false;
    }
    const size_t n = f.size() / 3;
    std::vector<Vector3> positions(n);
    for (size_t i = 0; i < n; ++i)
        positions[i] = Mirror(Vector3(f[3 * i], f[3 * i + 1], f[3 * i + 2]));
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(positions));
    if (ReadFloats(m, attribute("NORMAL"), 3, f) && f.size() == n * 3) {
        std::vector<Vector3> normals(n);
        for (size_t i = 0; i < n; ++i)
            normals[i] = Mirror(Vector3(f[3 * i], f[3 * i + 1], f[3 * i + 2]));
        mesh->SetNormals(std::move(normals));
    }
    // The uv set the material's picture is laid along; a mesh keeps one.
    int uvSet = 0;
    if (p.material >= 0 && p.material < static_cast<int>(m.materials.size())) {
        uvSet = std::max(0, m.materials[p.material].pbrMetallicRoughness.baseColorTexture.texCoord);
    }
    int uvAccessor = attribute(("TEXCOORD_" + std::to_string(uvSet)).c_str());
    if (uvAccessor < 0) uvAccessor = attribute("TEXCOORD_0");
    if (ReadFloats(m, uvAccessor, 2, f) && f.size() == n * 2) {
        std::vector<Vector2> uv(n);
        for (size_t i = 0; i < n; ++i) uv[i] = Vector2(f[2 * i], f[2 * i + 1]);
        mesh->SetUV(std::move(uv));
    }
    std::vector<int> triangles;
    if (p.indices >= 0) {
        if (!ReadFloats(m, p.indices, 1, f)) {
            error = "unreadable indices";
            return false;
        }
        triangles.reserve(f.size());
        for (float v : f) triangles.push_back(static_cast<int>(v));
    } else {
        for (size_t i = 0; i < n; ++i) triangles.push_back(static_cast<int>(i));
    }
    // The mirror turns the faces inside out; swapping two corners turns them back.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        std::swap(triangles[t + 1], triangles[t + 2]);
    triangles.resize(triangles.size() / 3 * 3);
    mesh->SetTriangles(std::move(triangles));
    if (mesh->normals().empty()) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (!mesh->IsValid()) {
        error = "a primitive's indices name missing vertices";
        return false;
    }
    if (attribute("JOINTS_0") >= 0) {
        std::vector<float> w;
        if (!ReadFloats(m, attribute("JOINTS_0"), 4, f) || f.size() != n * 4 ||
            !ReadFloats(m, attribute("WEIGHTS_0"), 4, w) || w.size() != n * 4) {
            error = "JOINTS_0 and WEIGHTS_0 do not give four of each per vertex";
            return false;
        }
        std::vector<BoneWeight> bones(n);
        for (size_t i = 0; i < n; ++i) {
            for (int k = 0; k < 4; ++k) {
                bones[i].joints[k] = static_cast<uint16_t>(f[4 * i + k]);
                bones[i].weights[k] = w[4 * i + k];
            }
        }
        mesh->SetBoneWeights(std::move(bones));
    }
    out.mesh = std::move(mesh);
    out.material = p.material;
    return true;
}

bool IsDataUri(const std::string& uri) {
    return uri.rfind("data:", 0) == 0;
}

// "old%20wood.png" names the file "old wood.png".
std::string DecodeUri(const std::string& uri) {
    std::string out;
    for (size_t i = 0; i < uri.size(); ++i) {
        auto hex = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) >= 0 && hex(uri[i + 2]) >= 0) {
            out += static_cast<char>(hex(uri[i + 1]) * 16 + hex(uri[i + 2]));
            i += 2;
        } else {
            out += uri[i];
        }
    }
    return out;
}

struct ImageLoad {
    const ImageSource* external;
};

// Pictures inside the file are decoded here as 8-bit RGBA; files beside it are left to the
// image source when there is one, so they are shared and a missing one is reported once.
bool DecodeImage(tinygltf::Image* image, const int, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
    const auto* load = static_cast<const ImageLoad*>(user);
    if (*load->external && !image->uri.empty() && !IsDataUri(image->uri)) return true;
    int w = 0, h = 0, channels = 0;
    stbi_uc* px = stbi_load_from_memory(bytes, size, &w, &h, &channels, 4);
    if (!px) {
        if (error) *error += "image '" + image->name + "' is not a picture";
        return false;
    }
    image->width = w;
    image->height = h;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image.assign(px, px + static_cast<size_t>(w) * h * 4);
    stbi_image_free(px);
    return true;
}

std::shared_ptr<Sprite> ReadTexture(const tinygltf::Model& m, int textureIndex,
                                    const ImageSource& external) {
    if (textureIndex < 0 || textureIndex >= static_cast<int>(m.textures.size())) return nullptr;
    int source = m.textures[textureIndex].source;
    if (source < 0 || source >= static_cast<int>(m.images.size())) return nullptr;
    const tinygltf::Image& image = m.images[source];
    if (external && !image.uri.empty() && !IsDataUri(image.uri)) {
        return external(DecodeUri(image.uri));
    }
    if (image.component != 4 || image.bits != 8) return nullptr;
    return Sprite::FromPixels(image.width, image.height, image.image);
}

TextureWrap Wrap(int gl) {
    switch (gl) {
        case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
            return TextureWrap::ClampToEdge;
        case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
            return TextureWrap::MirroredRepeat;
        default:
            return TextureWrap::Repeat;
    }
}

// A filter the file leaves out stays at the smooth default.
TextureSampler ReadSampler(const tinygltf::Model& m, int textureIndex) {
    TextureSampler out;
    if (textureIndex < 0 || textureIndex >= static_cast<int>(m.textures.size())) return out;
    const int index = m.textures[textureIndex].sampler;
    if (index < 0 || index >= static_cast<int>(m.samplers.size())) return out;
    const tinygltf::Sampler& s = m.samplers[index];
    out.wrapU = Wrap(s.wrapS);
    out.wrapV = Wrap(s.wrapT);
    if (s.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) out.magFilter = TextureFilter::Nearest;
    switch (s.minFilter) {
        case TINYGLTF_TEXTURE_FILTER_NEAREST:
            out.minFilter = TextureFilter::Nearest;
            out.mipmaps = MipmapMode::None;
            break;
        case TINYGLTF_TEXTURE_FILTER_LINEAR:
            out.mipmaps = MipmapMode::None;
            break;
        case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST:
            out.minFilter = TextureFilter::Nearest;
            out.mipmaps = MipmapMode::Nearest;
            break;
        case TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_NEAREST:
            out.mipmaps = MipmapMode::Nearest;
            break;
        case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_LINEAR:
            out.minFilter = TextureFilter::Nearest;
            break;
        default:
            break;
    }
    return out;
}

ModelNode ReadNode(const tinygltf::Node& n) {
    ModelNode node;
    node.name = n.name;
    node.mesh = n.mesh;
    node.skin = n.skin;
    node.children = n.children;
    if (n.matrix.size() == 16) {
        Matrix4x4 mat;
        for (int i = 0; i < 16; ++i) mat[i / 4][i % 4] = static_cast<float>(n.matrix[i]);
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::decompose(Mirror(mat), node.scale, node.rotation, node.position, skew, perspective);
        return node;
    }
    if (n.translation.size() == 3) {
        node.position = Mirror(Vector3(n.translation[0], n.translation[1], n.translation[2]));
    }
    if (n.rotation.size() == 4) {
        node.rotation = Mirror(Quaternion(static_cast<float>(n.rotation[3]), n.rotation[0],
                                          n.rotation[1], n.rotation[2]));
    }
    if (n.scale.size() == 3) node.scale = Vector3(n.scale[0], n.scale[1], n.scale[2]);
    return node;
}

}  // namespace

std::shared_ptr<Model> ImportGltf(const std::string& path, std::string& error,
                                  const ImageSource& images) {
    tinygltf::TinyGLTF loader;
    ImageLoad imageLoad{&images};
    loader.SetImageLoader(DecodeImage, &imageLoad);
    tinygltf::Model m;
    std::string warning;
    const bool binary = path.size() > 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
    const bool ok = binary ? loader.LoadBinaryFromFile(&m, &error, &warning, path)
                           : loader.LoadASCIIFromFile(&m, &error, &warning, path);
    if (!ok) {
        if (error.empty()) error = "not a glTF file";
        // tinygltf ends its messages with a newline; ours are one line.
        while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
        for (char& c : error) c = c == '\n' ? ' ' : c;
        return nullptr;
    }
    error.clear();  // notes about optional properties, not failures
    auto model = std::make_shared<Model>();
    for (const tinygltf::Material& mat : m.materials) {
        ModelMaterial out;
        out.name = mat.name;
        const auto& f = mat.pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4) out.baseColor = Color(f[0], f[1], f[2], f[3]);
        const int texture = mat.pbrMetallicRoughness.baseColorTexture.index;
        out.baseColorTexture = ReadTexture(m, texture, images);
        out.sampler = ReadSampler(m, texture);
        out.blend = mat.alphaMode == "BLEND";
        model->materials.push_back(std::move(out));
    }
    for (const tinygltf::Mesh& mesh : m.meshes) {
        ModelMesh out;
        out.name = mesh.name;
        for (const tinygltf::Primitive& p : mesh.primitives) {
            ModelPrimitive prim;
            if (!ReadPrimitive(m, p, prim, error)) {
                error = "mesh '" + mesh.name + "': " + error;
                return nullptr;
            }
            if (prim.material >= static_cast<int>(model->materials.size())) prim.material = -1;
            out.primitives.push_back(std::move(prim));
        }
        model->meshes.push_back(std::move(out));
    }
    const int nodeCount = static_cast<int>(m.nodes.size());
    for (const tinygltf::Node& n : m.nodes) {
        ModelNode node = ReadNode(n);
        if (node.mesh >= static_cast<int>(model->meshes.size())) node.mesh = -1;
        if (node.skin >= static_cast<int>(m.skins.size())) node.skin = -1;
        std::erase_if(node.children, [&](int c) { return c < 0 || c >= nodeCount; });
        model->nodes.push_back(std::move(node));
    }
    for (const tinygltf::Skin& s : m.skins) {
        ModelSkin skin;
        skin.name = s.name;
        skin.joints = s.joints;
        // Dropping a joint would shift every later index the vertices use.
        for (int j : skin.joints) {
            if (j < 0 || j >= nodeCount) {
                error = "skin '" + s.name + "' names joint node " + std::to_string(j) +
                        ", but the file has " + std::to_string(nodeCount) + " nodes";
                return nullptr;
            }
        }
        std::vector<float> f;
        if (s.inverseBindMatrices >= 0) {
            if (!ReadFloats(m, s.inverseBindMatrices, 16, f) ||
                f.size() != skin.joints.size() * 16) {
                error = "skin '" + s.name + "' has " + std::to_string(f.size() / 16) +
                        " inverse bind matrices for " + std::to_string(skin.joints.size()) +
                        " joints";
                return nullptr;
            }
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                Matrix4x4 mat;
                for (int i = 0; i < 16; ++i) mat[i / 4][i % 4] = f[j * 16 + i];
                skin.inverseBindMatrices.push_back(Mirror(mat));
            }
        } else {
            skin.inverseBindMatrices.assign(skin.joints.size(), Matrix4x4(1.0f));
        }
        model->skins.push_back(std::move(skin));
    }
    // A vertex bent by a joint its skin does not have would read past the skin's matrices.
    for (const ModelNode& node : model->nodes) {
        if (node.mesh < 0 || node.skin < 0) continue;
        const ModelSkin& skin = model->skins[node.skin];
        for (const ModelPrimitive& p : model->meshes[node.mesh].primitives) {
            // The first skin over a mesh lends it its bind poses.
            if (p.mesh->bindPoses().empty()) p.mesh->SetBindPoses(skin.inverseBindMatrices);
            if (static_cast<size_t>(p.mesh->jointsUsed()) <= skin.joints.size()) continue;
            error = "node '" + node.name + "': mesh '" + model->meshes[node.mesh].name +
                    "' names joint " + std::to_string(p.mesh->jointsUsed() - 1) + ", but skin '" +
                    skin.name + "' has " + std::to_string(skin.joints.size()) + " joints";
            return nullptr;
        }
    }
    int scene = m.defaultScene >= 0 ? m.defaultScene : 0;
    if (scene < static_cast<int>(m.scenes.size())) {
        for (int n : m.scenes[scene].nodes) {
            if (n >= 0 && n < nodeCount) model->roots.push_back(n);
        }
    } else {
        // No scene: every node nobody names as a child is a root.
        std::vector<bool> child(nodeCount, false);
        for (const ModelNode& n : model->nodes) {
            for (int c : n.children) child[c] = true;
        }
        for (int i = 0; i < nodeCount; ++i) {
            if (!child[i]) model->roots.push_back(i);
        }
    }
    return model;
}

}  // namespace sawari
