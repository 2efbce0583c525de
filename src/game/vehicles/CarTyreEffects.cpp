/*
 * Turns each wheel's slip into a skid mark and a squeal. AddTyreEffects fills the wheels, marks
 * and sounds arrays, in which one index stands for one wheel. Start hands the ground data to the
 * mark managers it finds, so the binding has to come before it. Update then measures the slip,
 * extends or ends each mark and sets each sound.
 */
#include "game/vehicles/CarTyreEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "riding/common/qvGroundData.h"
#include "riding/effects/qvSkidmarkManager.h"

namespace sawari {

void CarTyreEffects::RegisterFields(ComponentRegistry& r) {
    using T = CarTyreEffects;
    r.Register<T>("CarTyreEffects")
        .Field("slipThreshold", &T::slipThreshold)
        .Range(0, 10)
        .Field("fullSlip", &T::fullSlip)
        .Range(0, 10)
        .Field("markWidth", &T::markWidth, "m")
        .Range(0, 10)
        .Field("skidVolume", &T::skidVolume)
        .Range(0, 1);
}

void CarTyreEffects::Start() {
    if (!groundData) return;
    for (const Ref<qvSkidmarkManager>& m : marks)
        if (m) m->Initialize(*groundData);
}

// Finds the first ground whose physics material is the collider's; without ground data or a
// collider the answer is 0 too.
int CarTyreEffects::GroundIndex(const WheelHit& hit) const {
    if (!groundData || !hit.collider) return 0;
    const auto& grounds = groundData->groundFrictions;
    for (size_t i = 0; i < grounds.size(); ++i) {
        if (grounds[i].physicsMaterial == hit.collider->sharedMaterial())
            return static_cast<int>(i);
    }
    return 0;  // an unknown surface marks like the first
}

void CarTyreEffects::Update() {
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* wheel = wheels[i].get();
        AudioSource* sound = sounds[i].get();
        WheelHit hit;
        float slip = 0;
        // A wheel off the ground keeps a slip of 0, which ends its mark and stops its squeal.
        if (wheel && wheel->GetGroundHit(hit)) {
            slip = std::max(std::fabs(hit.forwardSlip), std::fabs(hit.sidewaysSlip));
        }
        // Maps slip to 0..1: with the defaults, 0.6 gives 0.25 / 0.55, about 0.45. The 0.01 floor
        // keeps the divisor positive when fullSlip is not above slipThreshold.
        float amount = std::clamp(
            (slip - slipThreshold) / std::max(fullSlip - slipThreshold, 0.01f), 0.0f, 1.0f);
        // With a threshold of 0 or more, a positive amount means the wheel has ground contact, so
        // `hit` is filled in.
        if (qvSkidmarkManager* m = marks[i].get(); m && wheel && amount > 0) {
            // The index returned is passed in again on the next frame, which ties the pieces of
            // one skid together. The 0.02 lifts the mark off the surface along its normal.
            lastMark_[i] = m->AddSkidMark(hit.point + hit.normal * 0.02f, hit.normal, amount,
                                          lastMark_[i], GroundIndex(hit), markWidth);
        } else {
            // Forgets the last piece, so that the next skid starts a new mark instead of being
            // joined across the gap.
            lastMark_[i] = -1;
        }
        if (!sound) continue;
        sound->volume = amount * skidVolume;
        // Started only when silent, or the loop would begin again every frame.
        if (amount > 0 && !sound->isPlaying()) sound->Play();
        if (amount <= 0 && sound->isPlaying()) sound->Stop();
    }
}

void AddTyreEffects(Scene& scene, GameObject& root, CarController& car,
                    std::shared_ptr<qvGroundData> grounds) {
    auto* found = root.GetComponent<CarTyreEffects>();
    if (!found) {
        Debug::LogError("Car: the prefab's root needs a CarTyreEffects");
        return;
    }
    CarTyreEffects& effects = *found;
    effects.groundData = grounds;
    for (size_t i = 0; i < 4; ++i) {
        WheelCollider* wheel = car.wheelColliders[i].get();
        // A missing wheel leaves its slot empty in all three arrays, which Start and Update pass
        // over.
        if (!wheel) continue;
        effects.wheels[i] = wheel;
        GameObject& holder =
            scene.CreateObject(wheel->gameObject().name() + "Skid", &root.transform());
        effects.marks[i] = &holder.AddComponent<qvSkidmarkManager>();
        auto& sound = holder.AddComponent<AudioSource>();
        sound.loop = true;
        sound.playOnAwake = false;
        sound.spatialBlend = 1;
        // The clip is set once, from the first ground; Update changes only volume and playing, so
        // the squeal is the same on every surface.
        if (grounds && !grounds->groundFrictions.empty()) {
            sound.clip = grounds->groundFrictions.front().acSkid;
        }
        effects.sounds[i] = &sound;
    }
}

}  // namespace sawari
