#include "game/app/SettingsFile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Settings.h"

namespace sawari {

namespace {
// A new private folder under the system's temporary one; empty when none can be made.
std::string MakeScratchFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "sawari-settings-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) return {};
    return name.data();
}
}  // namespace

SettingsFile::SettingsFile(const Options& options) {
    if (!options.settingsFile.empty()) {
        path_ = options.settingsFile;
        return;
    }
    if (options.autoplay) {
        scratchFolder_ = MakeScratchFolder();
        if (!scratchFolder_.empty()) {
            path_ = (std::filesystem::path(scratchFolder_) / "settings.json").string();
            return;
        }
        // No folder for it: the settings stay in memory (an empty path opens no file).
        Debug::LogWarning(
            "no scratch folder for the settings of a run that plays itself; "
            "they are kept in memory");
        return;
    }
    path_ = Settings::DefaultPath();
}

SettingsFile::~SettingsFile() {
    if (scratchFolder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(scratchFolder_, ec);
}

}  // namespace sawari
