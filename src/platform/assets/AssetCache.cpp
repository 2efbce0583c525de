/*
 * Loads each kind of game asset through one path-keyed cache. The Get methods hand Fetch a table
 * and a loader; Fetch runs the loader on a miss, logs its error, stores the result and records its
 * address in origins_, which PathOf and IsPlaceholder read later. A loader that fails still
 * returns a usable object, so callers need no failure branch, and because that object is cached
 * the file is not tried again. Loaders call one another: a mesh or an inner picture loads its
 * model, and a model loads the pictures beside it through GetTexture, with modelsLoading_ breaking
 * the loop when a picture names its own model.
 */
#include "platform/assets/AssetCache.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "platform/assets/GltfImport.h"
#include "platform/assets/SceneFile.h"
#include "platform/core/DataRoots.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/render/FacadeMesh.h"

namespace sawari {

namespace fs = std::filesystem;

namespace {

// "box", or "box(1.8, 1.2, 4)" with the shape's own arguments (Meshes::Box and friends).
std::shared_ptr<Mesh> Builtin(std::string_view description) {
    // The shape's arguments in the order written; empty means the shape takes its default size.
    std::vector<float> a;
    std::string_view name = description;
    if (const size_t open = description.find('('); open != std::string_view::npos) {
        if (description.back() != ')') return nullptr;
        name = description.substr(0, open);
        // For "box(1.8, 1.2, 4)" open is 3 and the size 16, so 11 characters are kept: "1.8, 1.2,
        // 4". They are copied because strtof needs a terminated string, which a view does not
        // promise.
        std::string args(description.substr(open + 1, description.size() - open - 2));
        for (size_t at = 0; at < args.size();) {
            char* end = nullptr;
            const float v = std::strtof(args.c_str() + at, &end);
            // Nothing was read, so the text here is no number. Refusing it also guarantees that
            // each turn of the loop moves forward.
            if (end == args.c_str() + at) return nullptr;
            a.push_back(v);
            at = static_cast<size_t>(end - args.c_str());
            while (at < args.size() && (args[at] == ' ' || args[at] == ',')) ++at;
        }
    }
    // The checks on a.size() decide which counts are allowed; this only fills in what a permitted
    // shorter list leaves out.
    auto arg = [&](size_t i, float fallback) { return i < a.size() ? a[i] : fallback; };
    if (name == "box") {
        // A box takes all three sides or none: one or two figures are refused rather than padded
        // with 1.
        if (a.size() != 0 && a.size() != 3) return nullptr;
        return Meshes::Box({arg(0, 1), arg(1, 1), arg(2, 1)});
    }
    // A cylinder's third figure is its number of sides (a whole number, 3..256).
    if (name == "cylinder" && a.size() == 3) {
        // The range is checked before the cast to int. A NaN differs from its own floor and an
        // infinity is above 256, so both are refused here.
        if (a[2] != std::floor(a[2]) || a[2] < 3 || a[2] > 256) return nullptr;
        return Meshes::Cylinder(a[0], a[1], static_cast<int>(a[2]));
    }
    if (name == "facade") {
        // "facade(w, h, d)" or "facade(w, h, d, bay, storey)": walls in whole bays.
        if (a.size() != 3 && a.size() != 5) return nullptr;
        // Without the last two figures a bay is 3 and a storey 2.5.
        return Meshes::Facade({a[0], a[1], a[2]}, arg(3, 3), arg(4, 2.5f));
    }
    // The shapes below take at most two figures. This has to stay after box, the three-figure
    // cylinder and facade, which take more.
    if (a.size() > 2) return nullptr;
    // A sphere has only a radius, so "sphere(1, 2)" matches nothing and ends as nullptr.
    if (name == "sphere" && a.size() <= 1) return Meshes::Sphere(arg(0, 0.5f));
    if (name == "capsule") return Meshes::Capsule(arg(0, 0.5f), arg(1, 2.0f));
    if (name == "cylinder") return Meshes::Cylinder(arg(0, 0.5f), arg(1, 2.0f));
    if (name == "plane") return Meshes::Plane(arg(0, 1), arg(1, 1));
    return nullptr;
}

// Reads an unsigned little-endian number of up to four bytes by starting at the last one: bytes 44
// AC (hex) give AC first, then AC44, which is 44100. The caller makes sure that at + bytes lies
// inside the string.
uint32_t Le(const std::string& d, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(d[at + i]);
    return v;
}

// Walks the RIFF chunks, remembers the format from "fmt " and returns a clip at the first "data"
// chunk that follows it. Every nullptr comes with a reason in error.
std::shared_ptr<const AudioClip> ReadWav(const std::string& path, const std::string& name,
                                         std::string& error) {
    std::string d;
    if (!RegularFile::Read(path, d, error)) return nullptr;
    // The size test comes first, because the two comparisons read up to byte 12.
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 ||
        std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    // Each chunk is a four-letter name, a four-byte size and then its body; the loop needs all
    // eight header bytes to be there.
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = Le(d, at + 4, 4);
        const size_t body = at + 8;
        // A chunk that claims more than the file holds ends the walk. The subtraction cannot wrap,
        // as the loop condition keeps body within the file.
        if (size > d.size() - body) break;
        // The fields sit at fixed offsets in the body: format at 0, channels at 2, rate at 4, bits
        // per sample at 14. That is why at least 16 bytes are required.
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && size >= 16) {
            format = static_cast<int>(Le(d, body, 2));
            channels = static_cast<int>(Le(d, body + 2, 2));
            rate = static_cast<int>(Le(d, body + 4, 4));
            bits = static_cast<int>(Le(d, body + 14, 2));
        } else if (std::memcmp(d.data() + at, "data", 4) == 0 && channels > 0 && rate > 0) {
            std::vector<float> samples;
            // Format 1 is integer PCM and format 3 is IEEE float; the bit depth has to agree with
            // it.
            if (format == 1 && bits == 16) {
                for (size_t i = 0; i + 1 < size; i += 2) {
                    // Scales to -1 up to just below 1: -32768 gives -1, 16384 gives 0.5 and 32767
                    // about 0.99997.
                    samples.push_back(static_cast<int16_t>(Le(d, body + i, 2)) / 32768.0f);
                }
            } else if (format == 3 && bits == 32) {
                // Steps by whole samples, so one to three stray bytes at the end are left out.
                for (size_t i = 0; i + 3 < size; i += 4) {
                    uint32_t u = Le(d, body + i, 4);
                    float f;
                    // Copies the bit pattern into a float; a cast would convert the integer's
                    // value instead.
                    std::memcpy(&f, &u, 4);
                    samples.push_back(f);
                }
            } else {
                error = "only 16-bit PCM and 32-bit float WAV are read";
                return nullptr;
            }
            return AudioClip::Create(name, std::move(samples), channels, rate);
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: a body of 5
        // bytes moves on by 6.
        at = body + size + (size & 1);
    }
    error = "no sound data";
    return nullptr;
}

// A material by its name, or by its index when it has none.
std::string MaterialName(const Model& model, size_t index) {
    const std::string& name = model.materials[index].name;
    return name.empty() ? std::to_string(index) : name;
}

}  // namespace

AssetCache::AssetCache(std::string root) : root_(root.empty() ? FindAssetsFolder() : root) {}
AssetCache::~AssetCache() = default;

std::string AssetCache::FindAssetsFolder() {
    return FindDataFolder("assets").string();
}

std::string AssetCache::Resolve(std::string_view path) const {
    fs::path p(path);
    // With no assets folder found, a relative path is left as it is and so is taken from the
    // working directory.
    if (p.is_absolute() || root_.empty()) return p.string();
    return (fs::path(root_) / p).string();
}

// Keyed by address, without owning the asset. A repeated call for one asset replaces its path and
// its placeholder flag together.
void AssetCache::Remember(const void* asset, const std::string& path, bool placeholder) {
    // The latest name wins: a named mesh is saved by its name rather than as "the first".
    if (asset) origins_[asset] = std::make_pair(path, placeholder);
}

// Returns the cached asset for the path or runs load(key, error, placeholder) and caches what it
// gives, placeholders included. The table has no entry while load runs, so a loader that reaches
// its own path again runs a second time; GetModel guards against that itself.
template <class T, class Load>
std::shared_ptr<T> AssetCache::Fetch(std::map<std::string, std::shared_ptr<T>, std::less<>>& table,
                                     std::string_view path, Load&& load) {
    // The std::less<> comparator lets the map be searched with the view, so a hit builds no
    // string.
    if (auto it = table.find(path); it != table.end()) return it->second;
    std::string key(path);
    std::string error;
    bool placeholder = false;
    std::shared_ptr<T> asset = load(key, error, placeholder);
    if (!error.empty()) {
        Debug::LogError("Assets: cannot read '", key, "' (", error, "); a placeholder stands in");
    }
    // An asset that asked for itself while loading has a stand-in there by now; it wins.
    table.insert_or_assign(key, asset);
    Remember(asset.get(), key, placeholder);
    return asset;
}

std::shared_ptr<Mesh> AssetCache::PlaceholderMesh() {
    auto mesh = Meshes::Box();
    // The mesh needs one colour per vertex, so the count is taken from the box itself.
    mesh->SetColors(std::vector<Color>(mesh->vertices().size(), Color(1, 0, 1, 1)));
    return mesh;
}

std::shared_ptr<Sprite> AssetCache::PlaceholderTexture() {
    // Magenta and black squares of 2 × 2 pixels.
    constexpr int kSize = 8;
    std::vector<uint8_t> px;
    px.reserve(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Halving the coordinates makes the squares two pixels wide: (0,0) and (2,2) give an
            // even sum and magenta, (2,0) gives 1 and black.
            const uint8_t on = (x / 2 + y / 2) % 2 == 0 ? 255 : 0;
            px.insert(px.end(), {on, 0, on, 255});
        }
    }
    return Sprite::FromPixels(kSize, kSize, std::move(px));
}

std::shared_ptr<Mesh> AssetCache::GetMesh(std::string_view path) {
    return Fetch(meshes_, path, [this](const std::string& key, std::string& error, bool& ph) {
        std::shared_ptr<Mesh> mesh;
        // "builtin/" is 8 characters long, so the rest is the shape with its arguments. This test
        // comes first, so such a path never reaches the disk.
        if (key.rfind("builtin/", 0) == 0) {
            mesh = Builtin(std::string_view(key).substr(8));
            if (!mesh) error = "no such built-in mesh";
        } else {
            const size_t hash = key.find('#');
            // Without a '#', hash is npos and substr returns the whole key. GetModel gives a
            // placeholder model on failure, not null, so the result can be used straight away.
            std::shared_ptr<const Model> model = GetModel(key.substr(0, hash));
            if (!model->placeholder) {
                mesh = model->FindMesh(hash == std::string::npos ? "" : key.substr(hash + 1));
                if (!mesh) error = "the model has no such mesh";
            }
            // A damaged model was reported by GetModel already.
        }
        if (!mesh) {
            ph = true;
            mesh = PlaceholderMesh();
        }
        return mesh;
    });
}

std::shared_ptr<Sprite> AssetCache::GetTexture(std::string_view path) {
    return Fetch(textures_, path, [this](const std::string& key, std::string& error, bool& ph) {
        std::shared_ptr<Sprite> sprite;
        // A '#' anywhere in the path selects the picture inside a model, so a loose picture file
        // cannot have one in its name.
        if (const size_t hash = key.find('#'); hash != std::string::npos) {
            // "models/sign.gltf#Paint": the picture inside a model, by its material.
            const std::string modelPath = key.substr(0, hash);
            // "#Paint" and "models/#Paint" name no model file; they stop here rather than sending
            // an empty name or a folder to GetModel.
            if (modelPath.empty() || modelPath.back() == '/') {
                error = "no model file before the '#'";
                ph = true;
                return PlaceholderTexture();
            }
            std::shared_ptr<const Model> model = GetModel(modelPath);
            const std::string material = key.substr(hash + 1);
            // The loop has no break, so of several materials with the same name the last one
            // counts. A placeholder model is not searched at all.
            for (size_t i = 0; i < model->materials.size() && !model->placeholder; ++i) {
                if (MaterialName(*model, i) == material)
                    sprite = model->materials[i].baseColorTexture;
            }
            if (!sprite) {
                // GetModel has already logged why a placeholder model stands in, so only a missing
                // material is reported here.
                if (!model->placeholder)
                    error = "the model has no material '" + material + "' with a picture";
                ph = true;
                sprite = PlaceholderTexture();
            }
            return sprite;
        }
        // Shared so that the deferred decoder below can keep the file's bytes after this call
        // returns.
        auto bytes = std::make_shared<std::string>();
        if (RegularFile::Read(Resolve(key), *bytes, error)) {
            int w = 0, h = 0, channels = 0;
            const auto* data = reinterpret_cast<const stbi_uc*>(bytes->data());
            const int size = static_cast<int>(bytes->size());
            if (!decodePicturesWhenDrawn) {
                // Decoded here rather than by Sprite::Load so a bad file makes one log line.
                stbi_uc* px = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
                if (px) {
                    // The width is widened before multiplying, because a count such as 30000 ×
                    // 30000 × 4 does not fit an int.
                    sprite = Sprite::FromPixels(
                        w, h, std::vector<uint8_t>(px, px + static_cast<size_t>(w) * h * 4));
                    stbi_image_free(px);
                }
            } else if (stbi_info_from_memory(data, size, &w, &h, &channels) && w > 0 && h > 0) {
                // Everything is captured by value and this is not captured, so the decoder does
                // not depend on the cache still existing when it runs.
                sprite = Sprite::Deferred(w, h, [bytes, key, w, h] {
                    int dw = 0, dh = 0, dc = 0;
                    stbi_uc* px =
                        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                              static_cast<int>(bytes->size()), &dw, &dh, &dc, 4);
                    std::vector<uint8_t> out;
                    // The sprite was created with the size from the header; pixels of another size
                    // would not fit it, so they count as a failure and the result stays empty.
                    if (px && dw == w && dh == h) {
                        out.assign(px, px + static_cast<size_t>(w) * h * 4);
                    } else {
                        // Fetch finished long before this runs, so the failure has to be logged
                        // here.
                        Debug::LogWarning("AssetCache: cannot decode the picture " + key);
                    }
                    if (px) stbi_image_free(px);
                    return out;
                });
            }
            // Reached only when the bytes were read; a failed read keeps its own reason.
            if (!sprite) error = "not an image";
        }
        if (!sprite) {
            ph = true;
            sprite = PlaceholderTexture();
        }
        return sprite;
    });
}

std::shared_ptr<const AudioClip> AssetCache::GetClip(std::string_view path) {
    return Fetch(clips_, path, [this](const std::string& key, std::string& error, bool& ph) {
        std::shared_ptr<const AudioClip> clip = ReadWav(Resolve(key), key, error);
        if (!clip) {
            ph = true;
            // 2205 samples of one channel at 22050 per second are a tenth of a second of silence.
            clip = AudioClip::Create(key, std::vector<float>(2205, 0.0f), 1, 22050);
        }
        return clip;
    });
}

// Starts from the default surface and overrides the keys that the file has. One bad value discards
// the whole file, so a half-applied surface is not returned.
std::shared_ptr<PhysicMaterial> AssetCache::GetPhysicMaterial(std::string_view path) {
    return Fetch(physicMaterials_, path,
                 [this](const std::string& key, std::string& error, bool& ph) {
                     auto material = std::make_shared<PhysicMaterial>(key);
                     std::string text;
                     nlohmann::json j;
                     if (RegularFile::Read(Resolve(key), text, error, SceneFile::kMaxBytes)) {
                         // With exceptions switched off, malformed JSON comes back as a discarded
                         // value, which is not an object and is refused below.
                         j = nlohmann::json::parse(text, nullptr, false);
                     }
                     if (!error.empty()) {
                         // The reason the file could not be read stands.
                     } else if (!j.is_object()) {
                         error = "not a JSON object";
                     } else {
                         // A missing key leaves the default in place. The checks go on after an
                         // error, so with several bad keys the last one is reported.
                         auto number = [&](const char* name, float& out) {
                             if (!j.contains(name)) return;
                             if (j[name].is_number()) {
                                 out = j[name].get<float>();
                             } else {
                                 error = std::string(name) + " is not a number";
                             }
                         };
                         number("dynamicFriction", material->dynamicFriction);
                         number("staticFriction", material->staticFriction);
                         number("bounciness", material->bounciness);
                         if (j.contains("frictionCombine")) {
                             const auto& c = j["frictionCombine"];
                             // A value that is not a string matches none of the names and is
                             // reported like an unknown one.
                             const std::string name = c.is_string() ? c.get<std::string>() : "";
                             if (name == "Average") {
                                 material->frictionCombine = PhysicMaterialCombine::Average;
                             } else if (name == "Minimum") {
                                 material->frictionCombine = PhysicMaterialCombine::Minimum;
                             } else if (name == "Multiply") {
                                 material->frictionCombine = PhysicMaterialCombine::Multiply;
                             } else if (name == "Maximum") {
                                 material->frictionCombine = PhysicMaterialCombine::Maximum;
                             } else {
                                 error =
                                     "frictionCombine is not Average, Minimum, Multiply or "
                                     "Maximum";
                             }
                         }
                     }
                     // The placeholder is the default surface.
                     if (!error.empty()) {
                         ph = true;
                         // Replaces the object that may already have taken some values from the
                         // file.
                         material = std::make_shared<PhysicMaterial>(key);
                     }
                     return material;
                 });
}

std::shared_ptr<const Model> AssetCache::GetModel(std::string_view path) {
    return Fetch(models_, path, [this](const std::string& key, std::string& error, bool& ph) {
        // Pictures beside the model come through here: shared, and a missing one stands in
        // as the checker with one line in the log.
        const fs::path folder = fs::path(key).parent_path();
        std::shared_ptr<Model> model;
        // The path back here is ImportGltf, the picture callback, GetTexture with a '#', then
        // GetModel with the same key. The models_ table cannot stop it, because the entry is added
        // only after loading.
        if (modelsLoading_.contains(key)) {
            // A picture named "itself.gltf#Paint" would read the model forever.
            error = "a picture in it names the model itself";
        } else {
            modelsLoading_.insert(key);
            model = ImportGltf(Resolve(key), error, [this, &folder](const std::string& uri) {
                // Normalised so that different spellings share one entry: "../tex/a.png" beside
                // "models/car.gltf" becomes "tex/a.png".
                return GetTexture((folder / uri).lexically_normal().generic_string());
            });
            modelsLoading_.erase(key);
        }
        if (!model) {
            ph = true;
            model = std::make_shared<Model>();
            model->placeholder = true;
            ModelPrimitive box;
            box.mesh = PlaceholderMesh();
            model->meshes.push_back({"Placeholder", {box}});
            ModelNode node;
            node.name = "Placeholder";
            node.mesh = 0;
            model->nodes.push_back(node);
            model->roots.push_back(0);
        }
        // Its meshes are known by path too, so a scene that uses them can be saved.
        for (size_t i = 0; i < model->meshes.size(); ++i) {
            const ModelMesh& m = model->meshes[i];
            if (m.primitives.empty()) continue;
            // A mesh is known by its first primitive. When the first mesh also has a name, the
            // next line replaces this path with the "#name" form.
            if (i == 0) Remember(m.primitives[0].mesh.get(), key, ph);
            if (!m.name.empty()) Remember(m.primitives[0].mesh.get(), key + "#" + m.name, ph);
        }
        // So are the pictures inside it, by their material; files beside it have their own.
        for (size_t i = 0; i < model->materials.size(); ++i) {
            const std::shared_ptr<Sprite>& texture = model->materials[i].baseColorTexture;
            // A picture beside the model was recorded by GetTexture under its own file; the check
            // keeps that path from being replaced by the model's.
            if (texture && !origins_.contains(texture.get())) {
                Remember(texture.get(), key + "#" + MaterialName(*model, i), ph);
            }
        }
        return std::shared_ptr<const Model>(std::move(model));
    });
}

std::shared_ptr<const SceneFile> AssetCache::GetScene(std::string_view path) {
    return Fetch(scenes_, path, [this](const std::string& key, std::string& error, bool& ph) {
        std::shared_ptr<SceneFile> file = SceneFile::Read(key, Resolve(key));
        // The loader reports a broken scene file itself, with the line, every time it is used.
        ph = !file->error.empty();
        (void)error;
        return std::shared_ptr<const SceneFile>(std::move(file));
    });
}

// The pointer keeps its address when it becomes const void, so the result can be passed to PathOf
// and IsPlaceholder.
std::shared_ptr<const void> AssetCache::Get(std::string_view kind, std::string_view path) {
    if (kind == kMesh) return GetMesh(path);
    if (kind == kTexture) return GetTexture(path);
    if (kind == kClip) return GetClip(path);
    if (kind == kPhysicMaterial) return GetPhysicMaterial(path);
    return nullptr;
}

std::string AssetCache::PathOf(const void* asset) const {
    auto it = origins_.find(asset);
    return it == origins_.end() ? std::string() : it->second.first;
}

bool AssetCache::IsPlaceholder(const void* asset) const {
    auto it = origins_.find(asset);
    // An asset that is not recorded counts as real, not as a placeholder.
    return it != origins_.end() && it->second.second;
}

}  // namespace sawari
