/*
 * Turns a glTF 2.0 file, text or binary, into the engine's Model, mirrored from glTF's
 * right-handed frame into the left-handed one. ImportGltf reads the file and passes its bytes to
 * ImportGltfFromMemory, which checks nesting and chunk lengths before tinygltf parses them, then
 * has BuildModel copy materials, meshes, nodes, skins and roots, and last checks how deep the
 * nodes go. Indices in the file are checked while copying: a loose reference is dropped where the
 * model can do without it, and otherwise the import fails. A failure returns nullptr with a
 * one-line reason in error.
 */
#include "platform/assets/GltfImport.h"

#include <stb_image.h>
#include <sys/stat.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>

#include "platform/core/RegularFile.h"
#include "platform/core/TextNesting.h"

#include <glm/gtx/matrix_decompose.hpp>

namespace sawari {

namespace {

// Mirror across X: turns glTF's right-handed frame into our left-handed one.
Vector3 Mirror(const Vector3& v) {
    // Also used for normals, as a mirror keeps their length.
    return {-v.x, v.y, v.z};
}
Quaternion Mirror(const Quaternion& q) {
    // A mirror across X keeps turns about X and reverses those about Y and Z: a quarter turn about
    // Y becomes a quarter turn the other way.
    return Quaternion(q.w, q.x, -q.y, -q.z);
}
Matrix4x4 Mirror(const Matrix4x4& m) {
    Matrix4x4 s(1.0f);
    s[0][0] = -1;
    // The mirror is its own inverse, so it stands on both sides: the first takes a point into the
    // file's frame, the last brings it back. The x translation changes sign, while a scale along x
    // does not, since the two signs cancel.
    return s * m * s;
}

// Reads an accessor as `width` values of T per element: floats (integers are normalised when
// the accessor says so), or whole numbers, which a float accessor cannot give. False when it
// reaches outside its buffer.
template <class T>
bool ReadAccessor(const tinygltf::Model& m, int index, int width, std::vector<T>& out) {
    // An index of -1, which stands for an attribute the primitive lacks, ends here as well, so
    // callers need no separate test.
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) return false;
    const tinygltf::Accessor& a = m.accessors[index];
    // An accessor without a buffer view has no bytes to read here and is refused.
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size())) return false;
    const tinygltf::BufferView& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) return false;
    const std::vector<unsigned char>& data = m.buffers[view.buffer].data;
    const int components = tinygltf::GetNumComponentsInType(a.type);
    const int size = tinygltf::GetComponentSizeInBytes(a.componentType);
    // More components than asked for are accepted and the rest skipped, so a four-part vector can
    // be read with width 3. Unknown types give a count or size that fails here, before the
    // conversion to size_t.
    if (components < width || size <= 0) return false;
    const size_t element = static_cast<size_t>(components) * static_cast<size_t>(size);
    const int byteStride = a.ByteStride(view);
    // Vertex data may be interleaved; without a usable stride the elements are taken as tightly
    // packed.
    const size_t stride = byteStride > 0 ? static_cast<size_t>(byteStride) : element;
    if (stride < element) return false;
    // Offsets and counts come from the file: every sum is checked before it can wrap.
    if (view.byteOffset > data.size() || a.byteOffset > data.size() - view.byteOffset) {
        return false;
    }
    // Both offsets were checked above, so start is at most data.size() and the subtraction below
    // cannot wrap.
    const size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0) {
        const size_t room = data.size() - start;
        // Counts the strides between first and last element, since the last one needs no padding
        // behind it. Three elements of 12 bytes at stride 16 fit 44 bytes: (44 - 12) / 16 is 2,
        // which is count - 1. Dividing avoids a product that could overflow.
        if (element > room || a.count - 1 > (room - element) / stride) return false;
    }
    // Sized only after the check, so a made-up count cannot ask for more elements than the buffer
    // has bytes.
    out.resize(a.count * static_cast<size_t>(width));
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + stride * i;
        for (int c = 0; c < width; ++c) {
            const unsigned char* q = p + c * size;
            T v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // For whole numbers a float component is an error, so an index or joint stored
                    // as a float is not silently rounded.
                    if constexpr (!std::is_floating_point_v<T>) return false;
                    // The data may start at any byte, so it is copied rather than read through a
                    // float pointer.
                    std::memcpy(&v, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // Normalised bytes map 0..255 to 0..1, so 51 becomes 0.2. A whole-number read
                    // ignores the flag and keeps 51.
                    v = std::is_floating_point_v<T> && a.normalized ? T(*q / 255.0f) : T(*q);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, q, 2);
                    v = std::is_floating_point_v<T> && a.normalized ? T(s / 65535.0f) : T(s);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t s;
                    std::memcpy(&s, q, 4);
                    v = static_cast<T>(s);
                    break;
                }
                // Signed and other component types are not read.
                default:
                    return false;
            }
            out[i * width + c] = v;
        }
    }
    return true;
}

bool ReadFloats(const tinygltf::Model& m, int index, int width, std::vector<float>& out) {
    return ReadAccessor(m, index, width, out);
}

// Builds one engine mesh from a triangle list. Positions are required; normals and uvs are
// optional and skipped when unreadable; indices and skin weights fail the primitive when present
// but unusable. The output is written only at the very end, so a failure leaves it untouched.
bool ReadPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, ModelPrimitive& out,
                   std::string& error) {
    if (p.mode != TINYGLTF_MODE_TRIANGLES) {
        error = "only triangle lists are read";
        return false;
    }
    // Gives -1 for a missing attribute, which ReadAccessor refuses like any bad index.
    auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    std::vector<float> f;
    if (!ReadFloats(m, attribute("POSITION"), 3, f)) {
        error = "a primitive has no readable POSITION";
        return false;
    }
    // The number of vertices, which every other attribute has to match.
    const size_t n = f.size() / 3;
    std::vector<Vector3> positions(n);
    for (size_t i = 0; i < n; ++i)
        positions[i] = Mirror(Vector3(f[3 * i], f[3 * i + 1], f[3 * i + 2]));
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(positions));
    // Normals that are missing, unreadable or of another count are not an error; they are worked
    // out from the triangles further down. The buffer f is reused, and its contents count only
    // when the read succeeds.
    if (ReadFloats(m, attribute("NORMAL"), 3, f) && f.size() == n * 3) {
        std::vector<Vector3> normals(n);
        for (size_t i = 0; i < n; ++i)
            normals[i] = Mirror(Vector3(f[3 * i], f[3 * i + 1], f[3 * i + 2]));
        mesh->SetNormals(std::move(normals));
    }
    // The uv set the material's picture is laid along; a mesh keeps one.
    int uvSet = 0;
    if (p.material >= 0 && p.material < static_cast<int>(m.materials.size())) {
        // A negative set number in the file is treated as set 0.
        uvSet = std::max(0, m.materials[p.material].pbrMetallicRoughness.baseColorTexture.texCoord);
    }
    int uvAccessor = attribute(("TEXCOORD_" + std::to_string(uvSet)).c_str());
    // When the mesh lacks the set its material asks for, the first set is used rather than none.
    if (uvAccessor < 0) uvAccessor = attribute("TEXCOORD_0");
    if (ReadFloats(m, uvAccessor, 2, f) && f.size() == n * 2) {
        std::vector<Vector2> uv(n);
        for (size_t i = 0; i < n; ++i) uv[i] = Vector2(f[2 * i], f[2 * i + 1]);
        mesh->SetUV(std::move(uv));
    }
    std::vector<int> triangles;
    // Indices that are given but unreadable fail the primitive; when none are given, the vertices
    // are taken in order, three to a triangle.
    if (p.indices >= 0) {
        std::vector<uint32_t> whole;
        if (!ReadAccessor(m, p.indices, 1, whole)) {
            error = "unreadable indices (whole numbers inside the buffer)";
            return false;
        }
        triangles.reserve(whole.size());
        // Cast directly, 4294967295 would become -1; limited to INT32_MAX it stays a large
        // positive index.
        for (uint32_t v : whole) {
            // Past the vertices anyway; IsValid refuses it below.
            triangles.push_back(static_cast<int>(std::min<uint32_t>(v, INT32_MAX)));
        }
    } else {
        for (size_t i = 0; i < n; ++i) triangles.push_back(static_cast<int>(i));
    }
    // The mirror turns the faces inside out; swapping two corners turns them back.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        std::swap(triangles[t + 1], triangles[t + 2]);
    // Drops an incomplete last triangle: 8 indices become 6.
    triangles.resize(triangles.size() / 3 * 3);
    mesh->SetTriangles(std::move(triangles));
    // Runs after SetTriangles because normals are worked out from the faces, and after the corner
    // swap so that they point outwards. Normals from the file are kept.
    if (mesh->normals().empty()) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (!mesh->IsValid()) {
        error = "a primitive's indices name missing vertices";
        return false;
    }
    if (attribute("JOINTS_0") >= 0) {
        std::vector<float> w;
        std::vector<uint32_t> joints;
        // A skinned vertex always has four joints and four weights. Joints are read as whole
        // numbers and weights as floats, the latter normalised when stored as bytes or shorts.
        if (!ReadAccessor(m, attribute("JOINTS_0"), 4, joints) || joints.size() != n * 4 ||
            !ReadFloats(m, attribute("WEIGHTS_0"), 4, w) || w.size() != n * 4) {
            error =
                "JOINTS_0 and WEIGHTS_0 do not give four of each per vertex (joints as whole "
                "numbers)";
            return false;
        }
        std::vector<BoneWeight> bones(n);
        for (size_t i = 0; i < n; ++i) {
            for (int k = 0; k < 4; ++k) {
                // BoneWeight keeps a joint in 16 bits; a larger number would wrap round to a
                // different joint, so it is refused.
                if (joints[4 * i + k] > UINT16_MAX) {
                    error = "JOINTS_0 names joint " + std::to_string(joints[4 * i + k]);
                    return false;
                }
                bones[i].joints[k] = static_cast<uint16_t>(joints[4 * i + k]);
                bones[i].weights[k] = w[4 * i + k];
            }
        }
        mesh->SetBoneWeights(std::move(bones));
    }
    out.mesh = std::move(mesh);
    // Copied as the file gives it; BuildModel turns an index past the materials into -1.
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
        // Needs two hex digits after the '%': "%20" is 2 * 16 + 0 = 32, a space. A '%' without
        // them, as in "100%", is copied as it stands.
        if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) >= 0 && hex(uri[i + 2]) >= 0) {
            out += static_cast<char>(hex(uri[i + 1]) * 16 + hex(uri[i + 2]));
            i += 2;
        } else {
            out += uri[i];
        }
    }
    return out;
}

// Carries the image source through tinygltf's untyped user pointer. It holds only an address, so
// the source has to outlive the load.
struct ImageLoad {
    const ImageSource* external;
};

// Pictures inside the file are decoded here as 8-bit RGBA; files beside it are left to the
// image source when there is one, so they are shared and a missing one is reported once.
bool DecodeImage(tinygltf::Image* image, const int, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
    const auto* load = static_cast<const ImageLoad*>(user);
    // Returning true without pixels lets the load go on; ReadTexture makes the same test later and
    // asks the image source for the file. The two conditions have to stay alike, or a picture
    // would be left with neither pixels nor a source.
    if (*load->external && !image->uri.empty() && !IsDataUri(image->uri)) return true;
    int w = 0, h = 0, channels = 0;
    stbi_uc* px = stbi_load_from_memory(bytes, size, &w, &h, &channels, 4);
    if (!px) {
        if (error) *error += "image '" + image->name + "' is not a picture";
        return false;
    }
    // These fields describe what was decoded, four channels of 8 bits whatever the file held.
    // ReadTexture checks them before it uses the pixels.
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
    // A material without a picture has index -1 and gets nullptr here, as does a texture or image
    // index outside the file.
    if (textureIndex < 0 || textureIndex >= static_cast<int>(m.textures.size())) return nullptr;
    int source = m.textures[textureIndex].source;
    if (source < 0 || source >= static_cast<int>(m.images.size())) return nullptr;
    const tinygltf::Image& image = m.images[source];
    if (external && !image.uri.empty() && !IsDataUri(image.uri)) {
        // The uri is decoded first, because the image source expects a file name and not its
        // escaped form.
        return external(DecodeUri(image.uri));
    }
    // Holds only for pixels that DecodeImage filled in; an image without them gives no picture
    // rather than a sprite with a wrong pixel count.
    if (image.component != 4 || image.bits != 8) return nullptr;
    return Sprite::FromPixels(image.width, image.height, image.image);
}

TextureWrap Wrap(int gl) {
    switch (gl) {
        case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
            return TextureWrap::ClampToEdge;
        case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
            return TextureWrap::MirroredRepeat;
        // Repeat is also what glTF prescribes when the wrap mode is left out.
        default:
            return TextureWrap::Repeat;
    }
}

// A filter the file leaves out stays at the smooth default.
TextureSampler ReadSampler(const tinygltf::Model& m, int textureIndex) {
    // Returned unchanged when the texture has no sampler or the index is outside the file.
    TextureSampler out;
    if (textureIndex < 0 || textureIndex >= static_cast<int>(m.textures.size())) return out;
    const int index = m.textures[textureIndex].sampler;
    if (index < 0 || index >= static_cast<int>(m.samplers.size())) return out;
    const tinygltf::Sampler& s = m.samplers[index];
    out.wrapU = Wrap(s.wrapS);
    out.wrapV = Wrap(s.wrapT);
    if (s.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) out.magFilter = TextureFilter::Nearest;
    // One GL constant holds two choices: how to filter within a level and how to choose between
    // mipmap levels. Each case sets only what differs from the default, so linear with linear
    // mipmaps needs no case of its own.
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

// Copies one node with its transform mirrored. The mesh, skin and child indices are taken
// unchecked; BuildModel cleans them once the counts are known.
ModelNode ReadNode(const tinygltf::Node& n) {
    ModelNode node;
    node.name = n.name;
    node.mesh = n.mesh;
    node.skin = n.skin;
    node.children = n.children;
    // A node has either a full matrix or separate parts; with a matrix the function returns before
    // it looks at the parts.
    if (n.matrix.size() == 16) {
        Matrix4x4 mat;
        // Both sides store columns first, so value 12 goes to mat[3][0], the x translation.
        for (int i = 0; i < 16; ++i) mat[i / 4][i % 4] = static_cast<float>(n.matrix[i]);
        glm::vec3 skew;
        glm::vec4 perspective;
        // Mirrored before it is split, so the three parts are already in our frame. Skew and
        // perspective are required by the call and then dropped, as a ModelNode has no place for
        // them.
        glm::decompose(Mirror(mat), node.scale, node.rotation, node.position, skew, perspective);
        return node;
    }
    if (n.translation.size() == 3) {
        node.position = Mirror(Vector3(n.translation[0], n.translation[1], n.translation[2]));
    }
    if (n.rotation.size() == 4) {
        // glTF stores x, y, z, w, while this constructor takes w first.
        node.rotation = Mirror(Quaternion(static_cast<float>(n.rotation[3]), n.rotation[0],
                                          n.rotation[1], n.rotation[2]));
    }
    // Scale is not mirrored: the sign would be applied twice along x and cancel.
    if (n.scale.size() == 3) node.scale = Vector3(n.scale[0], n.scale[1], n.scale[2]);
    return node;
}

// Files the glTF names (buffers, pictures) are read as the model is: regular files only, up to
// the cap, so a fifo or a folder named by a uri fails the one file instead of hanging.
bool FileIsThere(const std::string& path, void*) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
// tinygltf's hook for expanding a path; returning it unchanged means a '~' or a variable in a uri
// is not replaced.
std::string SamePath(const std::string& path, void*) {
    return path;
}
bool ReadNamedFile(std::vector<unsigned char>* out, std::string* err, const std::string& path,
                   void*) {
    std::string bytes, why;
    if (!RegularFile::Read(path, bytes, why)) {
        // The message is appended to what tinygltf has gathered; its newline becomes a space in
        // ImportGltfFromMemory.
        if (err) *err += "'" + path + "': " + why + "\n";
        return false;
    }
    out->assign(bytes.begin(), bytes.end());
    return true;
}
bool WriteNothing(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err += "a model is never written\n";
    return false;
}

// Little-endian, as the .glb header is. The caller checks that four bytes are there.
uint32_t Le32(const std::string& d, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(d[at + i]);
    return v;
}

// The JSON of a .gltf, or the JSON chunk of a .glb (header, then length and type of the chunk).
std::string_view JsonText(const std::string& bytes, bool binary) {
    if (!binary) return bytes;
    // 12 bytes of file header and 8 of chunk header come before the JSON.
    if (bytes.size() < 20) return {};
    // The chunk's length is at byte 12. A length past the end is cut to the bytes there are, as
    // substr does. The view points into bytes and is valid only as long as they are.
    return std::string_view(bytes).substr(20, Le32(bytes, 12));
}

// A .glb whose length the header gives fits the bytes, but whose chunks run past that length:
// the library copies such a binary chunk without checking it. Empty when the chunks fit (or
// when the header itself does not, which the library refuses on its own).
std::string GlbChunksPastTheirLength(const std::string& bytes) {
    if (bytes.size() < 20) return {};
    // Kept in 64 bits so that adding a 32-bit chunk length below cannot wrap to a small number and
    // pass the test.
    const uint64_t length = Le32(bytes, 8);
    if (length > bytes.size()) return {};
    uint64_t at = 12;
    for (int chunk = 0; at + 8 <= length; ++chunk) {
        // With a length of 100, a first chunk of 60 at byte 12 ends at 80; a second one claiming
        // 20 would end at 80 + 8 + 20 = 108 and is reported. Each step moves on by at least 8, so
        // the loop ends.
        const uint64_t end = at + 8 + Le32(bytes, static_cast<size_t>(at));
        if (end > length) {
            return "chunk " + std::to_string(chunk) + " runs past the file's length (" +
                   std::to_string(end) + " > " + std::to_string(length) + " bytes)";
        }
        at = end;
    }
    return {};
}

// tinygltf reads a file's JSON recursively, and the model's objects nest as deep as its nodes.
constexpr int kMaxJsonNesting = 256;
// A root counts as level 1, so a chain of 128 nodes passes and one of 129 is refused.
constexpr int kMaxNodeDepth = 128;

// Walks the nodes in the order the model is built (first parent wins) without recursion; the
// node found past kMaxNodeDepth, or -1.
int NodeTooDeep(const Model& model) {
    // Each node is entered once, so the walk ends even when the nodes form a ring or share
    // children. Roots and children have to be valid indices, which BuildModel sees to.
    std::vector<bool> seen(model.nodes.size(), false);
    std::vector<std::pair<int, size_t>> path;  // node, next child
    for (int root : model.roots) {
        if (seen[root]) continue;
        seen[root] = true;
        path.emplace_back(root, 0);
        while (!path.empty()) {
            const int node = path.back().first;
            if (path.size() > kMaxNodeDepth) return node;
            const std::vector<int>& children = model.nodes[node].children;
            // Advances the entry before a child is pushed, since pushing may move the entries in
            // memory. The children reference points into the model and stays valid.
            const size_t next = path.back().second++;
            if (next >= children.size()) {
                path.pop_back();
            } else if (!seen[children[next]]) {
                seen[children[next]] = true;
                path.emplace_back(children[next], 0);
            }
        }
    }
    return -1;
}

// Declared here because ImportGltfFromMemory calls it before its definition further down.
std::shared_ptr<Model> BuildModel(const tinygltf::Model& m, std::string& error,
                                  const ImageSource& images);

}  // namespace

std::shared_ptr<Model> ImportGltf(const std::string& path, std::string& error,
                                  const ImageSource& images) {
    std::string bytes;
    if (!RegularFile::Read(path, bytes, error)) return nullptr;
    // The extension alone decides between the two forms, and the comparison is case-sensitive.
    const bool binary = path.size() > 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
    std::string folder = path;
    const size_t slash = folder.find_last_of('/');
    // Uris in the file are relative to this folder: "models/car.gltf" gives "models", and a bare
    // file name gives ".".
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    return ImportGltfFromMemory(bytes, binary, folder, error, images);
}

// Order matters here: the nesting and chunk checks run on the raw bytes, before tinygltf recurses
// into the JSON or copies a chunk. The folder is used only for files that the glTF names.
std::shared_ptr<Model> ImportGltfFromMemory(const std::string& bytes, bool binary,
                                            const std::string& folder, std::string& error,
                                            const ImageSource& images) {
    error.clear();
    const std::string_view json = JsonText(bytes, binary);
    if (const size_t deep = TextNesting::TooDeepAt(json, kMaxJsonNesting);
        deep != std::string_view::npos) {
        error = "line " + std::to_string(TextNesting::LineOf(json, deep)) + ": nested more than " +
                std::to_string(kMaxJsonNesting) + " levels deep";
        return nullptr;
    }
    if (binary) {
        error = GlbChunksPastTheirLength(bytes);
        if (!error.empty()) return nullptr;
    }
    tinygltf::TinyGLTF loader;
    // Both this and the images it points to stay alive for the whole load, which is when
    // DecodeImage reads them.
    ImageLoad imageLoad{&images};
    loader.SetImageLoader(DecodeImage, &imageLoad);
    // Sends tinygltf's file access through the functions above, so buffers named in the file are
    // read under RegularFile's rules.
    loader.SetFsCallbacks({FileIsThere, SamePath, ReadNamedFile, WriteNothing, nullptr});
    tinygltf::Model m;
    std::string warning;
    bool ok = false;
    // The library throws on some damaged files (sizes past memory, bad chunk lengths); the
    // throw stops here as a reason.
    try {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        const auto size = static_cast<unsigned int>(bytes.size());
        ok = binary ? loader.LoadBinaryFromMemory(&m, &error, &warning, data, size, folder)
                    : loader.LoadASCIIFromString(&m, &error, &warning, bytes.data(), size, folder);
    } catch (const std::exception& e) {
        error = std::string("damaged file (") + e.what() + ")";
        ok = false;
    }
    if (!ok) {
        if (error.empty()) error = "not a glTF file";
        // tinygltf ends its messages with a newline; ours are one line.
        while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
        // Newlines inside the message become spaces, because the reason is logged as a single
        // line.
        for (char& c : error) c = c == '\n' ? ' ' : c;
        return nullptr;
    }
    std::shared_ptr<Model> model;
    // Building allocates by sizes from the file and calls the image source, so a throw is caught
    // here too and turned into a reason.
    try {
        model = BuildModel(m, error, images);
    } catch (const std::exception& e) {
        error = std::string("damaged file (") + e.what() + ")";
        return nullptr;
    }
    if (model) {
        // Comes after BuildModel because the walk relies on children and roots that are already
        // filtered.
        if (const int node = NodeTooDeep(*model); node >= 0) {
            error = "node " + std::to_string(node) + " is nested more than " +
                    std::to_string(kMaxNodeDepth) + " levels deep";
            return nullptr;
        }
    }
    return model;
}

namespace {

// Copies the parsed file in dependency order: materials first, since primitives are checked
// against them, then meshes, nodes and skins. Every list keeps the file's order and length, so
// indices from the file stay right without remapping.
std::shared_ptr<Model> BuildModel(const tinygltf::Model& m, std::string& error,
                                  const ImageSource& images) {
    // The caller treats any text left in error as a failure, even when a model is returned.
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
        // The other alpha modes, opaque and mask, both count as not blended.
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
            // A primitive with a material the file does not have is kept and drawn without one.
            if (prim.material >= static_cast<int>(model->materials.size())) prim.material = -1;
            out.primitives.push_back(std::move(prim));
        }
        model->meshes.push_back(std::move(out));
    }
    const int nodeCount = static_cast<int>(m.nodes.size());
    for (const tinygltf::Node& n : m.nodes) {
        ModelNode node = ReadNode(n);
        // A node keeps its place even when its mesh or skin does not exist; only the reference is
        // dropped, since removing the node would shift the indices of those after it.
        if (node.mesh >= static_cast<int>(model->meshes.size())) node.mesh = -1;
        if (node.skin >= static_cast<int>(m.skins.size())) node.skin = -1;
        // After this every child index is valid, and the root search below and NodeTooDeep use
        // them unchecked.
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
            // There has to be exactly one matrix of 16 floats for each joint; 20 joints need 320
            // floats.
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
                // Mirrored like the nodes' transforms, so that the two still cancel out in the
                // bind pose.
                skin.inverseBindMatrices.push_back(Mirror(mat));
            }
        } else {
            // glTF takes missing inverse bind matrices as identity.
            skin.inverseBindMatrices.assign(skin.joints.size(), Matrix4x4(1.0f));
        }
        model->skins.push_back(std::move(skin));
    }
    // A vertex bent by a joint its skin does not have would read past the skin's matrices.
    for (const ModelNode& node : model->nodes) {
        if (node.mesh < 0 || node.skin < 0) continue;
        // The index is valid: nodes with a skin outside the file had it set to -1 above, and one
        // skin was added for each in the file.
        const ModelSkin& skin = model->skins[node.skin];
        for (const ModelPrimitive& p : model->meshes[node.mesh].primitives) {
            // The first skin over a mesh lends it its bind poses.
            if (p.mesh->bindPoses().empty()) p.mesh->SetBindPoses(skin.inverseBindMatrices);
            // jointsUsed is one more than the highest joint named, so a vertex using joint 5 needs
            // a skin of at least 6 joints.
            if (static_cast<size_t>(p.mesh->jointsUsed()) <= skin.joints.size()) continue;
            error = "node '" + node.name + "': mesh '" + model->meshes[node.mesh].name +
                    "' names joint " + std::to_string(p.mesh->jointsUsed() - 1) + ", but skin '" +
                    skin.name + "' has " + std::to_string(skin.joints.size()) + " joints";
            return nullptr;
        }
    }
    // A file that names no default scene uses its first one.
    int scene = m.defaultScene >= 0 ? m.defaultScene : 0;
    // A scene index past the list goes to the fallback below, just as a file without scenes does.
    if (scene < static_cast<int>(m.scenes.size())) {
        for (int n : m.scenes[scene].nodes) {
            if (n >= 0 && n < nodeCount) model->roots.push_back(n);
        }
    } else {
        // No scene: every node nobody names as a child is a root.
        std::vector<bool> child(nodeCount, false);
        // Marks every node that is named as a child; those left unmarked become the roots, in file
        // order.
        for (const ModelNode& n : model->nodes) {
            for (int c : n.children) child[c] = true;
        }
        for (int i = 0; i < nodeCount; ++i) {
            if (!child[i]) model->roots.push_back(i);
        }
    }
    return model;
}

}  // namespace

}  // namespace sawari
