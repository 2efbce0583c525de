/*
 * Turns a JSON clip into keyed bone and root tracks and samples them by time. Load reads the file
 * and hands it to Parse, which checks the entries and returns either a complete clip or null with
 * an error. Sample fills a pose for the whole skeleton, while RootMotion gives the movement
 * between two normalized times, built from SampleRoot. The sampling code divides by the gap
 * between neighbouring keys and relies on the strictly increasing times that ReadKeys enforces.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/RegularFile.h"

namespace sawari {

namespace {
using json = nlohmann::json;

// Reads [[t, x, y, z], ...] into keys; false with `error` set on the first bad entry.
template <class Key, class Make>
bool ReadKeys(const json& list, float length, const std::string& where, std::vector<Key>& out,
              std::string& error, Make make) {
    if (!list.is_array() || list.empty()) {
        error = where + ": expected a non-empty list of [time, x, y, z] keys";
        return false;
    }
    // Starts below the allowed times, so a first key at 0 passes the increasing test.
    float last = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& k = list[i];
        std::string at = where + "[" + std::to_string(i) + "]";
        if (!k.is_array() || k.size() != 4 ||
            !std::all_of(k.begin(), k.end(), [](const json& v) { return v.is_number(); })) {
            error = at + ": expected [time, x, y, z]";
            return false;
        }
        float t = k[0].get<float>();
        Vector3 v(k[1].get<float>(), k[2].get<float>(), k[3].get<float>());
        // Has to precede the range test, since comparisons with NaN are false and would let it
        // through.
        if (!std::isfinite(t) || !std::isfinite(v.x) || !std::isfinite(v.y) ||
            !std::isfinite(v.z)) {
            error = at + ": not a finite number";
            return false;
        }
        // The small slack admits a last key rounded just past the end: with length 1, a time of
        // 1.00005 passes.
        if (t < 0 || t > length + 1e-4f) {
            error = at + ": time " + std::to_string(t) + " is outside 0..length";
            return false;
        }
        // Equal times are refused too, as sampling would divide by a zero gap.
        if (t <= last) {
            error = at + ": times must increase";
            return false;
        }
        last = t;
        out.push_back(make(t, v));
    }
    return true;
}

// Both entries are optional. A track left without keys samples as identity rotation and zero
// position.
bool ReadTrack(const json& data, float length, const std::string& where,
               AnimationClip::Track& track, std::string& error) {
    if (!data.is_object()) {
        error = where + ": expected an object with \"rotation\" and/or \"position\"";
        return false;
    }
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string at = where + "." + it.key();
        if (it.key() == "rotation") {
            // Angles become quaternions once at load, so sampling only has to interpolate.
            auto make = [](float t, const Vector3& e) {
                return AnimationClip::RotationKey{t, Quat::Euler(e)};
            };
            if (!ReadKeys(it.value(), length, at, track.rotation, error, make)) return false;
        } else if (it.key() == "position") {
            auto make = [](float t, const Vector3& p) { return AnimationClip::PositionKey{t, p}; };
            if (!ReadKeys(it.value(), length, at, track.position, error, make)) return false;
        } else {
            error = at + ": unknown entry";
            return false;
        }
    }
    return true;
}

// Index of the first key strictly later than time, by binary search. For keys at 0, 0.5 and 1,
// time 0.5 gives 2, and time 1 gives 3, the list size.
template <class Key>
size_t KeyAfter(const std::vector<Key>& keys, float time) {
    return static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), time,
                                                [](float t, const Key& k) { return t < k.time; }) -
                               keys.begin());
}
}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(const json& data, std::string_view source,
                                                    std::string& error) {
    const std::string src(source);
    if (!data.is_object()) {
        error = src + ": a clip is a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // Length is read before the loop because the tracks are checked against it, and an object's
    // entries need not arrive with length first.
    auto length = data.find("length");
    if (length == data.end() || !length->is_number() || !(length->get<float>() > 0) ||
        !std::isfinite(length->get<float>())) {
        error = src + ": length: expected a number of seconds above 0";
        return nullptr;
    }
    clip->length_ = length->get<float>();
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        if (key == "length" || key == "comment") continue;
        if (key == "loop") {
            if (!v.is_boolean()) {
                error = src + ": loop: expected true or false";
                return nullptr;
            }
            clip->loop_ = v.get<bool>();
        } else if (key == "bones") {
            if (!v.is_object()) {
                error = src + ": bones: expected an object of bone name to keys";
                return nullptr;
            }
            for (auto b = v.begin(); b != v.end(); ++b) {
                int bone = FindHumanoidBone(b.key());
                if (bone < 0) {
                    error = src + ": bones." + b.key() + ": no such bone";
                    return nullptr;
                }
                if (!ReadTrack(b.value(), clip->length_, src + ": bones." + b.key(),
                               clip->bones_[bone], error)) {
                    return nullptr;
                }
            }
        } else if (key == "root") {
            if (!ReadTrack(v, clip->length_, src + ": root", clip->root_, error)) return nullptr;
        } else {
            // Unknown names fail the load, so a misspelt entry is reported instead of silently
            // dropped.
            error = src + ": " + key + ": unknown entry";
            return nullptr;
        }
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!RegularFile::Read(path, text, error, kMaxFileBytes)) {
        error = path + ": cannot be read (" + error + ")";
        return nullptr;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value.
    json data = json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        error = path + ": not valid JSON";
        return nullptr;
    }
    return Parse(data, path, error);
}

// Looping keeps the fraction: with length 2, 2.25 gives 0.5 s and -0.25 gives 1.5 s. Exactly 1
// wraps to 0 when looping but gives the end otherwise.
float AnimationClip::ClipTime(float normalizedTime) const {
    if (loop_) {
        float f = normalizedTime - std::floor(normalizedTime);
        return f * length_;
    }
    return std::clamp(normalizedTime, 0.0f, 1.0f) * length_;
}

Quaternion AnimationClip::SampleRotation(const std::vector<RotationKey>& keys, float time) {
    if (keys.empty()) return Quat::identity;
    // Past the two end checks, keys i - 1 and i surround time. Keys at 0 and 0.5 with time 0.2
    // give a fraction of 0.4.
    size_t i = KeyAfter(keys, time);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    const RotationKey& a = keys[i - 1];
    const RotationKey& b = keys[i];
    return Quat::Slerp(a.value, b.value, (time - a.time) / (b.time - a.time));
}

Vector3 AnimationClip::SamplePosition(const std::vector<PositionKey>& keys, float time) {
    if (keys.empty()) return Vector3(0);
    size_t i = KeyAfter(keys, time);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    const PositionKey& a = keys[i - 1];
    const PositionKey& b = keys[i];
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

void AnimationClip::Sample(float time, HumanoidPoseBuffer& out) const {
    // Every bone is written, so nothing from an earlier pose stays in out.
    for (int i = 0; i < kHumanoidBoneCount; ++i) {
        out[i].rotation = SampleRotation(bones_[i].rotation, time);
        out[i].offset = SamplePosition(bones_[i].position, time);
    }
}

void AnimationClip::SampleRoot(float time, Vector3& position, Quaternion& rotation) const {
    // Relative to time 0, so a clip whose first key is not at the origin still starts there.
    Vector3 p0 = SamplePosition(root_.position, 0);
    Quaternion r0 = SampleRotation(root_.rotation, 0);
    // Turns the offset into the axes of the clip's start pose. With no rotation, x going from 3 to
    // 5 reports 2.
    Quaternion inv = Quat::Inverse(r0);
    position = inv * (SamplePosition(root_.position, time) - p0);
    rotation = inv * SampleRotation(root_.rotation, time);
}

void AnimationClip::RootMotion(float fromNormalized, float toNormalized, Vector3& position,
                               Quaternion& rotation) const {
    position = Vector3(0);
    rotation = Quat::identity;
    if (!hasRootMotion() || toNormalized <= fromNormalized) return;
    // Motion from clip time a to b within one play, in the frame at a.
    auto segment = [&](float a, float b) {
        Vector3 pa, pb;
        Quaternion ra, rb;
        SampleRoot(a, pa, ra);
        SampleRoot(b, pb, rb);
        Quaternion inv = Quat::Inverse(ra);
        Vector3 dp = inv * (pb - pa);
        Quaternion dr = inv * rb;
        // Position comes first: the step must be turned by the rotation gathered before it, not
        // including its own turn.
        position += rotation * dp;
        rotation = Quat::Normalize(rotation * dr);
    };
    if (!loop_) {
        // Clamping makes both ends equal once the clip is over, so the motion stops there.
        segment(ClipTime(fromNormalized), ClipTime(toNormalized));
        return;
    }
    // With length 2, going from 0.75 to 2.25 plays 1.5 to 2, one whole cycle, then 0 to 0.5: 3 s
    // in all.
    float startCycle = std::floor(fromNormalized);
    float endCycle = std::floor(toNormalized);
    if (startCycle == endCycle) {
        segment(ClipTime(fromNormalized), ClipTime(toNormalized));
        return;
    }
    // Uses length_ directly, as ClipTime would wrap the cycle's end to 0.
    segment(ClipTime(fromNormalized), length_);
    // Whole cycles crossed in one frame are rare (a very short clip); bounded all the same.
    int whole = static_cast<int>(std::min(endCycle - startCycle - 1, 64.0f));
    for (int i = 0; i < whole; ++i) segment(0, length_);
    segment(0, ClipTime(toNormalized));
}

}  // namespace sawari
