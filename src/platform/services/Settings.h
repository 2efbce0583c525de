#pragma once
// Stored settings: int, float and string values by key in one JSON file. Writes go to a
// temporary file that is then renamed over the old one, so a crash never leaves half a file; a
// link is written through to its target. A file that cannot be read or parsed, is nested past
// any settings file or larger than the cap is reported, moved aside as FILE.damaged-N and
// replaced. Anything but a regular file is refused and left alone: settings stay in memory.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sawari {

class SettingsLock;

class Settings {
public:
    // An in-memory store; Save() does nothing until a file is chosen.
    Settings() = default;
    explicit Settings(std::string path) { Open(std::move(path)); }

    // What one file may hold: reading and writing stop here.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;
    static constexpr int kMaxNesting = 64;

    // Loads the file (a missing file is an empty store) and removes temporaries that writers
    // killed mid-write left. Returns false when the file was damaged or unreadable and had to be
    // set aside, or is not a regular file and is not used, or another running game holds it
    // (its values are read; this run keeps its changes in memory).
    bool Open(std::string path);
    const std::string& path() const { return path_; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // Text that is not UTF-8, and values that would take the file past its cap, are refused
    // and logged; the old value stays.
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last save. False (and logged) when the
    // file could not be written; the values stay in memory and the next save tries again.
    bool Save();
    bool dirty() const { return dirty_; }

    // $XDG_DATA_HOME/sawari/settings.json, else ~/.local/share/sawari/settings.json.
    static std::string DefaultPath();

private:
    void SetAside(const std::string& file, const std::string& why);
    void Refuse(const std::string& why);
    bool Accept(std::string_view key, const nlohmann::json& value);
    bool Serialize(std::string& text);
    bool Write();

    std::string path_;
    nlohmann::json values_ = nlohmann::json::object();
    size_t bytes_ = 2;  // the size of the file values_ makes
    bool dirty_ = false;
    std::shared_ptr<SettingsLock> lock_;  // held while this run may write the file
};

}  // namespace sawari
