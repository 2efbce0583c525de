#pragma once
// Where the game's data folder ("assets") may lie, first match wins: $SAWARI_SOURCE_DIR, beside
// the executable or one or two folders up (a build tree), the installed share folder
// (<prefix>/share/sawari beside <prefix>/bin), and the source tree the build came from.
#include <filesystem>
#include <vector>

namespace sawari {

std::vector<std::filesystem::path> DataRoots();

// The first root holding `sub` as a folder (e.g. "assets"); empty when none does.
std::filesystem::path FindDataFolder(const std::filesystem::path& sub);

}  // namespace sawari
