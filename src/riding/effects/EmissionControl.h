#pragma once
// What the emitters and players share: the emission as authored, kept so effects can scale it,
// and a small deterministic random source for burst counts and sound picks.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace sawari {

class Component;
class ParticleSystem;

struct Emission {
    struct Burst {
        float burstConstant = 0;
        float burstConstantMin = 0;
        float burstConstantMax = 0;
    };
    float rateOverTimeMultiplier = 0;
    float rateOverDistanceMultiplier = 0;
    std::vector<Burst> bursts;
};

// xorshift32: the same draws for the same run.
struct EffectRandom {
    uint32_t state = 0x9E3779B9u;
    float Range(float lo, float hi);  // in [lo, hi)
};

// Every particle system under `owner` (itself included) with its emission as authored; each
// system's emission is then switched off.
void CaptureEmissions(const Component& owner, std::vector<Ref<ParticleSystem>>& systems,
                      std::vector<Emission>& emissions);
// The stored rates × multiplier, or the stored bursts × multiplier emitted at once (constant
// counts, or a draw between two constants; other kinds are skipped). The switch is left alone.
void EmitScaled(ParticleSystem& system, const Emission& stored, float multiplier,
                EffectRandom& random);

}  // namespace sawari
