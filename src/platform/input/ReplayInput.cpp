/*
 * Feeds recorded frames into the input state, one per Poll, and compares state hashes on request.
 * Poll moves next_ on, so afterwards it equals the 1-based number of the frame just played, which
 * is what checkpoints are matched against. CheckState therefore belongs after the frame's Poll and
 * before the next one.
 */
#include "platform/input/ReplayInput.h"

namespace sawari {

// A null recording becomes an empty one, so the other methods need no null test and the replay is
// finished at once.
ReplayInput::ReplayInput(std::shared_ptr<const InputRecording> recording)
    : recording_(recording ? std::move(recording) : std::make_shared<const InputRecording>()) {}

float ReplayInput::nextFrameSeconds() const {
    return finished() ? 0.0f : recording_->frames()[next_].seconds;
}

bool ReplayInput::checkpointDue() const {
    const auto& checks = recording_->checkpoints();
    // Searches with a copy, as this method is const; CheckState does the real advance. Both scans
    // need checkpoints in ascending frame order.
    std::size_t i = nextCheckpoint_;
    while (i < checks.size() && checks[i].frame < next_) ++i;  // frames not checked
    return i < checks.size() && checks[i].frame == next_;
}

void ReplayInput::CheckState(std::uint64_t hash) {
    const auto& checks = recording_->checkpoints();
    while (nextCheckpoint_ < checks.size() && checks[nextCheckpoint_].frame < next_) {
        ++nextCheckpoint_;
    }
    if (nextCheckpoint_ >= checks.size() || checks[nextCheckpoint_].frame != next_) return;
    const InputRecording::Checkpoint& c = checks[nextCheckpoint_++];
    // Frame 0 means no departure yet, so later differences do not replace the first.
    if (departure_.frame == 0 && c.hash != hash) departure_ = {c.frame, c.hash, hash};
}

void ReplayInput::Poll(InputState& state) {
    // A frame lists only what is held, so keys from the previous frame must be let go first.
    state.ReleaseAll();
    if (finished()) {
        state.acceleration = Vector3(0, -1, 0);
        state.mousePosition = Vector2(0, 0);
        return;
    }
    const InputRecording::Frame& f = recording_->frames()[next_++];
    const auto& names = recording_->names();
    const auto& entries = recording_->entries();
    for (std::uint32_t i = f.first; i < f.first + f.count; ++i) {
        const InputRecording::Entry& e = entries[i];
        const std::string& name = names[e.name];
        switch (e.kind) {
            case InputRecording::Entry::Kind::Key:
                state.SetKey(name, true);
                break;
            case InputRecording::Entry::Kind::Button:
                state.SetButton(name, true);
                break;
            case InputRecording::Entry::Kind::OnScreen:
                state.SetOnScreenButton(name, true);
                break;
            case InputRecording::Entry::Kind::Axis:
                state.SetAxis(name, e.value);
                break;
            case InputRecording::Entry::Kind::Click:
                state.AddClick(name);
                break;
            case InputRecording::Entry::Kind::Slide:
                state.AddSlide(name, e.value);
                break;
        }
    }
    state.acceleration = f.acceleration;
    state.mousePosition = f.mousePosition;
}

}  // namespace sawari
