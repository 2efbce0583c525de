#include "platform/services/Settings.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace sawari {

namespace fs = std::filesystem;

namespace {
std::string Key(std::string_view key) {
    return std::string(key);
}
}  // namespace

std::string Settings::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "sawari" / "settings.json").string();
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return (fs::path(home) / ".local" / "share" / "sawari" / "settings.json").string();
    }
    return "sawari-settings.json";
}

bool Settings::Open(std::string path) {
    path_ = std::move(path);
    values_ = nlohmann::json::object();
    dirty_ = false;
    std::error_code ec;
    fs::file_status st = fs::status(path_, ec);
    if (ec || st.type() == fs::file_type::not_found) return true;  // first run
    if (st.type() != fs::file_type::regular) {
        SetAside("it is not a regular file");
        return false;
    }
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        SetAside("it cannot be read");
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        SetAside("it is not a JSON object");
        return false;
    }
    values_ = std::move(parsed);
    return true;
}

void Settings::SetAside(const std::string& why) {
    std::string aside;
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = path_ + ".damaged-" + std::to_string(n);
        if (!fs::exists(candidate, ec)) {
            aside = candidate;
            break;
        }
    }
    if (!aside.empty()) {
        fs::rename(path_, aside, ec);
    }
    if (aside.empty() || ec) {
        // Writing would destroy the only copy: keep this run's settings in memory instead.
        Debug::LogError("Settings file '", path_, "' is damaged (", why,
                        ") and could not be moved aside; settings are not stored this run");
        path_.clear();
        return;
    }
    Debug::LogError("Settings file '", path_, "' is damaged (", why, "); kept as '", aside,
                    "', starting with empty settings");
    dirty_ = true;
    Save();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(Key(key));
    if (it == values_.end() || !it->is_number_integer()) return defaultValue;
    // A hand-edited file may hold any size of number; one that an int cannot hold is not ours.
    if (it->is_number_unsigned()) {
        auto u = it->get<uint64_t>();
        return u <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                           : defaultValue;
    }
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(v);
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(Key(key));
    if (it == values_.end() || !it->is_number()) return defaultValue;
    auto v = it->get<double>();
    // Converting a double past the float range is undefined.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(v);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(Key(key));
    if (it == values_.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

void Settings::SetInt(std::string_view key, int value) {
    values_[Key(key)] = value;
    dirty_ = true;
}

void Settings::SetFloat(std::string_view key, float value) {
    // Stored as a double so the file keeps a decimal point: 2.0 reads back as a float.
    values_[Key(key)] = static_cast<double>(value);
    dirty_ = true;
}

void Settings::SetString(std::string_view key, std::string_view value) {
    values_[Key(key)] = std::string(value);
    dirty_ = true;
}

bool Settings::HasKey(std::string_view key) const {
    return values_.contains(Key(key));
}

void Settings::DeleteKey(std::string_view key) {
    if (values_.erase(Key(key)) > 0) dirty_ = true;
}

void Settings::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_ = nlohmann::json::object();
}

bool Settings::Save() {
    if (path_.empty() || !dirty_) return true;
    if (!Write()) return false;
    dirty_ = false;
    return true;
}

bool Settings::Write() {
    std::error_code ec;
    fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path_ + ".tmp-" + std::to_string(::getpid());
    std::string text = values_.dump(2) + "\n";
    FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (ok) ok = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    if (f && std::fclose(f) != 0) ok = false;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        Debug::LogError("Settings could not be written to '", path_, "'");
    }
    return ok;
}

}  // namespace sawari
