#include "support/TempDir.h"

#include <stdlib.h>

#include <cstdio>
#include <system_error>

namespace sawari::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sawari-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();  // every test after this would write somewhere shared
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace sawari::test
