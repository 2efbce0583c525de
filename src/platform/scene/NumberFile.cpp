#include "platform/scene/NumberFile.h"

#include <cmath>

#include "platform/assets/AssetCache.h"
#include "platform/assets/SceneFile.h"

namespace sawari {

NumberFile NumberFile::Read(std::string_view path) {
    NumberFile out;
    out.path_ = std::string(path);
    AssetCache assets;
    std::shared_ptr<SceneFile> file = SceneFile::Read(out.path_, assets.Resolve(path));
    if (!file->error.empty()) {
        out.error_ = file->error;
        if (file->errorLine > 0) out.error_ += " (line " + std::to_string(file->errorLine) + ")";
        return out;
    }
    if (!file->doc.is_object()) {
        out.error_ = "is not a JSON object";
        return out;
    }
    for (const auto& [key, value] : file->doc.items()) {
        if (!key.empty() && key[0] == '_') continue;
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            out.error_ = "\"" + key + "\" is not a number";
            out.numbers_.clear();
            return out;
        }
        out.numbers_[key] = value.get<double>();
    }
    return out;
}

}  // namespace sawari
