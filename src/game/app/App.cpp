#include "game/app/App.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/app/AutoplayRun.h"
#include "game/app/ControlActions.h"
#include "game/app/ControlHint.h"
#include "game/app/ControlModeWatch.h"
#include "game/app/ControlsHelp.h"
#include "game/app/HeadlessRun.h"
#include "game/app/OpeningSkip.h"
#include "game/app/PauseMenu.h"
#include "game/app/RunEnd.h"
#include "game/app/RunTape.h"
#include "game/app/SettingsFile.h"
#include "game/app/StageProgress.h"
#include "game/app/TitleMenu.h"
#include "game/content/GameContent.h"
#include "game/content/Sandboxes.h"
#include "game/world/GameSettings.h"
#include "game/world/Layers.h"
#include "game/world/MissionLines.h"
#include "game/world/ViewCamera.h"
#include "game/world/ViewPoint.h"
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

// A scene file is checked up front, so a broken scene is refused before any window opens;
// false (with the report printed) when it is broken. The check wakes nothing, and the content
// keeps the file as read for the real load.
bool SceneFileIsSound(GameContent& content, const std::string& path, const std::string& shown) {
    SceneLoadResult r = content.loader.Check(path);
    if (!r.ok()) {
        std::fprintf(stderr, "sawari: the scene '%s' is broken:\n%s", Debug::Escape(shown).c_str(),
                     r.Report().c_str());
        return false;
    }
    if (!content.problems.empty()) {
        std::fprintf(stderr, "sawari: the game's content is broken:\n%s",
                     FormatProblems(content.problems).c_str());
        return false;
    }
    return true;
}

bool SceneFileSandbox(const std::string& file, bool headless, Sandbox& out) {
    std::error_code ec;
    // A path that exists from here is taken as is; otherwise it is one under assets/.
    std::string path =
        std::filesystem::exists(file, ec) ? std::filesystem::absolute(file, ec).string() : file;
    auto content = std::make_shared<GameContent>();
    // Headless, the pictures are drawn once at most (a screenshot): decoded then, if at all.
    content->assets.decodePicturesWhenDrawn = headless;
    if (!SceneFileIsSound(*content, path, file)) return false;
    out.name = file;
    out.description = "a scene file";
    out.build = [path, content](Scene& scene) { content->loader.Load(scene, path); };
    return true;
}

// The view --view names; false (reported) when the file is broken, the name unknown or the view
// asked of something other than the world. "list" prints the names and leaves `out` empty.
bool ChooseView(const Options& options, std::optional<View>& out) {
    if (options.view.empty()) return true;
    if (!options.demo.empty() || !options.sceneFile.empty() || options.autoplay) {
        std::fprintf(stderr,
                     "sawari: --view looks at the world, not a demo, a scene or autoplay\n");
        return false;
    }
    GameContent content;
    ViewList views = LoadViewPoints(content.loader, kViewPointsFile);
    if (!views.ok()) {
        std::fprintf(stderr, "sawari: the views file '%s' is broken:\n%s", kViewPointsFile,
                     FormatProblems(views.problems).c_str());
        return false;
    }
    if (options.view == "list") {
        for (const View& v : views.views) std::printf("%s\n", v.name.c_str());
        return true;
    }
    const View* view = FindView(views, options.view);
    if (!view) {
        std::fprintf(stderr,
                     "sawari: unknown view '%s'; known:", Debug::Escape(options.view).c_str());
        for (const View& v : views.views) std::fprintf(stderr, " %s", v.name.c_str());
        std::fprintf(stderr, "\n");
        return false;
    }
    out = *view;
    return true;
}
}  // namespace

int RunApp(const Options& given) {
    std::optional<View> view;
    if (!ChooseView(given, view)) return 2;
    if (given.view == "list") return 0;
    Options options = given;
    // A view runs the world for its own time unless told otherwise.
    if (view && options.seconds < 0) options.seconds = view->seconds;
    RegisterGameLayers();
    // The per-frame diagnostics stay out of the player's log unless asked for.
    Debug::SetLogFileLevel(options.logDebug ? LogLevel::Info : LogLevel::Warning);
    if (!options.logFile.empty() && !Debug::SetLogFile(options.logFile)) {
        std::fprintf(stderr, "sawari: cannot open log file '%s'\n",
                     Debug::Escape(options.logFile).c_str());
        return 2;
    }
    // Stored settings: a damaged file is reported and set aside inside Open, never fatal. A run
    // that plays itself keeps to a scratch file unless one is named.
    SettingsFile settings(options);
    if (!settings.path().empty()) PlayerPrefs::Open(settings.path());
    // Where the operators publish the remote settings; none means every fetch fails cleanly.
    if (const char* address = std::getenv("SAWARI_REMOTE_CONFIG_URL")) {
        RemoteConfig::Configure(address);
    }
    // Without --demo or --scene the game starts its world; the sandboxes stay behind --demo.
    std::string sceneFile = options.sceneFile;
    if (sceneFile.empty() && options.demo.empty()) sceneFile = kWorldFile;
    const std::string& name = options.demo;
    Sandbox fromFile;
    if (!sceneFile.empty() && !SceneFileSandbox(sceneFile, options.headless, fromFile)) {
        return 2;
    }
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
        fromFile.report = ReportMissionStage;
        if (view) {
            fromFile.build = [build = fromFile.build, v = *view](Scene& scene) {
                build(scene);
                bool shown = true;
                ViewCamera::Install(scene, v, &shown);
                if (!shown) {
                    Debug::LogError("view '", v.name, "': an object to show ('", v.show,
                                    "') is not in the world");
                }
            };
        }
    }
    const Sandbox* sandbox = sceneFile.empty() ? FindSandbox(name) : &fromFile;
    if (!sandbox) {
        std::fprintf(stderr, "sawari: unknown demo '%s'; known:", Debug::Escape(name).c_str());
        for (const Sandbox& s : Sandboxes()) std::fprintf(stderr, " %s", s.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (!sandbox->sceneFile.empty()) {
        GameContent content;
        if (!SceneFileIsSound(content, sandbox->sceneFile, sandbox->sceneFile)) return 2;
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
        int played = RunAutoplayHeadless(worldOnly, plan, options.seconds, options.screenshot);
        PlayerPrefs::Save();
        return played;
    }
    int code = 0;
    std::uint64_t endHash = 0;
    WindowedRunOptions window;
    // A replay runs to its own end.
    window.seconds = tape.replaying() ? -1 : options.seconds;
    window.tape = tape.tape();
    window.finish = [&](Scene& scene) {
        endHash = PrintRunEnd(scene, sandbox->name);
        GameSettings::Load().Sync(scene);  // F3 and F11 outside the menu are kept too
    };
    window.screenshot = options.screenshot;
    window.helpLines = ControlsHelp();
    window.helpPages = kControlPages;
    window.helpPage = [](int page) {
        return HelpPage(static_cast<ControlPage>(page), GameSettings::Load().bindings);
    };
    window.uncapped = GameSettings::Load().uncappedFrames;
    {
        GameSettings stored = GameSettings::Load();
        window.width = stored.windowWidth;
        window.height = stored.windowHeight;
    }
    // A person at the window can pause, and restart the world (or the sandbox) from its start.
    // A person playing the world meets the title menu first and may skip the opening with any
    // key (recorded keys skip it alike).
    const bool world = sceneFile == kWorldFile && !options.autoplay;
    const bool titled = world && StartsAtTheTitle(options);
    auto withMenu = [sandbox, world, titled](Scene& scene, SceneRunner& runner) {
        sandbox->build(scene);
        PauseMenu::Install(scene, runner);
        GameObject& mode = scene.CreateObject("Control mode");
        mode.AddComponent<ControlModeWatch>();
        mode.AddComponent<ControlHint>();
        if (world) {
            scene.CreateObject("Stage progress").AddComponent<StageProgress>();
            scene.CreateObject("Opening skip").AddComponent<OpeningSkip>();
        }
        if (titled) TitleMenu::Install(scene);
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
