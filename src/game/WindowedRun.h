#pragma once
#include "game/CommandLine.h"
#include "game/Sandboxes.h"

namespace sawari {

// Plays the scene in a window with real keyboard, mouse, pads and sound. Returns false (after
// one log line) when no window can be opened, so the caller can run headless instead.
bool RunWindowed(const Options& options, const Sandbox& sandbox, int& exitCode);

}  // namespace sawari
