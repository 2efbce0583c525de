/*
 * Flattens a JSON object into two sorted maps, one of numbers and one of texts. Read resolves the
 * path, has the file parsed and hands each top-level entry to ReadValue, which recurses into
 * objects and lengthens the dotted name at each level. The first failure ends the read and empties
 * both maps, so callers see either a whole file or an error. Has relies on the sorted order of the
 * maps.
 */
#include "platform/scene/NumberFile.h"

#include <cmath>
#include <filesystem>

#include "platform/assets/AssetCache.h"
#include "platform/assets/SceneFile.h"

namespace sawari {

namespace {

using json = nlohmann::ordered_json;

// Why `value` under `name` cannot be read, or empty once it is read into `out`.
std::string ReadValue(const std::string& name, const json& value, NumberFile& out,
                      std::map<std::string, double, std::less<>>& numbers,
                      std::map<std::string, std::string, std::less<>>& texts, int depth) {
    if (value.is_number()) {
        if (!std::isfinite(value.get<double>())) return "\"" + name + "\" is not a number";
        numbers[name] = value.get<double>();
    } else if (value.is_string()) {
        texts[name] = value.get<std::string>();
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return "\"" + name + "\" is not an array of numbers";
            // "size": [4, 7] gives size.0 = 4, size.1 = 7 and size = 2; an empty array leaves only
            // size = 0.
            numbers[name + "." + std::to_string(i)] = value[i].get<double>();
        }
        // Top-level values start at depth 0, so an object met at depth 8 is refused, which bounds
        // the recursion.
        numbers[name] = static_cast<double>(value.size());
    } else if (value.is_object() && depth < 8) {
        for (const auto& [key, inner] : value.items()) {
            if (!key.empty() && key[0] == '_') continue;
            std::string why = ReadValue(name + "." + key, inner, out, numbers, texts, depth + 1);
            if (!why.empty()) return why;
        }
    } else {
        return "\"" + name + "\" is not a number";
    }
    return {};
}

}  // namespace

NumberFile NumberFile::Read(std::string_view path) {
    NumberFile out;
    out.path_ = std::string(path);
    AssetCache assets;
    const std::string resolved = assets.Resolve(path);
    // A path that does not exist passes this check and goes on to SceneFile::Read.
    std::error_code ec;
    // Only a regular file is read (a fifo would wait for ever).
    if (std::filesystem::exists(resolved, ec) && !std::filesystem::is_regular_file(resolved, ec)) {
        out.error_ = "is not a regular file";
        return out;
    }
    std::shared_ptr<SceneFile> file = SceneFile::Read(out.path_, resolved);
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
        // An empty string means success, so error_ stays empty until an entry fails.
        out.error_ = ReadValue(key, value, out, out.numbers_, out.texts_, 0);
        if (!out.error_.empty()) {
            out.numbers_.clear();
            out.texts_.clear();
            return out;
        }
    }
    return out;
}

bool NumberFile::Has(std::string_view name) const {
    // Has("tyre") seeks the first key not below "tyre." and tests that it begins with it. A plain
    // number "tyre" does not count, nor does an empty array, which stores only its count.
    const std::string prefix = std::string(name) + ".";
    auto under = [&](const auto& map) {
        auto it = map.lower_bound(prefix);
        return it != map.end() && it->first.compare(0, prefix.size(), prefix) == 0;
    };
    return under(numbers_) || under(texts_);
}

}  // namespace sawari
