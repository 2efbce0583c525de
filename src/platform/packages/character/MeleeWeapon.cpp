/*
 * Turns the motion of a blade between frames into hits, so a fast swing does not jump over a thin
 * target. BeginSwing clears the hit list and records where the blade is; each Sweep then casts
 * spheres from the recorded sample points to the present ones and records the new pose for the
 * next call. Only contacts the manager accepts enter the hit list, which all the samples share.
 */
#include "platform/packages/character/MeleeWeapon.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace sawari {

void MeleeWeapon::BeginSwing() {
    // Reserved once: a swing that hits adds no allocation in steady state.
    if (hitThisSwing_.capacity() < 16) hitThisSwing_.reserve(16);
    hitThisSwing_.clear();
    swinging_ = true;
    // The path counts from where the blade is when the window opens.
    last_ = BladePoints();
    hasLast_ = true;
}

std::array<Vector3, MeleeWeapon::kSamples> MeleeWeapon::BladePoints() const {
    std::array<Vector3, kSamples> points;
    for (int i = 0; i < kSamples; ++i) {
        // With three samples t is 0, 0.5 and 1: the hilt, the middle and the tip. The test avoids
        // dividing by zero if there is a single sample.
        float t = kSamples > 1 ? static_cast<float>(i) / (kSamples - 1) : 0.0f;
        points[i] = transform().TransformPoint(Vec3::Lerp(hitStart, hitEnd, t));
    }
    return points;
}

bool MeleeWeapon::AlreadyHit(uint64_t target) const {
    return std::find(hitThisSwing_.begin(), hitThisSwing_.end(), target) != hitThisSwing_.end();
}

int MeleeWeapon::Sweep(MeleeManager& manager) {
    if (!swinging_) return 0;
    std::array<Vector3, kSamples> now = BladePoints();
    std::array<Vector3, kSamples> from = hasLast_ ? last_ : now;
    last_ = now;
    hasLast_ = true;
    int added = 0;
    for (int i = 0; i < kSamples; ++i) {
        Vector3 path = now[i] - from[i];
        float length = Vec3::Magnitude(path);
        // A still blade is swept a hair along its own line so the sweep reports overlaps.
        Vector3 dir = length > 1e-4f ? path / length : Vec3::Normalize(hitEnd - hitStart);
        // A unit vector has a squared length of 1, so a value under 0.5 means there was no
        // direction to normalise, as when hilt and tip coincide. The cast still needs one.
        if (Vec3::SqrMagnitude(dir) < 0.5f) dir = Vec3::forward;
        // Results go into a fixed member array, so each sample handles at most 16 contacts and
        // allocates nothing here.
        int n = Physics::SphereCastNonAlloc(from[i], hitRadius, dir, hits_, std::max(length, 1e-3f),
                                            hitLayer, QueryTriggerInteraction::Ignore);
        for (int k = 0; k < n; ++k) {
            Collider* c = hits_[k].collider;
            if (!c) continue;
            Object* target = MeleeManager::TargetOf(*c);
            if (AlreadyHit(target->instanceId())) continue;
            // A distance of zero means the sphere already overlapped the collider at its start, so
            // the sample's starting point serves as the contact point.
            Vector3 point = hits_[k].distance > 0 ? hits_[k].point : from[i];
            // A refused contact is not recorded, so the same target may still be hit later in the
            // swing, through another collider for example.
            if (!manager.ReportHit(*this, *c, point)) continue;
            hitThisSwing_.push_back(target->instanceId());
            ++added;
        }
    }
    return added;
}

void MeleeWeapon::RegisterFields(ComponentRegistry& r) {
    r.Register<MeleeWeapon>("MeleeWeapon")
        .Field("damage", &MeleeWeapon::damage, &Damage::damageValue)
        .Range(0, 1e6)
        .Field("hitStart", &MeleeWeapon::hitStart, "m")
        .Range(-10, 10)
        .Field("hitEnd", &MeleeWeapon::hitEnd, "m")
        .Range(-10, 10)
        .Field("hitRadius", &MeleeWeapon::hitRadius, "m")
        .Range(0, 10)
        .Field("leftHand", &MeleeWeapon::leftHand)
        .Reference("holster", &MeleeWeapon::holster, "GameObject");
}

}  // namespace sawari
