/*
 * Builds a recording in memory: BeginFrame starts a frame, and the Add calls for input append to
 * one entry list that the frames share. They count into the newest frame, so a BeginFrame must
 * come first, and an earlier frame cannot grow later.
 */
#include "platform/input/InputRecording.h"

namespace sawari {

void InputRecording::BeginFrame(float seconds, const Vector3& acceleration,
                                const Vector2& mousePosition) {
    Frame& f = frames_.emplace_back();
    f.seconds = seconds;
    f.acceleration = acceleration;
    f.mousePosition = mousePosition;
    // With 5 entries stored, first is 5; two Add calls then bring count to 2, and the frame owns
    // entries 5 and 6.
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

void InputRecording::AddClick(std::string_view target) {
    Entry e;
    e.kind = Entry::Kind::Click;
    e.name = Intern(target);
    entries_.push_back(e);
    frames_.back().count++;
}

void InputRecording::AddSlide(std::string_view target, float value) {
    Entry e;
    e.kind = Entry::Kind::Slide;
    e.name = Intern(target);
    e.value = value;
    entries_.push_back(e);
    frames_.back().count++;
}

void InputRecording::AddCheckpoint(std::uint64_t hash) {
    checkpoints_.push_back({frames_.size(), hash});
}

std::uint32_t InputRecording::Intern(std::string_view name) {
    if (auto it = index_.find(name); it != index_.end()) return it->second;
    // Taken before the append, so it is the new name's own position.
    const auto index = static_cast<std::uint32_t>(names_.size());
    names_.emplace_back(name);
    index_.emplace(names_.back(), index);
    return index;
}

}  // namespace sawari
