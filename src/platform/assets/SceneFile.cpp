#include "platform/assets/SceneFile.h"

#include <algorithm>

#include "platform/core/RegularFile.h"
#include "platform/core/TextNesting.h"

namespace sawari {

std::shared_ptr<SceneFile> SceneFile::Read(const std::string& path, const std::string& fullPath) {
    std::string text, error;
    if (!RegularFile::Read(fullPath, text, error, kMaxBytes)) {
        auto file = std::make_shared<SceneFile>();
        file->path = path;
        file->error =
            error == "no such file" ? "cannot open the file" : "cannot read the file: " + error;
        return file;
    }
    return Parse(path, text);
}

std::shared_ptr<SceneFile> SceneFile::Parse(const std::string& path, const std::string& text) {
    auto file = std::make_shared<SceneFile>();
    file->path = path;
    if (const size_t deep = TextNesting::TooDeepAt(text, kMaxNesting); deep != std::string::npos) {
        file->errorLine = TextNesting::LineOf(text, deep);
        file->error = "nested more than " + std::to_string(kMaxNesting) + " levels deep";
        return file;
    }
    // The JSON library throws on bad input; the error stops here as a line number.
    try {
        file->doc = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& e) {
        const size_t at = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
        file->errorLine = 1 + static_cast<int>(std::count(
                                  text.begin(), text.begin() + static_cast<long>(at), '\n'));
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
        const size_t colon = what.find(": ");
        file->error = "bad JSON: " + (colon == std::string::npos ? what : what.substr(colon + 2));
        file->doc = nullptr;
    } catch (const nlohmann::ordered_json::exception& e) {
        // A number past any double ("1e999") is not a syntax error but still no scene.
        std::string what = e.what();
        const size_t close = what.find("] ");
        file->error = "bad JSON: " + (close == std::string::npos ? what : what.substr(close + 2));
        file->doc = nullptr;
    }
    return file;
}

}  // namespace sawari
