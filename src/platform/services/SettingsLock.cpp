#include "platform/services/SettingsLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace sawari {

namespace fs = std::filesystem;

std::string SettingsLock::LockPathFor(const std::string& settingsFile) {
    std::error_code ec;
    fs::path absolute = fs::absolute(settingsFile, ec);
    const std::string key = ec ? settingsFile : absolute.lexically_normal().string();
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    fs::path folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        if (fs::is_directory(runtime, ec)) folder = runtime;
    }
    if (folder.empty()) folder = fs::temp_directory_path(ec);
    char name[64];
    std::snprintf(name, sizeof name, "sawari-settings-%016llx.lock",
                  static_cast<unsigned long long>(h));
    return (folder / name).string();
}

SettingsLock::Result SettingsLock::Acquire(const std::string& settingsFile,
                                           std::shared_ptr<SettingsLock>& out) {
    out.reset();
    const std::string path = LockPathFor(settingsFile);
    // A holder removes the file as it lets go: a lock taken on a file that is no longer at the
    // path is no lock, so the path is checked again after locking.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Never through a link or into a fifo someone left at that name.
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) return Result::Unavailable;
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return Result::Unavailable;
        }
        // A record lock belongs to the process: it goes when the game ends, however it ends.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(fd, F_SETLK, &lock) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EACCES || error == EAGAIN ? Result::Busy : Result::Unavailable;
        }
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev &&
            now.st_ino == opened.st_ino) {
            out = std::make_shared<SettingsLock>(fd, path);
            return Result::Held;
        }
        ::close(fd);  // removed or replaced meanwhile: try the one there now
    }
    return Result::Unavailable;
}

SettingsLock::~SettingsLock() {
    // Removed while still held, so no one locks the file on its way out.
    ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace sawari
