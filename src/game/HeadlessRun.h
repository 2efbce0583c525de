#pragma once
#include "game/CommandLine.h"
#include "game/Sandboxes.h"

namespace sawari {
// Fixed 1/60 s frames for the requested simulated time, without a window; with --screenshot the
// last frame is drawn offscreen and written. Returns the process exit code.
int RunHeadless(const Options& options, const Sandbox& sandbox);
}  // namespace sawari
