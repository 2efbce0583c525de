#include "game/App.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/ControlsHelp.h"
#include "game/GameContent.h"
#include "game/HeadlessRun.h"
#include "game/Layers.h"
#include "game/PauseMenu.h"
#include "game/RunEnd.h"
#include "game/RunTape.h"
#include "game/Sandboxes.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/sandboxes/MissionDemo.h"
#include "platform/app/WindowedRun.h"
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
constexpr const char* kWorldFile = "world/world.json";

// A scene file as a sandbox. The file is read once up front, so a broken scene is refused
// before any window opens; false (with the report printed) when it is broken.
bool SceneFileSandbox(const std::string& file, Sandbox& out) {
    std::error_code ec;
    // A path that exists from here is taken as is; otherwise it is one under assets/.
    std::string path = std::filesystem::is_regular_file(file, ec)
                           ? std::filesystem::absolute(file, ec).string()
                           : file;
    {
        GameContent content;
        Scene probe;
        SceneLoadResult r = content.loader.Load(probe, path);
        if (!r.ok()) {
            std::fprintf(stderr, "sawari: the scene '%s' is broken:\n%s",
                         Debug::Escape(file).c_str(), r.Report().c_str());
            return false;
        }
        if (!content.problems.empty()) {
            std::fprintf(stderr, "sawari: the game's content is broken:\n%s",
                         FormatProblems(content.problems).c_str());
            return false;
        }
    }
    out.name = file;
    out.description = "a scene file";
    out.build = [path](Scene& scene) {
        GameContent content;
        content.loader.Load(scene, path);
    };
    return true;
}
}  // namespace

int RunApp(const Options& options) {
    RegisterGameLayers();
    if (!options.logFile.empty() && !Debug::SetLogFile(options.logFile)) {
        std::fprintf(stderr, "sawari: cannot open log file '%s'\n",
                     Debug::Escape(options.logFile).c_str());
        return 2;
    }
    // Stored settings: a damaged file is reported and set aside inside Open, never fatal.
    PlayerPrefs::Open(options.settingsFile.empty() ? Settings::DefaultPath()
                                                   : options.settingsFile);
    // Where the operators publish the remote settings; none means every fetch fails cleanly.
    if (const char* address = std::getenv("SAWARI_REMOTE_CONFIG_URL")) {
        RemoteConfig::Configure(address);
    }
    // Without --demo or --scene the game starts its world; the sandboxes stay behind --demo.
    std::string sceneFile = options.sceneFile;
    if (sceneFile.empty() && options.demo.empty()) sceneFile = kWorldFile;
    const std::string& name = options.demo;
    Sandbox fromFile;
    if (!sceneFile.empty() && !SceneFileSandbox(sceneFile, fromFile)) return 2;
    if (options.autoplay && sceneFile != kWorldFile) {
        std::fprintf(stderr, "sawari: --autoplay plays the world, not a demo or another scene\n");
        return 2;
    }
    std::function<void(Scene&)> worldOnly;  // the world without the scripted player
    std::vector<ErrandStep> plan;
    if (options.autoplay) {
        // The scripted player prints the message lines itself; the mission scripts' per-frame
        // diagnostics stay out of the way.
        if (Debug::MinimumLevel() < LogLevel::Warning) Debug::SetMinimumLevel(LogLevel::Warning);
        fromFile.name = "world";
        if (!options.recordFile.empty() || !options.replayFile.empty()) {
            std::fprintf(stderr,
                         "sawari: --autoplay plays by itself; it is not recorded or "
                         "replayed\n");
            return 2;
        }
        // The plan is read once up front, like the world: a broken one is refused before the
        // run starts.
        {
            GameContent content;
            ErrandPlan read = LoadErrandPlan(content.loader, kErrandPlanFile);
            if (!read.ok()) {
                std::fprintf(stderr, "sawari: the autoplay plan '%s' is broken:\n%s",
                             kErrandPlanFile, read.Report().c_str());
                return 2;
            }
            plan = std::move(read.steps);
        }
        worldOnly = fromFile.build;
        fromFile.build = [build = fromFile.build, plan](Scene& scene) {
            build(scene);
            InstallAutoplay(scene, plan);
        };
    } else if (sceneFile == kWorldFile) {
        // The world prints what the player would see and the stage as it moves.
        fromFile.name = "world";
        fromFile.build = [build = fromFile.build](Scene& scene) {
            PrintMissionLines();
            build(scene);
        };
        fromFile.report = ReportMissionDemo;
    }
    const Sandbox* sandbox = sceneFile.empty() ? FindSandbox(name) : &fromFile;
    if (!sandbox) {
        std::fprintf(stderr, "sawari: unknown demo '%s'; known:", Debug::Escape(name).c_str());
        for (const Sandbox& s : Sandboxes()) std::fprintf(stderr, " %s", s.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The vehicles and the player are prefab files every sandbox builds too: a broken one is
    // refused before anything runs, as a broken scene is.
    if (sceneFile.empty()) {
        GameContent content;
        std::vector<SceneProblem> problems = content.CheckTemplates();
        if (!problems.empty()) {
            std::fprintf(stderr, "sawari: the game's content is broken:\n%s",
                         FormatProblems(problems).c_str());
            return 2;
        }
    }
    // A replay is read whole and checked before anything runs; a recording needs the seed.
    std::uint32_t seed =
        options.hasSeed ? options.seed : static_cast<std::uint32_t>(std::random_device{}());
    RunTape tape;
    if (!tape.Prepare(options, Application::version(), seed)) return 2;
    Random::InitState(seed);
    if (options.autoplay && options.headless) {
        int played = RunAutoplayHeadless(worldOnly, plan, options.seconds);
        PlayerPrefs::Save();
        return played;
    }
    int code = 0;
    std::uint64_t endHash = 0;
    WindowedRunOptions window;
    // A replay runs to its own end.
    window.seconds = tape.replaying() ? -1 : options.seconds;
    window.tape = tape.tape();
    window.finish = [&](Scene& scene) { endHash = PrintRunEnd(scene, sandbox->name); };
    window.screenshot = options.screenshot;
    window.helpLines = ControlsHelp();
    // A person at the window can pause, and restart the world (or the sandbox) from its start.
    auto withMenu = [sandbox](Scene& scene, SceneRunner& runner) {
        sandbox->build(scene);
        PauseMenu::Install(scene, runner);
    };
    if (options.headless || !RunWindowed(window, withMenu, code)) {
        if (!options.headless) std::fprintf(stderr, "sawari: no window; running headless\n");
        code = RunHeadless(options, *sandbox, tape.tape(), &endHash);
    }
    code = tape.Finish(code, endHash);
    // A replay re-enacts a run that already stored what it changed.
    if (!tape.replaying()) PlayerPrefs::Save();
    return code;
}

}  // namespace sawari
