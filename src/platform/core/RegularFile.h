#pragma once
// Reading a file the game loads whole (scenes, assets, replays): only a regular file, opened
// without waiting and read up to a cap, so a fifo, a device or a folder in its place is
// refused with a reason instead of blocking the game, reading for ever or throwing.
#include <cstddef>
#include <string>

namespace sawari {

class RegularFile {
public:
    // Large enough for any asset the game ships many times over.
    static constexpr size_t kMaxBytes = size_t{256} << 20;

    // The whole file into `bytes`; false with the reason in `error` ("no such file", "it is a
    // folder", "it is not a regular file", "it is larger than N bytes", ...).
    static bool Read(const std::string& path, std::string& bytes, std::string& error,
                     size_t maxBytes = kMaxBytes);
};

}  // namespace sawari
