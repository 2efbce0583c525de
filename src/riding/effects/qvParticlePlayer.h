#pragma once
// Base of the boost effects: plays every particle system below it (and a sound), and can
// remove its object once the effect has died out.
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "riding/common/qvRidingBehaviour.h"
#include "riding/effects/EmissionControl.h"

namespace sawari {

class AudioClip;
class AudioSource;
class ParticleSystem;

class qvParticlePlayer : public qvRidingBehaviour {
public:
    bool useAutoDestroy = false;  // remove the object once the effect has died out
    bool onlyDeactivate = true;   // removal hides the object instead of destroying it
    std::vector<std::shared_ptr<const AudioClip>> audioClipList;
    bool waitForAudio = true;
    Event<> OnFinishAction;
    std::vector<Ref<ParticleSystem>> particleSystems;
    int particleCount = 0;
    std::vector<Emission> emissons;
    Ref<AudioSource> audioSource;
    RoutineHandle runningRoutine;

    void OnEnable() override;

    virtual void Play();
    virtual void Stop();
    virtual void Emit(float multiplier);
    virtual Routine CheckIfAlive();

private:
    EffectRandom random_;
};

}  // namespace sawari
