/*
 * Decides what a melee swing does to what it meets. While the attack window is open, LateUpdate
 * sweeps the weapons in hand, and each weapon hands the colliders it meets back to ReportHit,
 * which hurts a living target, recoils from a surface or ignores the contact. That answer tells
 * the weapon whether to count the target as hit for the rest of the swing.
 */
#include "platform/packages/character/MeleeManager.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/HealthController.h"
#include "platform/physics/Collider.h"

namespace sawari {

void MeleeManager::Start() {
    animator_ = GetComponentInChildren<Animator>(true);
}

// A weapon under a hidden parent counts as put away too, since the whole hierarchy is checked.
bool MeleeManager::IsDrawn(const MeleeWeapon* weapon) {
    return weapon && weapon->gameObject().activeInHierarchy();
}

void MeleeManager::SetWeapon(MeleeWeapon& weapon) {
    (weapon.leftHand ? leftWeapon : rightWeapon) = &weapon;
}

void MeleeManager::OnEnableAttack() {
    // A repeated call must not restart the swing: BeginSwing would clear the hit lists and let one
    // swing hurt a target twice. A new swing needs OnDisableAttack first.
    if (attackActive_) return;
    attackActive_ = true;
    ++swingCount_;
    for (MeleeWeapon* w : {leftWeapon.get(), rightWeapon.get()}) {
        // A weapon drawn after the window opened has had no BeginSwing, so its Sweep does nothing
        // until the next swing.
        if (IsDrawn(w)) w->BeginSwing();
    }
}

void MeleeManager::OnDisableAttack() {
    attackActive_ = false;
    for (MeleeWeapon* w : {leftWeapon.get(), rightWeapon.get()}) {
        // Hidden weapons are closed as well, because one may have been put away in mid-swing.
        if (w) w->EndSwing();
    }
}

void MeleeManager::LateUpdate() {
    if (!attackActive_) return;
    for (MeleeWeapon* w : {leftWeapon.get(), rightWeapon.get()}) {
        if (IsDrawn(w)) w->Sweep(*this);
    }
}

// Colliders on an arm and a chest under one HealthController give the same object, so a blow
// through both counts once.
Object* MeleeManager::TargetOf(Collider& collider) {
    if (HealthController* h = collider.GetComponentInParent<HealthController>())
        return &h->gameObject();
    return &collider.gameObject();
}

bool MeleeManager::IsOwn(const Collider& collider) const {
    // A rider is parented into the vehicle it rides: the whole vehicle counts as its own.
    return collider.transform().IsChildOf(transform().root());
}

bool MeleeManager::DamagesTag(const std::string& tag) const {
    const auto& tags = hitProperties.hitDamageTags;
    // An empty list lets every tag be hurt.
    return tags.empty() || std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool MeleeManager::ReportHit(MeleeWeapon& weapon, Collider& collider, const Vector3& point) {
    if (IsOwn(collider)) return false;
    HealthController* health = collider.GetComponentInParent<HealthController>();
    if (health && !health->isDead() && DamagesTag(health->gameObject().tag())) {
        MeleeHit hit;
        hit.target = &health->gameObject();
        hit.collider = &collider;
        hit.point = point;
        hit.damage = weapon.damage;
        // The sender is written to the hit's copy, so the weapon's own damage settings stay
        // unchanged.
        hit.damage.sender = &gameObject();
        health->TakeDamage(hit.damage);
        onDamageHit.Invoke(hit);
        return true;
    }
    // The mask holds one bit per layer: layer 3 is tested with 1 << 3 = 8. Anything with a
    // HealthController is excluded, so a dead target or one with an unlisted tag causes no recoil
    // either.
    if (!health && (hitProperties.hitRecoilLayer & (1 << collider.gameObject().layer())) != 0) {
        MeleeHit hit;
        hit.target = &collider.gameObject();
        hit.collider = &collider;
        hit.point = point;
        if (Animator* a = animator_.get();
            a && a->HasParameter(Animator::StringToHash(recoilTrigger)))
            a->SetTrigger(recoilTrigger);
        onRecoilHit.Invoke(hit);
        return true;
    }
    return false;
}

void MeleeManager::RegisterFields(ComponentRegistry& r) {
    using M = MeleeManager;
    r.Register<M>("MeleeManager")
        .Field("hitRecoilLayer", &M::hitProperties, &HitProperties::hitRecoilLayer)
        // The first tag a blow hurts ("Enemy"); more are set in code.
        .Property<std::string>(
            "hitDamageTags.0",
            [](const M& m) {
                const auto& tags = m.hitProperties.hitDamageTags;
                return tags.empty() ? std::string() : tags[0];
            },
            [](M& m, const std::string& tag) {
                auto& tags = m.hitProperties.hitDamageTags;
                // Makes room for index 0; a longer list keeps its other tags.
                if (tags.empty()) tags.resize(1);
                tags[0] = tag;
            });
}

}  // namespace sawari
