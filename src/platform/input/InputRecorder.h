#pragma once
// Writes a run's input to a text file as it happens, one line per frame (docs/replay.md). The
// file is written straight through: a run that is killed leaves a recording without its end
// line, which a replay refuses as truncated.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputRecording.h"

namespace sawari {

class InputRecorder {
public:
    // False (see error()) when the file cannot be made.
    bool Open(const std::string& path, const RecordingHeader& header);
    // After the frame ran: its length, the state the game read during it, and whether the
    // scene smoothed poses for drawing (read from the first frame); with `stateHash`, the
    // world's state after it, for a replay to check.
    void RecordFrame(float seconds, const InputState& state, bool drawn = false,
                     std::optional<std::uint64_t> stateHash = std::nullopt);
    // Writes the end line with the hash the run ended with and closes the file; false when any
    // write failed.
    bool Finish(std::uint64_t endHash);

    bool isOpen() const { return file_ != nullptr; }
    std::uint64_t frames() const { return frames_; }
    const std::string& error() const { return error_; }

    // One frame's line (without its end), as RecordFrame writes it.
    static void AppendFrameLine(std::string& out, std::uint64_t frameNumber, float seconds,
                                const InputState& state,
                                std::vector<std::pair<char, std::string_view>>& scratch);
    static void AppendHeaderLine(std::string& out, const RecordingHeader& header);

private:
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    void Write(const std::string& line);
    void WriteHeader();

    std::unique_ptr<std::FILE, Close> file_;
    std::string path_;
    RecordingHeader header_;
    bool headerWritten_ = false;
    std::string line_;  // kept: a frame's line reuses its capacity
    std::vector<std::pair<char, std::string_view>> scratch_;
    std::uint64_t frames_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace sawari
