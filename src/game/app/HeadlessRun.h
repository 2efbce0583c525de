#pragma once
#include "game/app/CommandLine.h"
#include "game/content/Sandboxes.h"
#include "platform/input/InputTape.h"

namespace sawari {
// Fixed 1/60 s frames for the requested simulated time, without a window; with --screenshot the
// last frame is drawn offscreen and written. A replay on the tape runs its recorded frames
// instead. The run's final state hash goes to `endHash` when given. Returns the process exit
// code.
int RunHeadless(const Options& options, const Sandbox& sandbox, const InputTape& tape = {},
                std::uint64_t* endHash = nullptr);
}  // namespace sawari
