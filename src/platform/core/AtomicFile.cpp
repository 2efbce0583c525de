#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace sawari {

namespace fs = std::filesystem;

namespace {
const char kTempInfix[] = ".tmp-";
constexpr long kPidLimit = 4194304;  // the kernel never hands out a larger process id

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A process id this machine may be running: every digit, no more than a pid can hold.
bool ParsePid(const std::string& text, long& pid) {
    if (text.empty() || text.size() > 10) return false;
    pid = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        pid = pid * 10 + (c - '0');
    }
    return true;
}
}  // namespace

std::string AtomicFile::ResolveLinks(const std::string& path) {
    fs::path p(path);
    std::error_code ec;
    // A loop of links ends the walk where it stands; the write then fails and says so.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p.string();
}

bool AtomicFile::RegularOrMissing(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
    return errno == ENOENT || errno == ENOTDIR;  // ENOTDIR: a file stands where a folder would
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string target = ResolveLinks(path);
    if (!RegularOrMissing(target)) {
        error = "it is not a regular file";
        return false;
    }
    const std::string temp = target + kTempInfix + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = std::strerror(failure);
    }
    return ok;
}

void AtomicFile::RemoveStaleTemporaries(const std::string& path) {
    const fs::path target(ResolveLinks(path));
    const std::string prefix = target.filename().string() + kTempInfix;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        long pid = 0;
        if (name.rfind(prefix, 0) != 0 || !ParsePid(name.substr(prefix.size()), pid)) continue;
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        // This process writes on its main thread only, so none of its own is under way.
        bool gone = pid == ::getpid() || pid > kPidLimit ||
                    (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        std::error_code removeError;
        if (gone) fs::remove(it->path(), removeError);
    }
}

}  // namespace sawari
