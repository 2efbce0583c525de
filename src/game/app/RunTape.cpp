/*
 * Checks a replay file or opens a recording before a run, then turns the run's end into an exit
 * code. Prepare fills tape_ with either a replay or a pointer to recorder_, plus the state hash
 * function; with neither option set it leaves tape_ empty and succeeds. The run works from that
 * tape, and Finish must come after it, since it reads what the tape gathered. file_ is kept from
 * Prepare so that Finish can name the file in its messages.
 */
#include "game/app/RunTape.h"

#include <cstdio>

#include "game/app/WorldStateHash.h"
#include "platform/core/Log.h"
#include "platform/input/InputRecordingParser.h"
#include "platform/input/RecordingText.h"

namespace sawari {

namespace {
void PrintError(const std::string& file, int line, const std::string& message) {
    if (line > 0) {
        std::fprintf(stderr, "sawari: %s:%d: %s\n", Debug::Escape(file).c_str(), line,
                     message.c_str());
    } else {
        std::fprintf(stderr, "sawari: %s: %s\n", Debug::Escape(file).c_str(), message.c_str());
    }
}
}  // namespace

std::string RunTape::StartName(const Options& options) {
    if (!options.sceneFile.empty()) return "scene " + options.sceneFile;
    if (!options.demo.empty()) return "demo " + options.demo;
    return "world";
}

bool RunTape::Prepare(const Options& options, const std::string& gameVersion, std::uint32_t& seed) {
    const std::string start = StartName(options);
    // A replay is looked at first: when both options are set, the record option is ignored.
    if (!options.replayFile.empty()) {
        file_ = options.replayFile;
        auto recording = std::make_shared<InputRecording>();
        if (RecordingError e = InputRecordingParser::Load(file_, *recording)) {
            PrintError(file_, e.line, e.message);
            return false;
        }
        const RecordingHeader& h = recording->header;
        if (h.gameVersion != gameVersion) {
            PrintError(file_, 1,
                       "recorded by version " + Debug::Escape(h.gameVersion) +
                           " of the game; this is version " + gameVersion);
            return false;
        }
        if (h.start != start) {
            PrintError(file_, 1,
                       "recorded for '" + Debug::Escape(h.start) + "'; this run starts '" +
                           Debug::Escape(start) + "'");
            return false;
        }
        // Only a seed that was asked for can conflict. Without one the recording's seed is taken
        // silently.
        if (options.hasSeed && options.seed != h.seed) {
            PrintError(file_, 1,
                       "recorded with seed " + std::to_string(h.seed) + ", not " +
                           std::to_string(options.seed));
            return false;
        }
        // Assigned after the last check, so a refused replay leaves the caller's seed as it was.
        seed = h.seed;
        tape_.replay = std::make_shared<ReplayInput>(std::move(recording));
        tape_.stateHash = WorldStateHash;
        return true;
    }
    if (!options.recordFile.empty()) {
        file_ = options.recordFile;
        RecordingHeader h;
        h.format = RecordingText::kFormat;
        h.gameVersion = gameVersion;
        h.start = start;
        h.seed = seed;
        if (!recorder_.Open(file_, h)) {
            PrintError(file_, 0, "cannot write the recording: " + recorder_.error());
            return false;
        }
        // The tape points into this object, which must therefore stay in place for as long as the
        // tape is used.
        tape_.recorder = &recorder_;
        tape_.stateHash = WorldStateHash;
    }
    return true;
}

int RunTape::Finish(int code, std::uint64_t endHash) {
    if (tape_.recorder) {
        // The end is written even when the run failed. A write error turns code 0 into 1 but does
        // not hide an earlier failure code.
        if (!recorder_.Finish(endHash)) {
            PrintError(file_, 0, "the recording could not be written whole: " + recorder_.error());
            return code == 0 ? 1 : code;
        }
        return code;
    }
    if (!tape_.replay || code != 0) return code;
    const ReplayInput& replay = *tape_.replay;
    const std::size_t total = replay.recording().frames().size();
    // The first frame that left the recorded run says more than the end does.
    const ReplayInput::Departure& left = replay.departure();
    if (left.frame > 0) {
        PrintError(file_, static_cast<int>(left.frame) + 1,
                   "the replay left the recorded run after frame " + std::to_string(left.frame) +
                       ": state hash " + FormatStateHash(left.replayed) + ", the recording's " +
                       FormatStateHash(left.recorded));
    }
    if (!replay.finished()) {
        PrintError(file_, 0,
                   "the replay stopped after frame " + std::to_string(replay.framesPlayed()) +
                       " of " + std::to_string(total));
        return 1;
    }
    if (endHash != replay.recording().endHash) {
        PrintError(file_, static_cast<int>(total) + 2,
                   "the replay ended on state hash " + FormatStateHash(endHash) +
                       ", the recording on " + FormatStateHash(replay.recording().endHash));
        return 1;
    }
    return left.frame > 0 ? 1 : code;
}

}  // namespace sawari
