#pragma once
// One game at a time writes a settings file: the run that opens it first holds this lock until
// it ends (or the process dies), and a second game sees that and keeps its settings in memory,
// so two runs never both build on the same count and one of them lose its change. The lock is
// a file of its own in the user's runtime folder (or the temporary folder), named after the
// settings file, so nothing is added beside the settings.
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

    // Owns `fd`, an open lock file with the lock taken.
    explicit SettingsLock(int fd) : fd_(fd) {}
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace sawari
