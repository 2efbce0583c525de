#include "game/app/HeadlessRun.h"

#include <cstdio>
#include <memory>

#include "game/app/PauseMenu.h"
#include "game/app/RunEnd.h"
#include "platform/app/SceneRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Application.h"

namespace sawari {

// Reports once per whole simulated second. With --screenshot only the last frame is drawn (no
// window, no X server): nothing else of a headless run is ever seen.
int RunHeadless(const Options& options, const Sandbox& sandbox, const InputTape& tape,
                std::uint64_t* endHash) {
    std::unique_ptr<OffscreenSurface> surface;
    if (!options.screenshot.empty()) {
        surface = OffscreenSurface::Create(1280, 720);
        if (!surface) {
            std::fprintf(stderr, "sawari: no offscreen OpenGL for the screenshot\n");
            return 1;
        }
    }
    // Built as a window builds it, pause menu and restarts included, so a run recorded in
    // either replays the same in the other.
    SceneRunner runner(
        [&sandbox](Scene& scene, SceneRunner& self) {
            sandbox.build(scene);
            PauseMenu::Install(scene, self);
        },
        [&surface](Scene& scene) {
            if (surface) scene.System<RenderSystem>().SetSurface(surface.get());
        },
        {}, [&tape](Scene& scene) { tape.Attach(scene); });
    const long long frames = tape.replay
                                 ? static_cast<long long>(tape.replay->recording().frames().size())
                                 : HeadlessFrames(options.seconds >= 0 ? options.seconds : 10.0f);
    int reported = 0;
    for (long long i = 0; i < frames && !Application::quitRequested(); ++i) {
        runner.scene().rendering = surface && i == frames - 1;
        const float frame = tape.FrameSeconds(1.0f / 60.0f);
        runner.Frame(frame, [&](Scene& ran) { tape.AfterFrame(ran, frame); });
        Scene& scene = runner.scene();
        int whole = static_cast<int>(scene.clock().time);
        if (sandbox.report && whole > reported) {
            reported = whole;
            sandbox.report(scene, whole);
        }
    }
    Scene& scene = runner.scene();
    std::uint64_t hash = PrintRunEnd(scene, sandbox.name);
    if (endHash) *endHash = hash;
    if (surface &&
        !WritePng(options.screenshot, surface->width(), surface->height(), ReadPixels(*surface))) {
        std::fprintf(stderr, "sawari: cannot write '%s'\n",
                     Debug::Escape(options.screenshot).c_str());
        return 1;
    }
    return 0;
}

}  // namespace sawari
