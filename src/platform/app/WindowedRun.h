#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/app/SceneRunner.h"
#include "platform/input/InputTape.h"

namespace sawari {

struct WindowedRunOptions {
    std::string title = "Sawari";
    int width = 1280, height = 720;      // px
    double seconds = -1;                 // unscaled seconds until the run stops; < 0: until closed
    std::string screenshot;              // a PNG of the last frame when the run stops by time
    std::vector<std::string> helpLines;  // the F1 panel
    // When given, F1 steps through the pages 0..helpPages-1, then hides; each page is made
    // afresh when shown, so it names the keys bound then.
    int helpPages = 0;
    std::function<std::vector<std::string>(int page)> helpPage;
    // A replay plays instead of the devices, at its recorded frame lengths, and ends the run
    // after its last frame; a recorder is handed every frame's input.
    InputTape tape;
    // After the last frame, while the scene still stands.
    std::function<void(Scene&)> finish;
    // Frames as fast as they come (no cap, no vsync): for measuring.
    bool uncapped = false;
};

// Plays a scene in a window with real keyboard, mouse, pads and sound; F3 shows the frame time.
// Returns false (after one log line) when no window can be opened, so the caller can run headless
// instead. `build` may ask its runner for a restart: the scene is then built afresh in the same
// window.
bool RunWindowed(const WindowedRunOptions& options, const SceneRunner::Build& build, int& exitCode);

}  // namespace sawari
