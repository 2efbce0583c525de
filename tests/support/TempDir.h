#pragma once
// A folder of its own for one test, removed with everything in it afterwards: tests that run
// at the same time on one machine never share a file.
#include <filesystem>
#include <string>

namespace sawari::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A path inside the folder.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace sawari::test
