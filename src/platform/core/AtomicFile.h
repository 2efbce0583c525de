#pragma once
// Files the game replaces as a whole (settings, screenshots): written beside the target as
// TARGET.tmp-PID, flushed to disk and renamed over it, so a crash or a full disk leaves the old
// file or the new one, never half of one. Only regular files are ever replaced.
#include <string>
#include <string_view>

namespace sawari {

class AtomicFile {
public:
    // Writes `bytes` to `path` (a link is written through to its target). False with the reason
    // in `error` when the target is not a regular file or any write, flush or rename fails; the
    // temporary is removed then.
    static bool Write(const std::string& path, std::string_view bytes, std::string& error);

    // The file a chain of symbolic links ends at (which need not exist yet); `path` itself when
    // it is no link.
    static std::string ResolveLinks(const std::string& path);
    // Missing, or a regular file once links are followed.
    static bool RegularOrMissing(const std::string& path);
    // Removes PATH.tmp-PID files whose writer no longer runs (killed mid-write).
    static void RemoveStaleTemporaries(const std::string& path);
};

}  // namespace sawari
