#include "game/App.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "game/Sandboxes.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Random.h"
#include "platform/services/RemoteConfig.h"

namespace sawari {

namespace {
// Fixed 1/60 s frames for the requested simulated time; reports once per whole second.
int RunHeadless(const Options& options, const Sandbox& sandbox) {
    Scene scene;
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
    return 0;
}
}  // namespace

int RunApp(const Options& options) {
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
    std::string name = options.demo.empty() ? "basic" : options.demo;
    const Sandbox* sandbox = FindSandbox(name);
    if (!sandbox) {
        std::fprintf(stderr, "sawari: unknown demo '%s'; known:", name.c_str());
        for (const Sandbox& s : Sandboxes()) std::fprintf(stderr, " %s", s.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (!options.headless) {
        std::fprintf(stderr, "sawari: no window yet in this build; running headless\n");
    }
    int code = RunHeadless(options, *sandbox);
    PlayerPrefs::Save();
    return code;
}

}  // namespace sawari
