#include "platform/input/InputRecording.h"

namespace sawari {

void InputRecording::BeginFrame(float seconds, const Vector3& acceleration,
                                const Vector2& mousePosition) {
    Frame& f = frames_.emplace_back();
    f.seconds = seconds;
    f.acceleration = acceleration;
    f.mousePosition = mousePosition;
    f.first = static_cast<std::uint32_t>(entries_.size());
}

void InputRecording::AddHeld(InputKind kind, std::string_view name) {
    Entry e;
    e.kind = kind == InputKind::Key      ? Entry::Kind::Key
             : kind == InputKind::Button ? Entry::Kind::Button
                                         : Entry::Kind::OnScreen;
    e.name = Intern(name);
    entries_.push_back(e);
    frames_.back().count++;
}

void InputRecording::AddAxis(std::string_view name, float value) {
    Entry e;
    e.kind = Entry::Kind::Axis;
    e.name = Intern(name);
    e.value = value;
    entries_.push_back(e);
    frames_.back().count++;
}

std::uint32_t InputRecording::Intern(std::string_view name) {
    // A run uses a few dozen names; a scan is quicker than hashing at that size.
    for (std::uint32_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return i;
    }
    names_.emplace_back(name);
    return static_cast<std::uint32_t>(names_.size() - 1);
}

}  // namespace sawari
