#pragma once
// Plays a recording back in place of the devices: each poll writes the next recorded frame's
// whole state, exactly as the recorded run's game read it.
#include <cstddef>
#include <memory>

#include "platform/input/InputRecording.h"

namespace sawari {

class ReplayInput final : public InputBackend {
public:
    explicit ReplayInput(std::shared_ptr<const InputRecording> recording);

    // Past the last frame nothing is held and the device lies flat.
    void Poll(InputState& state) override;
    bool suppliesWholeState() const override { return true; }

    bool finished() const { return next_ >= recording_->frames().size(); }
    // The recorded length of the frame the next poll plays; 0 once finished.
    float nextFrameSeconds() const;
    std::size_t framesPlayed() const { return next_; }

    // Whether the recording kept the state after the frame played last.
    bool checkpointDue() const;
    // Compares the state after that frame with the recorded one; the first that differs is
    // kept.
    void CheckState(std::uint64_t hash);
    // The first frame whose state differed from the recording's, or none (frame 0).
    struct Departure {
        std::uint64_t frame = 0;
        std::uint64_t recorded = 0, replayed = 0;
    };
    const Departure& departure() const { return departure_; }
    const InputRecording& recording() const { return *recording_; }

private:
    std::shared_ptr<const InputRecording> recording_;
    std::size_t next_ = 0;
    std::size_t nextCheckpoint_ = 0;
    Departure departure_;
};

}  // namespace sawari
