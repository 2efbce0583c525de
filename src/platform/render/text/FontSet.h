#pragma once
// The two faces every line is drawn with: Noto Sans for Latin runs, Noto Sans Devanagari for
// Hindi runs, opened per pixel size on first use.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/text/ScriptRuns.h"

typedef struct _TTF_Font TTF_Font;

namespace sawari {

class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Null when the face could not be found or opened (logged once).
    TTF_Font* Font(TextScript script, int pixelSize);
    // True when both faces were found.
    bool ok() const { return !paths_[0].empty() && !paths_[1].empty(); }
    // The HarfBuzz script tag a run of this script is shaped with.
    static const char* ScriptTag(TextScript script);
    // Looks in the game's assets/fonts, then in the XDG data folders' fonts trees.
    static std::string FindFontFile(std::string_view fileName);

private:
    std::array<std::string, 2> paths_;
    std::map<int, std::array<TTF_Font*, 2>> fonts_;
    bool ttf_ = false;
};

}  // namespace sawari
