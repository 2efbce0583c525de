/*
 * Keeps settings as a JSON object in memory and stores them in one file. Open takes the file's
 * lock, reads and checks the content, and either adopts it, moves a damaged file aside or drops
 * the path so that the run stays in memory. Setters pass through Accept, which keeps a running
 * size estimate in bytes_, and mark the store dirty. Save writes only a dirty store that has a
 * path, going through Write and Serialize.
 */
#include "platform/services/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/TextNesting.h"
#include "platform/core/Utf8.h"
#include "platform/services/JsonNumbers.h"
#include "platform/services/SettingsLock.h"

namespace sawari {

namespace fs = std::filesystem;

namespace {
using Json = nlohmann::json;

std::string Key(std::string_view key) {
    return std::string(key);
}

// Never throws: text that slipped past the checks is written with replacement characters.
std::string Dump(const Json& j, int indent = -1) {
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The bytes one "key": value line adds to the file (indent, separator, comma, newline).
size_t EntryBytes(std::string_view key, const Json& value) {
    return Dump(Json(std::string(key))).size() + Dump(value, 2).size() + 6;
}

// Deeper than kMaxNesting is past any settings file, and past what the writer can recurse.
bool NestedTooDeep(std::string_view text) {
    return TextNesting::TooDeepAt(text, Settings::kMaxNesting) != std::string_view::npos;
}

enum class ReadResult { Ok, Missing, NotRegular, TooLarge, Failed };

// Reads a regular file of at most Settings::kMaxFileBytes. Opened without waiting, so a fifo is
// seen for what it is instead of blocking the game.
ReadResult ReadSettingsFile(const std::string& path, std::string& text) {
    // Some devices act on being opened: look before opening, and check again what was opened.
    if (!AtomicFile::RegularOrMissing(path)) return ReadResult::NotRegular;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file or folder is the normal first run, not an error.
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        return AtomicFile::RegularOrMissing(path) ? ReadResult::Failed : ReadResult::NotRegular;
    }
    struct stat st {};
    ReadResult result = ReadResult::Ok;
    if (::fstat(fd, &st) != 0) {
        result = ReadResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = ReadResult::NotRegular;
    } else if (static_cast<uint64_t>(st.st_size) > Settings::kMaxFileBytes) {
        result = ReadResult::TooLarge;
    } else {
        // The extra byte lets the loop notice growth: a file that was exactly at the limit when
        // measured yields one byte too many and is reported as TooLarge.
        text.resize(static_cast<size_t>(st.st_size) + 1);
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) result = ReadResult::Failed;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (got > Settings::kMaxFileBytes) result = ReadResult::TooLarge;  // grew meanwhile
        text.resize(got);
    }
    ::close(fd);
    return result;
}
}  // namespace

// The first variable that is set and not empty decides; with neither, the file is relative to the
// working directory.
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
    // The store is emptied before anything can fail, so no early return leaves values from a
    // previously opened file.
    values_ = Json::object();
    bytes_ = 2;
    dirty_ = false;
    // The file a link names is the one read, set aside and replaced.
    const std::string file = AtomicFile::ResolveLinks(path_);
    lock_.reset();
    // Only Busy leads to the read-only run; with any other result the file is put to use.
    if (SettingsLock::Acquire(file, lock_) == SettingsLock::Result::Busy) {
        // Another game writes this file: its values are read, but this run changes nothing in it.
        std::string text;
        if (ReadSettingsFile(file, text) == ReadResult::Ok && !NestedTooDeep(text)) {
            Json parsed = Json::parse(text, nullptr, false);
            if (parsed.is_object()) values_ = std::move(parsed);
        }
        // The size is taken from the text Serialize would write, including its final newline,
        // since a hand-edited file may be spaced differently.
        bytes_ = Dump(values_, 2).size() + 1;
        Refuse("another game that is running uses it");
        return false;
    }
    AtomicFile::RemoveStaleTemporaries(file);
    std::string text;
    switch (ReadSettingsFile(file, text)) {
        case ReadResult::Missing:
            // The path is kept, so the first Save after a change creates the file.
            return true;  // first run
        case ReadResult::NotRegular:
            // Something that is not a regular file is left where it is, not renamed.
            Refuse("it is not a regular file");
            return false;
        case ReadResult::TooLarge:
            SetAside(file, "it is larger than a settings file may be");
            return false;
        case ReadResult::Failed:
            SetAside(file, "it cannot be read");
            return false;
        case ReadResult::Ok:
            break;
    }
    if (NestedTooDeep(text)) {
        SetAside(file, "it is nested too deeply");
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is tested next.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        SetAside(file, "it is not a JSON object");
        return false;
    }
    values_ = std::move(parsed);
    bytes_ = Dump(values_, 2).size() + 1;
    return true;
}

// Clearing the path is what keeps the run in memory: setters go on working, and Save returns true
// without writing.
void Settings::Refuse(const std::string& why) {
    Debug::LogError("Settings file '", Debug::Escape(path_), "' is not used (", why,
                    "); settings are kept in memory this run");
    path_.clear();
}

// Renames the bad file to the first free name, from ".damaged-1" to ".damaged-999", then saves an
// empty store in its place.
void Settings::SetAside(const std::string& file, const std::string& why) {
    std::string aside;
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = file + ".damaged-" + std::to_string(n);
        // symlink_status does not follow links, so a dangling link counts as taken and is not
        // overwritten by the rename.
        if (!fs::exists(fs::symlink_status(candidate, ec))) {
            aside = candidate;
            break;
        }
    }
    if (!aside.empty()) {
        fs::rename(file, aside, ec);
    }
    // The rename resets ec, so an error left by the search above does not count here.
    if (aside.empty() || ec) {
        // Writing would destroy the only copy: keep this run's settings in memory instead.
        Debug::LogError("Settings file '", Debug::Escape(path_), "' is damaged (", why,
                        ") and could not be moved aside; settings are not stored this run");
        path_.clear();
        return;
    }
    Debug::LogError("Settings file '", Debug::Escape(path_), "' is damaged (", why, "); kept as '",
                    Debug::Escape(aside), "', starting with empty settings");
    // Save skips a clean store, so the flag is needed for the new empty file to be written.
    dirty_ = true;
    Save();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    // A hand-edited file may hold any size of number; one that an int cannot hold is not ours.
    auto it = values_.find(Key(key));
    return it == values_.end() ? defaultValue : JsonIntOr(*it, defaultValue);
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(Key(key));
    return it == values_.end() ? defaultValue : JsonFloatOr(*it, defaultValue);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(Key(key));
    if (it == values_.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

// Also books the new size in bytes_, so a caller must store the value right after a true result.
// Replacing 5 with 12 under "a" adds 11 and takes off 10, a growth of one byte.
bool Settings::Accept(std::string_view key, const Json& value) {
    if (!IsValidUtf8(key) ||
        (value.is_string() && !IsValidUtf8(value.get_ref<const std::string&>()))) {
        Debug::LogError("Setting '", Debug::Escape(key), "' not stored: its text is not UTF-8");
        return false;
    }
    size_t bytes = bytes_ + EntryBytes(key, value);
    auto it = values_.find(Key(key));
    // The subtraction is capped because bytes_ is unsigned and only an estimate between saves;
    // going below zero would wrap to a huge size.
    if (it != values_.end()) bytes -= std::min(bytes, EntryBytes(key, *it));
    if (bytes > kMaxFileBytes) {
        Debug::LogError("Setting '", Debug::Escape(key),
                        "' not stored: the settings would grow too large");
        return false;
    }
    bytes_ = bytes;
    return true;
}

void Settings::SetInt(std::string_view key, int value) {
    Json j = value;
    if (!Accept(key, j)) return;
    values_[Key(key)] = std::move(j);
    dirty_ = true;
}

void Settings::SetFloat(std::string_view key, float value) {
    // Stored as a double so the file keeps a decimal point: 2.0 reads back as a float.
    Json j = static_cast<double>(value);
    if (!Accept(key, j)) return;
    values_[Key(key)] = std::move(j);
    dirty_ = true;
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Json j = std::string(value);
    if (!Accept(key, j)) return;
    values_[Key(key)] = std::move(j);
    dirty_ = true;
}

// True for a value of any type, so a typed getter may still return its default for a key that
// exists.
bool Settings::HasKey(std::string_view key) const {
    return values_.contains(Key(key));
}

void Settings::DeleteKey(std::string_view key) {
    auto it = values_.find(Key(key));
    if (it == values_.end()) return;
    // The entry is measured before the erase, which invalidates the iterator.
    bytes_ -= std::min(bytes_, EntryBytes(key, *it));
    values_.erase(it);
    dirty_ = true;
}

void Settings::DeleteAll() {
    // Clearing an already empty store causes no write.
    if (!values_.empty()) dirty_ = true;
    values_ = Json::object();
    bytes_ = 2;
}

// Having nothing to write counts as success. After a failed write the store stays dirty, so the
// next Save tries again.
bool Settings::Save() {
    if (path_.empty() || !dirty_) return true;
    if (!Write()) return false;
    dirty_ = false;
    return true;
}

// Checks the real length, as the running total in bytes_ is approximate, then replaces that total
// with the exact one.
bool Settings::Serialize(std::string& text) {
    text = Dump(values_, 2) + "\n";
    if (text.size() > kMaxFileBytes) {
        Debug::LogError("Settings could not be written to '", Debug::Escape(path_),
                        "' (the settings would grow too large)");
        return false;
    }
    bytes_ = text.size();
    std::error_code ec;
    // Links are resolved first so that the folder created is the one holding the real file, not
    // the link.
    const fs::path target(AtomicFile::ResolveLinks(path_));
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    return true;
}

bool Settings::Write() {
    std::string text, error;
    if (!Serialize(text)) return false;
    if (!AtomicFile::Write(path_, text, error)) {
        Debug::LogError("Settings could not be written to '", Debug::Escape(path_), "' (", error,
                        ")");
        return false;
    }
    return true;
}

}  // namespace sawari
