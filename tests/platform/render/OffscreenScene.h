/*
 * Gives each test a fresh world whose scene draws into a 160 by 120 surface, with fog off so that
 * it doesn't tint the colours read back. A test calls AddCamera, then Frame, which steps the scene
 * once and stores the pixels; At and AtWorld read that stored copy, so they need a Frame first,
 * and AtWorld also needs a camera. SetUp skips the test when no surface can be made, which leaves
 * world null.
 */
#pragma once
// A scene drawn offscreen (EGL surfaceless, no X server), its log recorded, pixels read back.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace sawari::test {

struct Rgb {
    int r, g, b;
};

class OffscreenScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 120;

    void SetUp() override {
        surface = OffscreenSurface::Create(kWidth, kHeight);
        if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
        world = std::make_unique<TestWorld>();
        scene().rendering = true;
        RenderSystem& render = scene().System<RenderSystem>();
        render.SetSurface(surface.get());
        render.fog = false;
    }
    void TearDown() override {
        // The render system was given a bare pointer to the surface, so the world goes first.
        // After a skipped SetUp both are null and reset does nothing.
        world.reset();
        surface.reset();
    }
    Scene& scene() { return world->scene(); }

    Camera& AddCamera(const Vector3& at, const Vector3& lookAt) {
        GameObject& g = scene().CreateObject("Eye");
        g.transform().SetPosition(at);
        g.transform().LookAt(lookAt);
        Camera& c = g.AddComponent<Camera>();
        c.backgroundColor = {0, 0, 1, 1};
        // AtWorld projects through the camera added last.
        eye = &c;
        return c;
    }
    const std::vector<uint8_t>& Frame() {
        scene().Step(1);
        pixels = ReadPixels(*surface);
        return pixels;
    }
    Rgb At(int x, int y) const {
        // Four bytes a pixel, rows packed without gaps: x must lie in 0..159 and y in 0..119.
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Where a world point shows in the last frame: screen y counts from the bottom, rows from
    // the top.
    Rgb AtWorld(const Vector3& p) const {
        const Vector3 s = eye->WorldToScreenPoint(p, kWidth, kHeight);
        return At(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }
    static bool IsBackground(const Rgb& p) { return p.r < 10 && p.g < 10 && p.b > 245; }

    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<TestWorld> world;
    Camera* eye = nullptr;
    std::vector<uint8_t> pixels;
};

}  // namespace sawari::test
