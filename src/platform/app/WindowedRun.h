#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputTape.h"

namespace sawari {

class Scene;

struct WindowedRunOptions {
    std::string title = "Sawari";
    int width = 1280, height = 720;      // px
    double seconds = -1;                 // unscaled seconds until the run stops; < 0: until closed
    std::string screenshot;              // a PNG of the last frame when the run stops by time
    std::vector<std::string> helpLines;  // the F1 panel
    // A replay plays instead of the devices, at its recorded frame lengths, and ends the run
    // after its last frame; a recorder is handed every frame's input.
    InputTape tape;
    // After the last frame, while the scene still stands.
    std::function<void(Scene&)> finish;
};

// Plays a scene in a window with real keyboard, mouse, pads and sound. Returns false (after
// one log line) when no window can be opened, so the caller can run headless instead.
bool RunWindowed(const WindowedRunOptions& options, const std::function<void(Scene&)>& build,
                 int& exitCode);

}  // namespace sawari
