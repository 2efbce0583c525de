#pragma once
#include <string>

#include "game/app/CommandLine.h"

namespace sawari {

// The stored settings file a run uses: the one named by --settings, else the player's own,
// except for a run that plays itself (--autoplay), which gets a fresh scratch file of its own
// so it never changes what the player has stored (the garage count, for one). The scratch
// folder is removed with this object.
class SettingsFile {
public:
    explicit SettingsFile(const Options& options);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Empty: keep the settings in memory, open no file.
    const std::string& path() const { return path_; }
    bool scratch() const { return !scratchFolder_.empty(); }

private:
    std::string path_;
    std::string scratchFolder_;
};

}  // namespace sawari
