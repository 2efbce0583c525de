#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sawari::Debug {
namespace {
struct LogState {
    LogLevel minimum = LogLevel::Info;
    std::ofstream file;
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
}  // namespace

void Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (level >= s.minimum && level != LogLevel::None) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
    if (s.file.is_open()) s.file << Prefix(level) << message << '\n' << std::flush;
    for (size_t i = 0; i < s.listeners.size(); ++i) s.listeners[i].second(level, message);
}

void SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel MinimumLevel() {
    return State().minimum;
}

bool SetLogFile(const std::string& path) {
    LogState& s = State();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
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
