/*
 * Records the authored emission of a group of particle systems and plays it back scaled.
 * CaptureEmissions fills two parallel lists, where an index in one belongs to the same index in
 * the other, and EmitScaled takes one such pair to set rates or emit bursts at once. Random burst
 * counts come from the EffectRandom the caller passes in, whose state advances with each draw.
 */
#include "riding/effects/EmissionControl.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"

namespace sawari {

// The top 24 bits fit a float exactly, which keeps u below 1. A state of 0 would stay 0 and return
// lo on each draw.
float EffectRandom::Range(float lo, float hi) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float u = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * u;
}

void CaptureEmissions(const Component& owner, std::vector<Ref<ParticleSystem>>& systems,
                      std::vector<Emission>& emissions) {
    systems.clear();
    emissions.clear();
    for (ParticleSystem* ps : owner.GetComponentsInChildren<ParticleSystem>()) {
        Emission e;
        // Reads the live values, so capture must come before EmitScaled changes the rates;
        // otherwise scaled rates would be stored as the authored ones.
        e.rateOverTimeMultiplier = ps->emission.rateOverTimeMultiplier;
        e.rateOverDistanceMultiplier = ps->emission.rateOverDistanceMultiplier;
        for (const ParticleSystem::Burst& b : ps->emission.bursts)
            e.bursts.push_back({b.count.constant, b.count.constantMin, b.count.constantMax});
        ps->emission.enabled = false;
        systems.emplace_back(ps);
        emissions.push_back(std::move(e));
    }
}

void EmitScaled(ParticleSystem& ps, const Emission& stored, float multiplier,
                EffectRandom& random) {
    using CountMode = MinMaxCurve::Mode;
    if (stored.bursts.empty()) {
        // Scales the stored rate, not the live one, so calls on successive frames do not compound.
        ps.emission.rateOverTimeMultiplier = stored.rateOverTimeMultiplier * multiplier;
        ps.emission.rateOverDistanceMultiplier = stored.rateOverDistanceMultiplier * multiplier;
        return;
    }
    // The burst kinds come from the system; the counts from what was stored.
    const size_t n = std::min(stored.bursts.size(), ps.emission.bursts.size());
    for (size_t b = 0; b < n; ++b) {
        const Emission::Burst& s = stored.bursts[b];
        switch (ps.emission.bursts[b].count.mode) {
            case CountMode::Constant:
                // The cast drops the fraction: a count of 5 at multiplier 0.5 emits 2.
                ps.Emit(static_cast<int>(s.burstConstant * multiplier));
                break;
            case CountMode::TwoConstants:
                ps.Emit(static_cast<int>(random.Range(s.burstConstantMin, s.burstConstantMax) *
                                         multiplier));
                break;
            default:
                break;
        }
    }
}

}  // namespace sawari
