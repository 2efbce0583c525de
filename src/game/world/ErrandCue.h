#pragma once
// A short chime and a flash of the objective line when an errand is done: the stage moves on.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sawari {

class AudioSource;
class Text;

class ErrandCue : public Behaviour {
public:
    float flashSeconds = 1.2f;  // s the objective line glows

    Ref<Text> objective;  // optional

    int cues() const { return cues_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Ref<AudioSource> source_;
    float stage_ = -1;  // -1: not seen yet
    float flash_ = 0;
    Color objectiveColor_{1, 1, 1, 1};
    int cues_ = 0;
};

}  // namespace sawari
