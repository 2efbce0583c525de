#include "game/App.h"

#include "game/Layers.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "game/Layers.h"
#include "game/Sandboxes.h"
#include "game/WindowedRun.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Random.h"
#include "platform/services/RemoteConfig.h"

namespace sawari {

namespace {
// Fixed 1/60 s frames for the requested simulated time; reports once per whole second.
// With --screenshot the same frames are drawn offscreen (no window, no X server).
int RunHeadless(const Options& options, const Sandbox& sandbox) {
    std::unique_ptr<OffscreenSurface> surface;
    if (!options.screenshot.empty()) {
        surface = OffscreenSurface::Create(1280, 720);
        if (!surface) {
            std::fprintf(stderr, "sawari: no offscreen OpenGL for the screenshot\n");
            return 1;
        }
    }
    Scene scene;
    if (surface) {
        scene.System<RenderSystem>().SetSurface(surface.get());
        scene.rendering = true;
    }
    sandbox.build(scene);
    float seconds = options.seconds >= 0 ? options.seconds : 10.0f;
    const float frame = 1.0f / 60.0f;
    long frames = static_cast<long>(seconds / frame + 0.5);
    int reported = 0;
    for (long i = 0; i < frames && !Application::quitRequested(); ++i) {
        scene.Frame(frame);
        int whole = static_cast<int>(scene.clock().time);
        if (sandbox.report && whole > reported) {
            reported = whole;
            sandbox.report(scene, whole);
        }
    }
    std::printf("sawari: %s, %.2f s simulated, %llu frames, %llu physics steps\n",
                sandbox.name.c_str(), scene.clock().time,
                static_cast<unsigned long long>(scene.clock().frameCount),
                static_cast<unsigned long long>(scene.clock().fixedStepCount));
    if (surface &&
        !WritePng(options.screenshot, surface->width(), surface->height(), ReadPixels(*surface))) {
        std::fprintf(stderr, "sawari: cannot write '%s'\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}
}  // namespace

int RunApp(const Options& options) {
    RegisterGameLayers();
    if (!options.logFile.empty() && !Debug::SetLogFile(options.logFile)) {
        std::fprintf(stderr, "sawari: cannot open log file '%s'\n", options.logFile.c_str());
        return 2;
    }
    // Stored settings: a damaged file is reported and set aside inside Open, never fatal.
    PlayerPrefs::Open(options.settingsFile.empty() ? Settings::DefaultPath()
                                                   : options.settingsFile);
    // Where the operators publish the remote settings; none means every fetch fails cleanly.
    if (const char* address = std::getenv("SAWARI_REMOTE_CONFIG_URL")) {
        RemoteConfig::Configure(address);
    }
    if (options.hasSeed) {
        Random::InitState(options.seed);
    } else {
        Random::InitState(static_cast<uint32_t>(std::random_device{}()));
    }
    // A run that shows pictures starts in the street until the game's world takes over.
    bool pictures = !options.headless || !options.screenshot.empty();
    std::string name = !options.demo.empty() ? options.demo : pictures ? "street" : "basic";
    const Sandbox* sandbox = FindSandbox(name);
    if (!sandbox) {
        std::fprintf(stderr, "sawari: unknown demo '%s'; known:", name.c_str());
        for (const Sandbox& s : Sandboxes()) std::fprintf(stderr, " %s", s.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    int code = 0;
    if (options.headless || !RunWindowed(options, *sandbox, code)) {
        if (!options.headless) std::fprintf(stderr, "sawari: no window; running headless\n");
        code = RunHeadless(options, *sandbox);
    }
    PlayerPrefs::Save();
    return code;
}

}  // namespace sawari
