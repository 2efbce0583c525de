#pragma once
// One game at a time writes a settings file: the run that opens it first holds this lock until
// it ends (or the process dies), and a second game sees that and keeps its settings in memory,
// so two runs never both build on the same count and one of them lose its change. The lock is
// a file of its own in the user's runtime folder (or the temporary folder), named after the
// settings file, so nothing is added beside the settings; it is removed when the run ends
// (one left by a killed run is taken over by the next).
#include <memory>
#include <string>

namespace sawari {

class SettingsLock {
public:
    enum class Result { Held, Busy, Unavailable };

    // Tries once, without waiting. Busy: another process holds it. Unavailable: no lock could
    // be made (no runtime folder, a read-only disk); the file is used unlocked then.
    static Result Acquire(const std::string& settingsFile, std::shared_ptr<SettingsLock>& out);
    // Where the lock for `settingsFile` lives.
    static std::string LockPathFor(const std::string& settingsFile);

    // Owns `fd`, the open lock file at `path` with the lock taken; removes it when let go.
    SettingsLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace sawari
