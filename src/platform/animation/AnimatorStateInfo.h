#pragma once
#include <string_view>

namespace sawari {

// What game code reads about the state a layer plays.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.State"
    int shortNameHash = 0;  // hash of "State"
    int tagHash = 0;
    float normalizedTime = 0;  // 1 per play of the state; keeps growing after the end
    float length = 0;          // s
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    int nameHash() const { return fullPathHash; }
    // Matches the state's own name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

}  // namespace sawari
