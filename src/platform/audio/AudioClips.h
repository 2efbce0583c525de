#pragma once
// The game's sounds, synthesised once when first heard: deterministic, short, mono.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace sawari {

struct AudioClips {
    static constexpr int kRate = 22050;  // Hz

    // Seamless one-second loops.
    std::shared_ptr<const AudioClip> engineIdle;  // low RPM
    std::shared_ptr<const AudioClip> engineLow;   // medium RPM
    std::shared_ptr<const AudioClip> engineMid;   // high RPM
    std::shared_ptr<const AudioClip> engineHigh;  // very high RPM
    std::shared_ptr<const AudioClip> engineReverse;
    std::shared_ptr<const AudioClip> tyreSkid;
    std::shared_ptr<const AudioClip> boatMotor;
    // World ambience: seamless loops of kAmbienceSeconds.
    static constexpr int kAmbienceSeconds = 8;
    std::shared_ptr<const AudioClip> jungleAmbience;  // wind in the leaves and birds
    std::shared_ptr<const AudioClip> coastWaves;      // surf rolling in and drawing back
    std::shared_ptr<const AudioClip> townTraffic;     // distant engines and tyres
    // One-shots.
    std::shared_ptr<const AudioClip> engineStart;  // 1.2 s
    std::shared_ptr<const AudioClip> engineStop;   // 0.8 s
    std::shared_ptr<const AudioClip> brake;        // 0.4 s
    std::shared_ptr<const AudioClip> gearShift;    // 0.12 s
    std::shared_ptr<const AudioClip> boostWhoosh;  // 0.6 s: boost pressed
    std::shared_ptr<const AudioClip> boostBang;    // 0.5 s: one exhaust explosion

    static const AudioClips& Shared();
    static AudioClips Make();
    // Works every clip's samples out now (they are otherwise made on first hearing).
    void MakeAll() const;
};

}  // namespace sawari
