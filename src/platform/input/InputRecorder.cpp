/*
 * Writes a run as lines of text: a header, one numbered line per frame, and an end line with the
 * frame count and final hash. Open must succeed first, RecordFrame then adds frames, and Finish
 * ends and closes the file. The header waits for the first frame, which brings its drawn flag. The
 * static Append methods only build text in the caller's buffer. After a failed write nothing more
 * is written, and Finish reports it.
 */
#include "platform/input/InputRecorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstring>

#include "platform/input/RecordingText.h"

namespace sawari {

void InputRecorder::AppendHeaderLine(std::string& out, const RecordingHeader& header) {
    out += RecordingText::kMagic;
    out += ' ';
    out += std::to_string(RecordingText::kFormat);
    out += " version=";
    RecordingText::AppendName(out, header.gameVersion);
    out += " seed=";
    out += std::to_string(header.seed);
    out += header.drawn ? " drawn=1" : " drawn=0";
    out += " start=";
    RecordingText::AppendName(out, header.start);
}

void InputRecorder::AppendFrameLine(std::string& out, std::uint64_t frameNumber, float seconds,
                                    const InputState& state,
                                    std::vector<std::pair<char, std::string_view>>& scratch) {
    out += std::to_string(frameNumber);
    out += ' ';
    RecordingText::AppendNumber(out, seconds);
    out += ' ';
    RecordingText::AppendNumber(out, state.acceleration.x);
    out += ',';
    RecordingText::AppendNumber(out, state.acceleration.y);
    out += ',';
    RecordingText::AppendNumber(out, state.acceleration.z);
    out += ' ';
    RecordingText::AppendNumber(out, state.mousePosition.x);
    out += ',';
    RecordingText::AppendNumber(out, state.mousePosition.y);
    // Sorted, so the same state always reads the same whatever the maps' order.
    scratch.clear();
    // The collected views point at names inside the state's maps, so they hold only while those
    // entries live. Each call clears the scratch list before using it.
    state.ForEachHeld([&](InputKind kind, std::string_view name) {
        char tag = kind == InputKind::Key ? 'k' : kind == InputKind::Button ? 'b' : 'o';
        scratch.emplace_back(tag, name);
    });
    // Pairs compare by tag first, so buttons (b) come before keys (k) and on-screen buttons (o),
    // each group ordered by name.
    std::sort(scratch.begin(), scratch.end());
    for (const auto& [tag, name] : scratch) {
        out += ' ';
        out += tag;
        out += ':';
        RecordingText::AppendName(out, name);
    }
    scratch.clear();
    state.ForEachAxis([&](std::string_view name, float) { scratch.emplace_back('a', name); });
    std::sort(scratch.begin(), scratch.end());
    for (const auto& [tag, name] : scratch) {
        out += " a:";
        RecordingText::AppendName(out, name);
        out += '=';
        RecordingText::AppendNumber(out, state.Axis(name));
    }
    // Clicks in the order they happened: a second one may depend on the first.
    for (const std::string& target : state.clicks()) {
        out += " c:";
        RecordingText::AppendName(out, target);
    }
    for (const InputState::Slide& slide : state.slides()) {
        out += " s:";
        RecordingText::AppendName(out, slide.target);
        out += '=';
        RecordingText::AppendNumber(out, slide.value);
    }
}

bool InputRecorder::Open(const std::string& path, const RecordingHeader& header) {
    path_ = path;
    frames_ = 0;
    failed_ = false;
    error_.clear();
    // Only a regular file (or a new one) is written: a fifo or a device would block the run or
    // swallow it. O_NONBLOCK makes opening a fifo without a reader fail at once.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        return false;
    }
    // O_TRUNC is left out on purpose: the file is emptied only after fstat has shown what was
    // really opened, as the path may have changed since the stat above.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error_ = errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0 ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        error_ = S_ISREG(st.st_mode) ? std::strerror(errno) : "it is not a regular file";
        ::close(fd);
        return false;
    }
    // On success the stream owns the descriptor and closes it; only a failed fdopen leaves it to
    // be closed by hand.
    file_.reset(::fdopen(fd, "w"));
    if (!file_) {
        error_ = std::strerror(errno);
        ::close(fd);
        return false;
    }
    header_ = header;
    headerWritten_ = false;
    return true;
}

// Finish calls this too, so a run without frames still gets its header, with the drawn flag given
// to Open.
void InputRecorder::WriteHeader() {
    if (headerWritten_) return;
    headerWritten_ = true;
    line_.clear();
    AppendHeaderLine(line_, header_);
    Write(line_);
}

void InputRecorder::RecordFrame(float seconds, const InputState& state, bool drawn,
                                std::optional<std::uint64_t> stateHash) {
    if (!file_) return;
    if (!headerWritten_) {
        header_.drawn = drawn;
        WriteHeader();
    }
    line_.clear();
    // Counted up before use, so the first frame is number 1 and the end line's count equals the
    // last frame's number.
    AppendFrameLine(line_, ++frames_, seconds, state, scratch_);
    if (stateHash) {
        char hash[24];
        // Padded to 16 digits: 0x2a becomes " h:000000000000002a", 19 characters and a terminator
        // in the 24 bytes.
        std::snprintf(hash, sizeof hash, " h:%016" PRIx64, *stateHash);
        line_ += hash;
    }
    Write(line_);
}

bool InputRecorder::Finish(std::uint64_t endHash) {
    if (!file_) return false;
    WriteHeader();
    char end[64];
    std::snprintf(end, sizeof end, "end %" PRIu64 " %016" PRIx64, frames_, endHash);
    line_ = end;
    Write(line_);
    // Closing flushes what stdio still buffers, so a full disk may show only here. Releasing the
    // pointer first prevents a second close and makes isOpen false.
    if (std::fclose(file_.release()) != 0 && !failed_) {
        failed_ = true;
        error_ = std::strerror(errno);
    }
    return !failed_;
}

void InputRecorder::Write(const std::string& line) {
    // Stopping at the first failure keeps its cause in error_.
    if (failed_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
        std::fputc('\n', file_.get()) == EOF) {
        failed_ = true;
        error_ = std::strerror(errno);
    }
}

}  // namespace sawari
