// The replay reader on any bytes: a damaged file is an error with its line, and a file it
// accepts plays to its end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/input/InputRecordingParser.h"
#include "platform/input/ReplayInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sawari;
    auto recording = std::make_shared<InputRecording>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (InputRecordingParser::Parse(text, *recording)) return 0;
    ReplayInput replay(recording);
    InputState state;
    while (!replay.finished()) {
        state.Advance();
        replay.Poll(state);
        if (replay.checkpointDue()) replay.CheckState(0);
    }
    return 0;
}
