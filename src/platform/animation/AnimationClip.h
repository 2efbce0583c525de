#pragma once
// A keyframe clip of the humanoid, kept as a JSON file:
//   {
//     "length": 1.2,              seconds, > 0
//     "loop": true,               optional, false by default
//     "bones": {                  optional; a bone without keys stays at rest
//       "LeftUpperLeg": {
//         "rotation": [[t, x, y, z], ...],   local Euler degrees (Z, then X, then Y)
//         "position": [[t, x, y, z], ...]    optional, m added to the rest position
//       }, ...
//     },
//     "root": {                   optional root motion, from the root's pose at time 0
//       "position": [[t, x, y, z], ...],     m in the root's frame at time 0
//       "rotation": [[t, x, y, z], ...]      Euler degrees
//     }
//   }
// Times are seconds from 0 to the length, increasing. Between keys rotations are slerped and
// positions lerped; before the first and after the last key the end keys hold.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/HumanoidPoseBuffer.h"

namespace sawari {

class AnimationClip {
public:
    struct RotationKey {
        float time;  // s
        Quaternion value;
    };
    struct PositionKey {
        float time;  // s
        Vector3 value;
    };
    struct Track {
        std::vector<RotationKey> rotation;
        std::vector<PositionKey> position;
    };

    // Null with `error` set ("<source>: <where>: <what>") when the data is not a valid clip.
    static std::shared_ptr<AnimationClip> Parse(const nlohmann::json& data, std::string_view source,
                                                std::string& error);
    static std::shared_ptr<AnimationClip> Load(const std::string& path, std::string& error);
    // Past any clip of ours; a larger file is refused unread.
    static constexpr size_t kMaxFileBytes = size_t{16} << 20;

    float length() const { return length_; }
    bool loop() const { return loop_; }
    bool hasRootMotion() const { return !root_.position.empty() || !root_.rotation.empty(); }
    const Track& track(HumanoidBone bone) const { return bones_[static_cast<int>(bone)]; }

    // Clip time (s) of a normalised time: wraps when looping, else clamps to the ends.
    float ClipTime(float normalizedTime) const;
    // Every bone's pose at clip time `time` (s).
    void Sample(float time, HumanoidPoseBuffer& out) const;
    // The root's pose at clip time `time` (s), relative to time 0.
    void SampleRoot(float time, Vector3& position, Quaternion& rotation) const;
    // Root motion between two normalised times, in the root's frame at `from`. A looping clip
    // adds a whole cycle's motion per loop crossed; a clip that does not loop stops at its end.
    void RootMotion(float fromNormalized, float toNormalized, Vector3& position,
                    Quaternion& rotation) const;

    static Quaternion SampleRotation(const std::vector<RotationKey>& keys, float time);
    static Vector3 SamplePosition(const std::vector<PositionKey>& keys, float time);

private:
    float length_ = 1;
    bool loop_ = false;
    Track bones_[kHumanoidBoneCount];
    Track root_;
};

}  // namespace sawari
