#pragma once
// Reads a whole input recording before a run starts: any damage (a wrong header, a line cut
// off, a non-number, missing frames, a missing end line, text after it) is an error that names
// its line, so a replay never runs half a file.
#include <string>
#include <string_view>

#include "platform/input/InputRecording.h"

namespace sawari {

struct RecordingError {
    int line = 0;  // 1-based; 0 when the file as a whole is at fault (unreadable)
    std::string message;
    explicit operator bool() const { return !message.empty(); }
};

class InputRecordingParser {
public:
    static RecordingError Parse(std::string_view text, InputRecording& out);
    static RecordingError Load(const std::string& path, InputRecording& out);
    // Hours of play at 60 frames a second fit many times over.
    static constexpr size_t kMaxFileBytes = size_t{1} << 30;
};

}  // namespace sawari
