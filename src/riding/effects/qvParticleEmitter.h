#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "riding/common/qvRidingBehaviour.h"
#include "riding/effects/EmissionControl.h"

namespace sawari {

// Base of the vehicle effects: drives every particle system below it, absolutely (Emit) or
// relative to the authored emission (EmitMultiply), with an optional one-shot sound.
class qvParticleEmitter : public qvRidingBehaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);
    // The same fields on a subclass registered under its own name.
    static void AddFields(ComponentTypeBuilder<qvParticleEmitter> b);

    // Tunables.
    float randomPitchRange = 0;  // one-shot pitch is drawn from 1 - range .. 1 + range
    std::vector<std::shared_ptr<const AudioClip>> audioClipList;
    Ref<AudioSource> audioSource;

    // Hooks. Each enable collects the systems and stores their emission, then switches it off.
    void OnEnable() override;

    // Operations.
    // value 0 switches emission off; otherwise rate = value, or `value` particles per constant
    // burst. Then the one-shot sound.
    virtual void Emit(float value);
    // multiplier 0 switches emission off; otherwise the authored rates or bursts × multiplier.
    virtual void EmitMultiply(float multiplier);
    virtual void SetStartSpeed(float speed);  // m/s
    virtual void SetStartSize(float size);    // m
    virtual void PlayOneShot();

    // State: the systems in this hierarchy and their emission as found on enable. Their main
    // settings are reached through the systems themselves.
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Emission> emissons;

protected:
    // Deterministic draws in [lo, hi].
    float RandomRange(float lo, float hi) { return random_.Range(lo, hi); }

private:
    // Switches system `i` on or off; returns it when it is there and on, to be fed.
    ParticleSystem* SwitchEmission(size_t i, bool on);

    EffectRandom random_;
};

}  // namespace sawari
