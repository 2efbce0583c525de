#pragma once
// A scene or prefab file as read from disk: its JSON, or why it could not be read.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace sawari {

struct SceneFile {
    std::string path;            // as asked for, relative to the assets folder when it was
    nlohmann::ordered_json doc;  // null when the file is missing or not JSON
    std::string error;           // empty when doc holds the file
    int errorLine = 0;           // 1-based line of a JSON syntax error, 0 otherwise

    // Never null; a missing file or bad JSON is described in `error`.
    static std::shared_ptr<SceneFile> Read(const std::string& path, const std::string& fullPath);
    static std::shared_ptr<SceneFile> Parse(const std::string& path, const std::string& text);
};

}  // namespace sawari
