#pragma once
// The --record / --replay side of one run: the file checked (or made) before the run starts,
// the seed the replay must use, and the verdict once the run has ended.
#include <cstdint>
#include <memory>
#include <string>

#include "game/app/CommandLine.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputTape.h"

namespace sawari {

class RunTape {
public:
    // What a run starts, as a recording's header names it.
    static std::string StartName(const Options& options);

    // Reads the whole replay file or opens the recording. A damaged file, one made for another
    // start, build or seed, or a recording that cannot be made is printed as
    // "sawari: FILE:LINE: ..." and false comes back (exit status 2). `seed` is the run's seed
    // and becomes the recording's own in a replay.
    bool Prepare(const Options& options, const std::string& gameVersion, std::uint32_t& seed);
    const InputTape& tape() const { return tape_; }
    bool replaying() const { return tape_.replay != nullptr; }

    // After the run: the recording gets its end line; a replay must have played every frame
    // and ended on its recording's hash. Returns the exit code to use instead of `code`.
    int Finish(int code, std::uint64_t endHash);

private:
    std::string file_;
    InputRecorder recorder_;
    InputTape tape_;
};

}  // namespace sawari
