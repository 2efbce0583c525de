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

    // Past any scene of ours; deeper would let the readers recurse off the stack.
    static constexpr int kMaxNesting = 256;
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    // Never null; a missing file, anything but a regular file, one past kMaxBytes, bad JSON or
    // JSON nested past kMaxNesting is described in `error`.
    static std::shared_ptr<SceneFile> Read(const std::string& path, const std::string& fullPath);
    static std::shared_ptr<SceneFile> Parse(const std::string& path, const std::string& text);
};

}  // namespace sawari
