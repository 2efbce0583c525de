#pragma once
#include <string>

#include "platform/animation/Animator.h"

namespace sawari {

// An animator state name with its hash; no name hashes to -1.
struct AnimationHash {
    std::string animationState;
    int animationHash = -1;

    AnimationHash() = default;
    explicit AnimationHash(const std::string& stateName) {
        if (stateName.empty()) return;
        animationState = stateName;
        animationHash = Animator::StringToHash(stateName);
    }
};

}  // namespace sawari
