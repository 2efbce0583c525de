#pragma once
// The humanoid's motions, loaded on first use from "<folder>/<name>.json": a clip, or a blend
// tree of clips in the same folder:
//   {"blendTree": {"type": "1D", "parameter": "InputMagnitude",
//                  "children": [{"clip": "idle", "threshold": 0}, ...]}}
//   {"blendTree": {"type": "2D", "parameters": ["InputHorizontal", "InputVertical"],
//                  "children": [{"clip": "ride", "position": [0, 0]}, ...]}}
// A missing or damaged file is logged once and then reads as none.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/BlendTree.h"

namespace sawari {

struct AnimationMotion {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // a single clip; null for a tree
    BlendTree tree;
    std::vector<std::shared_ptr<const AnimationClip>> children;  // the tree's, per position

    bool isTree() const { return clip == nullptr; }
    // The clip (or the tree's first child) that sets the length and looping.
    const AnimationClip& lead() const { return clip ? *clip : *children.front(); }
};

class AnimationLibrary {
public:
    explicit AnimationLibrary(std::string folder) : folder_(std::move(folder)) {}
    // The game's assets/animations.
    static AnimationLibrary& Shared();
    static std::string DefaultFolder();

    const std::string& folder() const { return folder_; }
    // Null when the file is missing or not a valid motion (logged on the first ask).
    const AnimationMotion* Find(std::string_view name);
    // Loads a motion ahead of its use; a failure is logged only when it is first Found.
    void Preload(std::string_view name);
    // Adds to `layer` a state named after a motion, with the motion's length and looping (a
    // missing motion gives a 1 s state that does not loop).
    AnimatorState& AddState(AnimatorLayer& layer, const std::string& motionName);
    // Loads without caching or logging: for tools and tests that want the error text.
    std::unique_ptr<AnimationMotion> Load(std::string_view name, std::string& error) const;

private:
    struct Entry {
        std::string name;
        std::unique_ptr<AnimationMotion> motion;  // null: failed to load
        std::string error;                        // why it failed
        bool reported = false;                    // the failure was logged
    };
    Entry& Slot(std::string_view name);
    std::shared_ptr<const AnimationClip> LoadClip(std::string_view name, std::string& error) const;

    std::string folder_;
    std::vector<Entry> entries_;
};

}  // namespace sawari
