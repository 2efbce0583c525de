/*
 * Loads a whole file into a string after checking twice that it is a regular one, first by path
 * and then on the open descriptor. The size from the second check sets the first buffer, and the
 * read loop copes with a file that shrinks or grows meanwhile. On failure the bytes are left
 * empty.
 */
#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sawari {

namespace {
const char* NotRegular(mode_t mode) {
    return S_ISDIR(mode) ? "it is a folder" : "it is not a regular file";
}
}  // namespace

bool RegularFile::Read(const std::string& path, std::string& bytes, std::string& error,
                       size_t maxBytes) {
    bytes.clear();
    // Some devices act on being opened: look before opening, and check again what was opened.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = errno == ENOENT || errno == ENOTDIR ? "no such file" : std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotRegular(st.st_mode);
        return false;
    }
    // Should the path have become a fifo since the check, O_NONBLOCK keeps the open from waiting
    // for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = true;
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        ok = false;
    } else if (!S_ISREG(st.st_mode)) {
        error = NotRegular(st.st_mode);
        ok = false;
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ok = false;
    } else {
        // One byte more than the cap tells a file that grew meanwhile.
        bytes.resize(static_cast<size_t>(st.st_size) + 1);
        size_t got = 0;
        // A file of 100 bytes gets a buffer of 101: one read brings 100, the next returns 0 and
        // ends the loop. If all 101 fill up, the buffer doubles to 202, but never past maxBytes +
        // 1, where a full buffer means too large.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::strerror(errno);
                ok = false;
            }
            if (n <= 0) break;
            got += static_cast<size_t>(n);
            if (got == bytes.size() && got <= maxBytes)
                bytes.resize(std::min(got * 2, maxBytes + 1));
        }
        bytes.resize(got);
        if (got > maxBytes) ok = false;
    }
    ::close(fd);
    if (!ok && error.empty()) error = "it is larger than " + std::to_string(maxBytes) + " bytes";
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace sawari
