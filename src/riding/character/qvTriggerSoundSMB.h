#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "riding/character/qvStateTriggerSMB.h"

namespace sawari {

// Plays one of its clips, at a random pitch, at its trigger. The sound comes from an object
// made from a template at the animator's position on the first play and reused after.
class qvTriggerSoundSMB : public qvStateTriggerSMB {
public:
    Template audioSourcePrefab;  // an object with an AudioSource
    std::vector<std::shared_ptr<const AudioClip>> clipList;
    float randomPitchRange = 0.2f;      // the pitch is 1 ± this
    Ref<GameObject> audioSourceObject;  // made on the first play

    virtual void PlayClip(Animator& animator);

protected:
    void Fire(Animator& animator) override { PlayClip(animator); }
};

}  // namespace sawari
