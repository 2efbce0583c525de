#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace sawari {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    Sort();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{Keyframe(t0, value), Keyframe(t1, value)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{Keyframe(t0, v0), Keyframe(t1, v1)};
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // Written as "not after" so that a NaN time lands here instead of past the last key.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // First key strictly after t; the segment is [hi - 1, hi].
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    if (t == k0.time) return k0.value;
    const float dt = k1.time - k0.time;
    const float m0 = k0.outTangent, m1 = k1.inTangent;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Hermite basis written around v0, so two equal keys with flat tangents give exactly v0.
    const float blend = 3.0f * s2 - 2.0f * s3;  // h01; h00 = 1 - h01
    const float h10 = s3 - 2.0f * s2 + s;
    const float h11 = s3 - s2;
    return k0.value + (k1.value - k0.value) * blend + dt * (h10 * m0 + h11 * m1);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float x) { return k.time < x; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    const Keyframe old = keys_[static_cast<size_t>(index)];
    keys_.erase(keys_.begin() + index);
    int at = AddKey(key);
    if (at < 0) AddKey(old);  // another key holds that time: leave the curve as it was
    return at;
}

}  // namespace sawari
