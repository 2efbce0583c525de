/*
 * Builds the candidate roots in order of preference and probes each for a subfolder. The list is
 * rebuilt on every lookup, so nothing is cached between calls.
 */
#include "platform/core/DataRoots.h"

#include <cstdlib>
#include <system_error>

namespace sawari {

namespace fs = std::filesystem;

std::vector<fs::path> DataRoots() {
    std::vector<fs::path> roots;
    if (const char* dir = std::getenv("SAWARI_SOURCE_DIR")) roots.emplace_back(dir);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path bin = exe.parent_path();
        roots.push_back(bin);
        // For /a/build/bin/game these are /a/build and /a, kept with their `..` parts until
        // FindDataFolder resolves the one that matched.
        roots.push_back(bin / "..");
        roots.push_back(bin / ".." / "..");
        roots.push_back(bin / ".." / "share" / "sawari");
    }
#ifdef SAWARI_SOURCE_DIR
    roots.emplace_back(SAWARI_SOURCE_DIR);
#endif
    return roots;
}

fs::path FindDataFolder(const fs::path& sub) {
    std::error_code ec;
    for (const fs::path& r : DataRoots()) {
        fs::path p = r / sub;
        if (fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec);
    }
    return {};
}

}  // namespace sawari
