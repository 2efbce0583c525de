#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace sawari {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

// The debug log: stderr (from the minimum level up), an optional file, and listeners.
namespace Debug {
void Write(LogLevel level, std::string_view message);
void SetMinimumLevel(LogLevel level);
LogLevel MinimumLevel();
// Empty path closes the file. Returns false when the file cannot be opened. It is opened without
// waiting (a fifo nobody reads is refused) and the first failed write is reported on stderr once.
bool SetLogFile(const std::string& path);
// Lines below this level stay out of the file (stderr keeps its own minimum). Info by default.
void SetLogFileLevel(LogLevel level);
// Ends a frame of the file's lines. A frame that writes exactly the lines of the frame before
// (a per-frame diagnostic) adds nothing to the file; when the lines change, or the file is
// closed, one line "… repeated N times" says in how many more frames they came.
void EndFrame();
// Listeners see every line, whatever the minimum level; the id removes them.
int AddListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveListener(int id);

// Whether a line of this level goes anywhere (stderr, the file or a listener): a line nobody
// hears is not joined.
bool Heard(LogLevel level);

template <class... A>
std::string Concat(const A&... parts) {
    std::ostringstream s;
    (s << ... << parts);
    return s.str();
}
template <class... A>
void Log(const A&... parts) {
    if (Heard(LogLevel::Info)) Write(LogLevel::Info, Concat(parts...));
}
template <class... A>
void LogWarning(const A&... parts) {
    if (Heard(LogLevel::Warning)) Write(LogLevel::Warning, Concat(parts...));
}
template <class... A>
void LogError(const A&... parts) {
    if (Heard(LogLevel::Error)) Write(LogLevel::Error, Concat(parts...));
}
// Text from outside (paths, addresses, names) with control characters written as \n, \t, \xHH,
// so it cannot start a line of its own or drive the terminal.
std::string Escape(std::string_view text);
// True the first time this owner reports this key (what is missing); the owner is known by its
// instance id, so a new object at a freed address reports again. Allocates only when true.
bool FirstReport(const Object& owner, std::string_view key);
// Logs an error once per owner and key: for scene references the scene left empty. The message
// is joined from its parts only when it is logged, so a check made every frame allocates
// nothing.
template <class... A>
void LogErrorOnce(const Object& owner, std::string_view key, const A&... parts) {
    if (FirstReport(owner, key)) Write(LogLevel::Error, Concat(parts...));
}
// The message is its own key. Scene objects are known by their instance ids; anything else by
// its address.
void LogErrorOnce(const Object* owner, std::string_view what);
void LogErrorOnce(const void* owner, std::string_view what);
}  // namespace Debug

}  // namespace sawari
