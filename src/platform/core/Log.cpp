#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sawari::Debug {
namespace {
// One frame's lines for the file, kept to compare with the next frame's.
constexpr size_t kFrameLines = 32;  // a frame writing more is never folded
struct FrameLines {
    std::pair<LogLevel, std::string> lines[kFrameLines];
    size_t count = 0;
    bool overflow = false;
    void Add(LogLevel level, std::string_view message) {
        if (count == kFrameLines) {
            overflow = true;
            return;
        }
        lines[count].first = level;
        lines[count].second.assign(message);  // reuses its capacity
        ++count;
    }
    void Clear() {
        count = 0;
        overflow = false;
    }
};

struct LogState {
    LogLevel minimum = LogLevel::Info;
    LogLevel fileMinimum = LogLevel::Info;
    int file = -1;
    std::string filePath;
    bool writeFailed = false;  // reported once per file
    std::string line;
    // Folding: this frame's lines so far, the previous frame's, and in how many frames since the
    // previous one's lines came again. `held` lines of this frame match the previous frame's so
    // far and are not written yet; once one differs (`diverged`) the rest go out at once.
    FrameLines previous, current;
    size_t held = 0;
    bool diverged = false;
    long long repeats = 0;
    ~LogState();
    std::vector<std::pair<int, std::function<void(LogLevel, std::string_view)>>> listeners;
    int nextId = 1;
    // (owner, key) hashed: a check made every frame finds its key without allocating.
    std::unordered_set<size_t> reported;
    std::unordered_set<size_t> reportedObjects;  // keyed by instance id, never by address
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

// Non-blocking: a full pipe drops the line instead of stopping the game.
void WriteLine(LogState& s, LogLevel level, std::string_view message) {
    if (s.file < 0) return;
    s.line.assign(Prefix(level));
    s.line.append(message);
    s.line.push_back('\n');
    size_t done = 0;
    while (done < s.line.size()) {
        ssize_t n = ::write(s.file, s.line.data() + done, s.line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (!s.writeFailed) {
                s.writeFailed = true;
                std::fprintf(stderr, "sawari: cannot write the log file '%s': %s\n",
                             Escape(s.filePath).c_str(), std::strerror(n < 0 ? errno : EIO));
            }
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void WriteBlock(LogState& s, const FrameLines& block, size_t count) {
    for (size_t i = 0; i < count; ++i) WriteLine(s, block.lines[i].first, block.lines[i].second);
}

// Says how often the previous frame's lines came again (once: they are simply written again).
void FlushRepeats(LogState& s) {
    if (s.repeats == 1) {
        WriteBlock(s, s.previous, s.previous.count);
    } else if (s.repeats > 1) {
        WriteLine(s, LogLevel::Info, Concat("\u2026 repeated ", s.repeats, " times"));
    }
    s.repeats = 0;
}

// This frame turned out not to repeat the previous one: what it held back goes out now.
void Diverge(LogState& s) {
    if (s.diverged) return;
    s.diverged = true;
    FlushRepeats(s);
    WriteBlock(s, s.current, s.held);
    s.held = 0;
}

void WriteToFile(LogState& s, LogLevel level, std::string_view message) {
    if (level < s.fileMinimum) return;
    size_t at = s.current.count;
    s.current.Add(level, message);
    if (!s.diverged && !s.current.overflow && at < s.previous.count &&
        s.previous.lines[at].first == level && s.previous.lines[at].second == message) {
        ++s.held;
        return;
    }
    Diverge(s);
    WriteLine(s, level, message);
}

void EndFileFrame(LogState& s) {
    if (s.current.count == 0) return;  // a quiet frame neither repeats nor breaks a run
    if (!s.diverged && !s.current.overflow && s.held == s.previous.count) {
        ++s.repeats;
    } else {
        Diverge(s);
        std::swap(s.previous, s.current);
        if (s.previous.overflow) s.previous.Clear();  // too long to compare with
    }
    s.current.Clear();
    s.held = 0;
    s.diverged = false;
}

// Everything still held or counted, written before the file closes.
void FinishFile(LogState& s) {
    if (!s.diverged && s.held > 0) {
        // An unfinished frame that matched so far: it has not repeated yet.
        Diverge(s);
    }
    FlushRepeats(s);
    s.previous.Clear();
    s.current.Clear();
    s.held = 0;
    s.diverged = false;
}

LogState::~LogState() {
    FinishFile(*this);
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (level >= s.minimum && level != LogLevel::None) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
    if (s.file >= 0) WriteToFile(s, level, message);
    for (size_t i = 0; i < s.listeners.size(); ++i) s.listeners[i].second(level, message);
}

bool Heard(LogLevel level) {
    const LogState& s = State();
    return (level >= s.minimum && level != LogLevel::None) ||
           (s.file >= 0 && level >= s.fileMinimum) || !s.listeners.empty();
}

void SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel MinimumLevel() {
    return State().minimum;
}

void SetLogFileLevel(LogLevel level) {
    State().fileMinimum = level;
}

void EndFrame() {
    LogState& s = State();
    if (s.file >= 0) EndFileFrame(s);
}

bool SetLogFile(const std::string& path) {
    LogState& s = State();
    FinishFile(s);
    if (s.file >= 0) ::close(s.file);
    s.file = -1;
    s.filePath.clear();
    s.writeFailed = false;
    if (path.empty()) return true;
    // O_NONBLOCK: opening a fifo without a reader fails at once instead of waiting for one.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    s.file = fd;
    s.filePath = path;
    return true;
}

std::string Escape(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto hex = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    };
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            hex(c);
        } else if (c == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // U+0080..U+009F: the terminal's one-byte control codes.
            hex(c);
            hex(static_cast<unsigned char>(text[++i]));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int AddListener(std::function<void(LogLevel, std::string_view)> listener) {
    LogState& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void RemoveListener(int id) {
    auto& l = State().listeners;
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->first == id) {
            l.erase(it);
            return;
        }
    }
}

namespace {
size_t Mix(size_t key, size_t owner) {
    return key ^ (owner + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2));
}
}  // namespace

bool FirstReport(const Object& owner, std::string_view key) {
    size_t k = Mix(std::hash<std::string_view>{}(key), owner.instanceId());
    return State().reportedObjects.insert(k).second;
}

void LogErrorOnce(const Object* owner, std::string_view what) {
    if (!owner) {
        LogErrorOnce(static_cast<const void*>(nullptr), what);
        return;
    }
    if (FirstReport(*owner, what)) Write(LogLevel::Error, what);
}

void LogErrorOnce(const void* owner, std::string_view what) {
    size_t key = std::hash<std::string_view>{}(what);
    key ^= std::hash<const void*>{}(owner) + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2);
    if (State().reported.insert(key).second) Write(LogLevel::Error, what);
}

}  // namespace sawari::Debug
