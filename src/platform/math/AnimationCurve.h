#pragma once
// A curve of keyframes: cubic Hermite segments between keys, the end values held outside them.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace sawari {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key (value per unit of time)
    float outTangent = 0;  // slope leaving the key
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float inT = 0, float outT = 0)
        : time(t), value(v), inTangent(inT), outTangent(outT) {}
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Two keys joined by a straight line (tangents = the slope).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Two keys with the same value.
    static AnimationCurve Constant(float t0, float t1, float value);
    // Two keys with flat tangents: a smooth step from v0 to v1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys. A non-finite tangent makes its segment a step that holds the
    // earlier key's value.
    float Evaluate(float t) const;

    // Returns the new key's index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    // Replaces the key and keeps the order; returns its new index, or -1 (curve unchanged) when
    // another key already sits at the new time.
    int MoveKey(int index, const Keyframe& key);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int i) const { return keys_[static_cast<size_t>(i)]; }
    // Time of the first and last key (0 without keys).
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace sawari
