/*
 * Finds the two font files on disk, opens them at the pixel sizes asked for and hands out the open
 * fonts. The constructor starts SDL_ttf and resolves both paths once; Font() then opens both faces
 * the first time a size is requested and keeps them in fonts_ until the destructor. Index 0 is
 * Latin and index 1 Devanagari in kFaceFiles, paths_ and the per-size arrays alike, so their order
 * must change together.
 */
#include "platform/render/text/FontSet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/DataRoots.h"
#include "platform/core/Log.h"

namespace sawari {

namespace fs = std::filesystem;

namespace {
const char* kFaceFiles[2] = {"NotoSans-Regular.ttf", "NotoSansDevanagari-Regular.ttf"};

std::vector<fs::path> AssetRoots() {
    return DataRoots();
}

std::vector<fs::path> XdgDataDirs() {
    std::vector<fs::path> dirs;
    if (const char* home = std::getenv("XDG_DATA_HOME")) dirs.emplace_back(home);
    std::string list = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "";
    if (list.empty()) list = "/usr/local/share:/usr/share";  // the XDG default
    size_t start = 0;
    while (start <= list.size()) {
        size_t colon = list.find(':', start);
        if (colon == std::string::npos) colon = list.size();
        // Empty entries are dropped: "/a::/b" gives /a and /b.
        if (colon > start) dirs.emplace_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    return dirs;
}
}  // namespace

std::string FontSet::FindFontFile(std::string_view fileName) {
    std::error_code ec;
    for (const fs::path& root : AssetRoots()) {
        fs::path p = root / "assets" / "fonts" / fileName;
        if (fs::is_regular_file(p, ec)) return fs::weakly_canonical(p, ec).string();
    }
    for (const fs::path& data : XdgDataDirs()) {
        fs::path fonts = data / "fonts";
        if (!fs::is_directory(fonts, ec)) continue;
        // The error_code overloads keep an unreadable folder from throwing; an error ends the walk
        // of this data folder and the search goes on with the next one.
        for (fs::recursive_directory_iterator it(fonts, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->path().filename() == fileName && it->is_regular_file(ec)) {
                return it->path().string();
            }
        }
    }
    return {};
}

const char* FontSet::ScriptTag(TextScript script) {
    return script == TextScript::Devanagari ? "Deva" : "Latn";
}

FontSet::FontSet() {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Debug::LogError("Text: SDL_ttf did not start: ", TTF_GetError());
    for (int i = 0; i < 2; ++i) {
        paths_[i] = FindFontFile(kFaceFiles[i]);
        if (paths_[i].empty()) Debug::LogError("Text: font not found: ", kFaceFiles[i]);
    }
}

FontSet::~FontSet() {
    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last. A face that
    // failed to open is a null here.
    for (auto& [size, faces] : fonts_) {
        for (TTF_Font* f : faces) {
            if (f) TTF_CloseFont(f);
        }
    }
    if (ttf_) TTF_Quit();
}

TTF_Font* FontSet::Font(TextScript script, int pixelSize) {
    if (!ttf_) return nullptr;
    int i = script == TextScript::Devanagari ? 1 : 0;
    // The entry is stored before the faces are opened, so one that fails stays null for this size
    // and is neither retried nor logged again.
    auto [it, added] = fonts_.try_emplace(pixelSize, std::array<TTF_Font*, 2>{nullptr, nullptr});
    if (added) {
        for (int k = 0; k < 2; ++k) {
            if (paths_[k].empty()) continue;
            it->second[k] = TTF_OpenFont(paths_[k].c_str(), pixelSize);
            if (!it->second[k]) {
                Debug::LogError("Text: cannot open ", paths_[k], ": ", TTF_GetError());
                continue;
            }
            TTF_SetFontScriptName(it->second[k],
                                  ScriptTag(k == 1 ? TextScript::Devanagari : TextScript::Latin));
            TTF_SetFontDirection(it->second[k], TTF_DIRECTION_LTR);
        }
    }
    return it->second[i];
}

}  // namespace sawari
