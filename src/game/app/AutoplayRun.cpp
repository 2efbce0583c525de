/*
 * Installs the scripted player in a scene and, for runs without a window, steps that scene at a
 * fixed 60 frames a second until the player's outcome is settled or time runs out. The player
 * reads its input through the scene's input channel, so a window's backend is wrapped first. A
 * finished plan alone is not success: the parked car and the stored count are checked too, and the
 * exit code follows from that.
 */
#include "game/app/AutoplayRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "game/app/RunEnd.h"
#include "game/autoplay/Autoplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TakeoverInput.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"

namespace sawari {

Autoplay& InstallAutoplay(Scene& scene, std::vector<ErrandStep> plan) {
    InputChannel& channel = scene.System<InputSystem>().channel();
    std::shared_ptr<TakeoverInput> takeover;
    if (channel.backend) {
        // At a window the person can take the controls at any moment.
        takeover = std::make_shared<TakeoverInput>(channel.backend, channel.scripted);
        // The wrapper keeps the old backend and takes its place in the channel; with no backend,
        // takeover stays null.
        channel.backend = takeover;
    }
    Autoplay& autoplay = scene.CreateObject("Autoplay").AddComponent<Autoplay>();
    autoplay.SetTakeover(takeover);
    autoplay.SetPlan(std::move(plan));
    return autoplay;
}

bool AutoplaySucceeded(const Autoplay& autoplay) {
    // The rise must be exactly one: from 2 before the run, 3 passes while 2 or 4 fails.
    return autoplay.outcome() == AutoplayOutcome::Finished && autoplay.CarParkedInGarage() &&
           PlayerPrefs::GetInt("a") == autoplay.garagesBefore() + 1;
}

int RunAutoplayHeadless(const std::function<void(Scene&)>& build,
                        const std::vector<ErrandStep>& plan, float seconds,
                        const std::string& screenshot) {
    // Only the closing frames are drawn: a picture of where the scripted player stands then.
    std::unique_ptr<OffscreenSurface> surface;
    if (!screenshot.empty() && seconds >= 0) surface = OffscreenSurface::Create(1280, 720);
    // Declared after the surface so it is destroyed first, since the render system holds only a
    // raw pointer to that surface.
    Scene scene;
    if (surface) scene.System<RenderSystem>().SetSurface(surface.get());
    build(scene);
    Autoplay& autoplay = InstallAutoplay(scene, plan);
    // A frame may remove the player, so the loop tests this Ref instead of using the plain
    // reference.
    Ref<Autoplay> watch = &autoplay;
    if (seconds >= 0) autoplay.timeLimit = seconds;
    const float frame = 1.0f / 60.0f;
    // A margin past the scripted player's own limit, so it is the one to say why it stopped.
    const double hardStop = autoplay.timeLimit + 5;
    while (!Application::quitRequested() && scene.clock().time < hardStop) {
        // With seconds at 10, drawing starts at about 9.97, two frames before the limit.
        scene.rendering = surface && scene.clock().time + 2 * frame >= seconds;
        scene.Frame(frame);
        if (!watch || watch->outcome() != AutoplayOutcome::Playing) break;
    }
    if (!watch) {
        std::printf("autoplay: gave up: the scripted player was removed\n");
        return 1;
    }
    if (watch->outcome() == AutoplayOutcome::Playing) {
        watch->reporter().Note("gave up at " + watch->stepName() + ": out of time");
    }
    bool ok = AutoplaySucceeded(*watch);
    if (watch->outcome() == AutoplayOutcome::Finished && !ok) {
        // Reached only when the plan finished, so a parked car leaves the count as the failed
        // check.
        watch->reporter().Note(watch->CarParkedInGarage()
                                   ? "the garage count did not rise by one"
                                   : "the chain ended but the car is not parked in the garage");
    }
    watch->reporter().Final(scene, watch->garagesBefore());
    PrintRunEnd(scene, "autoplay");
    if (surface &&
        !WritePng(screenshot, surface->width(), surface->height(), ReadPixels(*surface))) {
        // A picture that cannot be written is reported but leaves the exit code alone.
        std::fprintf(stderr, "sawari: cannot write '%s'\n", screenshot.c_str());
    }
    return ok ? 0 : 1;
}

}  // namespace sawari
