#pragma once
#include "game/app/CommandLine.h"

namespace sawari {
// Runs the game (or a sandbox) as the options say; returns the process exit code.
int RunApp(const Options& options);
}  // namespace sawari
