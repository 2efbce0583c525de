#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Model.h"

namespace sawari {
// Reads a glTF 2.0 file (.gltf with embedded or external buffers, or .glb). glTF is
// right-handed with the same up and forward as ours, so X is mirrored and triangles turn
// around. Null with `error` set when the file cannot be read.
// `images`, when given, supplies the pictures of image files beside the glTF by their uri
// (relative to the glTF's folder); otherwise they are decoded with the file.
using ImageSource = std::function<std::shared_ptr<Sprite>(const std::string& uri)>;
std::shared_ptr<Model> ImportGltf(const std::string& path, std::string& error,
                                  const ImageSource& images = {});
// The same from the file's bytes; files it names are looked for in `folder`.
std::shared_ptr<Model> ImportGltfFromMemory(const std::string& bytes, bool binary,
                                            const std::string& folder, std::string& error,
                                            const ImageSource& images = {});
}  // namespace sawari
