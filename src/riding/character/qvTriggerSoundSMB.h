#pragma once
#include <memory>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"

namespace sawari {

// Plays one of its clips, at a random pitch, when its state is entered, left, or reaches a
// normalised time (once per visit). The sound comes from an object made from a template at
// the animator's position on the first play and reused after.
class qvTriggerSoundSMB : public StateMachineBehaviour {
public:
    enum class TriggerType { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

    TriggerType triggerType = TriggerType::EnterState;
    float normalizedTime = 0.5f;  // 0..1 through the state, for NormalizedTime
    Template audioSourcePrefab;   // an object with an AudioSource
    std::vector<std::shared_ptr<const AudioClip>> clipList;
    float randomPitchRange = 0.2f;      // the pitch is 1 ± this
    Ref<GameObject> audioSourceObject;  // made on the first play
    // Set once the NormalizedTime trigger has fired in this visit; entering clears it.
    bool hasTriggered = false;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    virtual void PlayClip(Animator& animator);
};

}  // namespace sawari
