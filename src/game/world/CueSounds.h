#pragma once
// The short sounds of the game's feedback, synthesised once: deterministic, mono.
#include <memory>

namespace sawari {

class AudioClip;

struct CueSounds {
    std::shared_ptr<const AudioClip> errandDone;  // 0.6 s: two rising notes
    std::shared_ptr<const AudioClip> hardHit;     // 0.35 s: a dull thump with a rattle

    static const CueSounds& Shared();
};

}  // namespace sawari
