/*
 * Opens a window, then loops: SDL events go first to the window's own keys and otherwise to the
 * input device, the runner plays one frame, audio is pumped, and the picture is presented before
 * the loop sleeps off what is left of the frame's time. Window, input and audio outlive the
 * scenes; hooks given to the runner hand them to each scene it builds. The frame length passes
 * through the tape, which can also end the run.
 */
#include "platform/app/WindowedRun.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/render/GameWindow.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Application.h"

namespace sawari {

namespace {

// Returns true when the press was consumed, which keeps it from the game's input; key releases and
// auto-repeats return false and are passed on.
bool HandleWindowKeys(const SDL_Event& e, GameWindow& window, RenderSystem& render,
                      const WindowedRunOptions& options, int& helpPage) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
        window.ToggleFullscreen();
        return true;
    }
    if (e.key.keysym.scancode == SDL_SCANCODE_F1) {
        if (options.helpPages > 0 && options.helpPage) {
            // With two pages, presses show page 0, then page 1, then reach 2 and hide the panel;
            // the next press starts again at 0.
            helpPage = render.showHelp ? helpPage + 1 : 0;
            render.showHelp = helpPage < options.helpPages;
            if (render.showHelp) render.helpLines = options.helpPage(helpPage);
        } else {
            render.showHelp = !render.showHelp;
        }
        return true;
    }
    if (e.key.keysym.scancode == SDL_SCANCODE_F3) {
        render.showFrameTime = !render.showFrameTime;
        return true;
    }
    return false;
}
}  // namespace

bool RunWindowed(const WindowedRunOptions& options, const SceneRunner::Build& build,
                 int& exitCode) {
    std::unique_ptr<GameWindow> window =
        GameWindow::Create(options.title, options.width, options.height);
    if (!window) return false;
    auto input = std::make_shared<SdlInput>();
    std::unique_ptr<SdlAudioDevice> audio = SdlAudioDevice::Open();
    bool showHelp = false;
    int helpPage = 0;
    if (options.uncapped) SDL_GL_SetSwapInterval(0);

    {
        // Every scene of the run, the first and each restart, gets the same devices.
        SceneRunner runner(
            build,
            [&](Scene& scene) {
                scene.System<InputSystem>().channel().backend = input;
                RenderSystem& render = scene.System<RenderSystem>();
                render.SetSurface(window.get());
                render.helpLines = options.helpLines;
                if (showHelp && options.helpPage) render.helpLines = options.helpPage(helpPage);
                render.showHelp = showHelp;
                scene.rendering = true;
                if (audio) audio->Attach(scene.System<AudioSystem>());
            },
            [&](Scene& scene) {
                // Saved before the old scene goes, so the attach hook can reopen the panel, at the
                // same page, in the next one.
                showHelp = scene.System<RenderSystem>().showHelp;
                if (audio) audio->Detach(scene.System<AudioSystem>());
            },
            [&](Scene& scene) { options.tape.Attach(scene); });
        // Building here, before the clock is first read, keeps the build time out of the first
        // frame's length.
        runner.scene();

        Uint64 last = SDL_GetPerformanceCounter();
        const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        double elapsed = 0;  // unscaled, across restarts
        bool running = true;
        // The sounds are made once the first frame is up, off the main thread, so the first
        // frame does not wait for them and the mixer seldom has to.
        std::jthread sounds;
        // A replay of no frames plays none.
        while (running && !Application::quitRequested() && !options.tape.ended()) {
            RenderSystem& render = runner.scene().System<RenderSystem>();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                // The frame under way still completes; the loop ends at its next check.
                if (e.type == SDL_QUIT) running = false;
                if (!HandleWindowKeys(e, *window, render, options, helpPage)) input->HandleEvent(e);
            }
            int unitsW = 0, unitsH = 0;
            // Window units and pixels differ on high-density displays, for example 1280 units
            // across 2560 pixels, so the input gets both sizes.
            SDL_GetWindowSize(window->handle(), &unitsW, &unitsH);
            input->SetWindowSize(unitsW, unitsH, window->width(), window->height());
            Uint64 now = SDL_GetPerformanceCounter();
            const float frame = options.tape.FrameSeconds(
                static_cast<float>(static_cast<double>(now - last) * tick));
            runner.Frame(frame, [&](Scene& ran) { options.tape.AfterFrame(ran, frame); });
            last = now;
            // Fetched again because Frame may have rebuilt the scene, after which references taken
            // before it no longer hold.
            Scene& scene = runner.scene();
            // A rebuilt scene has run no frame yet (its clock reads zero): the run's time is
            // kept here, across restarts.
            elapsed += scene.clock().unscaledDeltaTime;
            if (audio) audio->Pump(scene.System<AudioSystem>());
            bool done =
                (options.seconds >= 0 && elapsed >= options.seconds) || options.tape.ended();
            // Taken before Present, as a GL back buffer's contents are undefined once swapped.
            if (done && !options.screenshot.empty()) {
                if (!WritePng(options.screenshot, window->width(), window->height(),
                              ReadPixels(*window))) {
                    std::fprintf(stderr, "sawari: cannot write '%s'\n", options.screenshot.c_str());
                    exitCode = 1;
                }
            }
            window->Present();
            // A finished thread stays joinable until joined, so this starts the work only once.
            if (audio && !sounds.joinable())
                sounds = std::jthread([] { AudioClips::Shared().MakeAll(); });
            if (done) break;
            // A replay keeps to its recorded pace; a live run to the player's cap.
            double wanted = options.tape.replay                         ? static_cast<double>(frame)
                            : options.uncapped || window->frameCap <= 0 ? 0.0
                                                                        : 1.0 / window->frameCap;
            // Counted from `now` with Present included, so time blocked on vsync shortens the
            // sleep.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) * tick;
            scene.System<RenderSystem>().ReportFrameWork(spent);
            // At a cap of 50 the frame wants 20 ms; after 12.5 ms of work 7.5 remain, cut to a 7
            // ms delay.
            if (spent < wanted) SDL_Delay(static_cast<Uint32>((wanted - spent) * 1000.0));
        }
        if (options.finish) options.finish(runner.scene());
    }
    input.reset();
    window.reset();
    return true;
}

}  // namespace sawari
