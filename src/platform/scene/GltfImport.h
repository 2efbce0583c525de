#pragma once
#include <memory>
#include <string>

#include "platform/scene/Model.h"

namespace sawari {
// Reads a glTF 2.0 file (.gltf with embedded or external buffers, or .glb). glTF is
// right-handed with the same up and forward as ours, so X is mirrored and triangles turn
// around. Null with `error` set when the file cannot be read.
std::shared_ptr<Model> ImportGltf(const std::string& path, std::string& error);
}  // namespace sawari
