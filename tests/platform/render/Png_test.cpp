// Pictures written to disk: whole files or none, and only in place of a regular file.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/RenderSurface.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

namespace fs = std::filesystem;

// Noise does not compress: the file is about as large as the pixels.
std::vector<uint8_t> Noise(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    uint32_t x = 12345;
    for (uint8_t& b : px) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(x >> 24);
    }
    return px;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Entries(const fs::path& dir) {
    return static_cast<int>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(Png, WrittenWholeAndReadsBack) {
    test::TempDir dir;
    const std::string path = dir / "shot.png";
    std::vector<uint8_t> px = Noise(32, 16);
    ASSERT_TRUE(WritePng(path, 32, 16, px));
    int w = 0, h = 0, n = 0;
    uint8_t* back = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    EXPECT_TRUE(std::equal(px.begin(), px.end(), back));
    stbi_image_free(back);
    EXPECT_EQ(Entries(dir.path()), 1);  // no temporary left beside it
}

TEST(Png, AFullDiskLeavesNoPartialFileAndKeepsTheOldOne) {
    test::TestWorld world;
    test::TempDir dir;
    const std::string fresh = dir / "fresh.png";
    const std::string old = dir / "old.png";
    { std::ofstream(old) << "the previous picture"; }
    // A file size limit fails writes the way a full disk does.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<uint8_t> px = Noise(256, 256);
    bool wroteFresh = WritePng(fresh, 256, 256, px);
    bool wroteOld = WritePng(old, 256, 256, px);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(wroteFresh);
    EXPECT_FALSE(wroteOld);
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(Read(old), "the previous picture");
    EXPECT_EQ(Entries(dir.path()), 1);
}

TEST(Png, OnlyARegularFileIsReplaced) {
    test::TestWorld world;
    test::TempDir dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir / "folder";
    fs::create_directory(folder);
    std::vector<uint8_t> px = Noise(8, 8);
    // A fifo without a reader would hold the write for ever; a device is not ours to replace.
    for (const std::string& path : {fifo, folder, std::string("/dev/full")}) {
        SCOPED_TRACE(path);
        if (!fs::exists(path)) continue;
        fs::file_type type = fs::status(path).type();
        EXPECT_FALSE(WritePng(path, 8, 8, px));
        EXPECT_EQ(fs::status(path).type(), type);
        EXPECT_TRUE(world.Logged("not a regular file"));
    }
    EXPECT_EQ(Entries(dir.path()), 2);
}

}  // namespace
}  // namespace sawari
