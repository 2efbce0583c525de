#pragma once
// One run's input as the game saw it, frame by frame: what was held, every axis, the tilt, the
// pointer and each frame's length. Names are kept once in a table; the frames share one flat
// list of entries, so a long recording stays small and replaying it allocates nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace sawari {

struct RecordingHeader {
    int format = 0;
    std::string gameVersion;  // the build that made it
    std::string start;        // what the run started: "world", "demo ride", "scene FILE"
    std::uint32_t seed = 0;
    bool drawn = false;  // the run drew its frames, so it smoothed body poses for the picture
};

class InputRecording {
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

public:
    struct Entry {
        enum class Kind : std::uint8_t { Key, Button, OnScreen, Axis, Click, Slide };
        Kind kind = Kind::Key;
        std::uint32_t name = 0;  // index into names()
        float value = 0;         // axes and slides only
    };
    // The world-state hash the recorded run had after frame `frame` (1-based).
    struct Checkpoint {
        std::uint64_t frame = 0;
        std::uint64_t hash = 0;
    };
    struct Frame {
        float seconds = 0;  // the unscaled length handed to the frame
        Vector3 acceleration{0, -1, 0};
        Vector2 mousePosition{0, 0};
        std::uint32_t first = 0, count = 0;  // its entries
    };

    RecordingHeader header;
    std::uint64_t endHash = 0;  // the world-state hash the recorded run ended with

    void BeginFrame(float seconds, const Vector3& acceleration, const Vector2& mousePosition);
    // Adds to the frame begun last.
    void AddHeld(InputKind kind, std::string_view name);
    void AddAxis(std::string_view name, float value);
    void AddClick(std::string_view target);
    void AddSlide(std::string_view target, float value);
    // The state after the frame begun last.
    void AddCheckpoint(std::uint64_t hash);

    const std::vector<Frame>& frames() const { return frames_; }
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<std::string>& names() const { return names_; }
    const std::vector<Checkpoint>& checkpoints() const { return checkpoints_; }

private:
    std::uint32_t Intern(std::string_view name);

    std::vector<Frame> frames_;
    std::vector<Entry> entries_;
    std::vector<std::string> names_;
    // Name -> index; a file of many distinct names is read in linear time.
    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> index_;
    std::vector<Checkpoint> checkpoints_;
};

}  // namespace sawari
