// The headless run with a screenshot: the picture it writes and how it reports a failed write.
#include "game/app/HeadlessRun.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/stat.h>

#include <filesystem>

#include "game/content/Sandboxes.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Random.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The counter outlives the scene, so the test sets it back to zero right before the run it
// measures.
int g_draws = 0;
// Counts the frames that were drawn; the run's scene is gone when it returns.
class DrawCounter final : public SceneSystem {
public:
    explicit DrawCounter(Scene&) {}
    void Render() override { ++g_draws; }
};

// Makes a tiny surface and drops it at once; a null result means nothing can be drawn here, and
// the tests skip instead of failing.
bool CanDraw() {
    return OffscreenSurface::Create(8, 8) != nullptr;
}

TEST(HeadlessRun, ScreenshotDrawsOnlyTheLastFrameAndLooksTheSame) {
    if (!CanDraw()) GTEST_SKIP() << "no surfaceless EGL here";
    const Sandbox& showcase = *FindSandbox("showcase");
    constexpr int kFrames = 30;
    // The picture when every frame is drawn.
    std::vector<uint8_t> everyFrame;
    {
        // Seeded with 11 here and again before the headless run, so both builds draw the same
        // random numbers and the pictures can be compared byte for byte.
        Random::InitState(11);
        auto surface = OffscreenSurface::Create(1280, 720);
        ASSERT_TRUE(surface);
        Scene scene;
        scene.System<RenderSystem>().SetSurface(surface.get());
        scene.rendering = true;
        showcase.build(scene);
        for (int i = 0; i < kFrames; ++i) scene.Frame(1.0f / 60.0f);
        everyFrame = ReadPixels(*surface);
    }
    test::TempDir dir;
    Options options;
    options.headless = true;
    // 30 frames / 60 = 0.5 s, the same simulated time as the loop above.
    options.seconds = kFrames / 60.0f;
    options.screenshot = dir / "shot.png";
    g_draws = 0;
    Sandbox counted = showcase;
    // Builds the same sandbox, then asks for the counter system so that it is part of the run's
    // own scene.
    counted.build = [&](Scene& scene) {
        showcase.build(scene);
        scene.System<DrawCounter>();
    };
    Random::InitState(11);
    ::testing::internal::CaptureStdout();
    int code = RunHeadless(options, counted);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(g_draws, 1);
    int w = 0, h = 0, n = 0;
    uint8_t* shot = stbi_load(options.screenshot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(shot, nullptr);
    // 1280 × 720 × 4 = 3,686,400 bytes. The sizes must agree first, because std::equal reads as
    // many bytes from the shot as everyFrame holds.
    ASSERT_EQ(static_cast<size_t>(w) * h * 4, everyFrame.size());
    EXPECT_TRUE(std::equal(everyFrame.begin(), everyFrame.end(), shot));
    stbi_image_free(shot);
}

TEST(HeadlessRun, AFailedScreenshotIsExitOneWithAMessage) {
    if (!CanDraw()) GTEST_SKIP() << "no surfaceless EGL here";
    test::TestWorld world;
    test::TempDir dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Two ways to fail: a path that exists but is a pipe, and a folder that does not exist.
    for (const std::string& target : {fifo, dir / "missing-folder/shot.png"}) {
        SCOPED_TRACE(target);
        Options options;
        options.headless = true;
        options.seconds = 0;
        options.screenshot = target;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int code = RunHeadless(options, *FindSandbox("basic"));
        std::string err = ::testing::internal::GetCapturedStderr();
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 1);
        EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
    }
    // The pipe must still be a pipe: the failed write may not have replaced it with a regular
    // file.
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace sawari
