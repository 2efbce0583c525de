/*
 * Fires rounds as instant ray casts, and handles ammunition, reloading, muzzle flash and impact
 * marks. Shoot finds where the aim ray lands, then casts from the muzzle toward that point, so an
 * obstacle in front of the gun takes the round. The outcome goes to a health controller, a mark
 * and onShot. Update runs the timers for cooldown, flash, reload and mark age. Start builds the
 * pool of marks, and until then shots leave none.
 */
#include "platform/packages/character/Firearm.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/character/HealthController.h"
#include "platform/physics/Collider.h"

namespace sawari {

void Firearm::Start() {
    // The marks are made once and moved about: shooting creates nothing.
    int count = std::max(impactMarkCount, 0);
    marks_.reserve(count);
    // Runs parallel to marks_: the same index is the same mark.
    markAge_.assign(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        GameObject& mark = impactMarkTemplate ? scene().Instantiate(impactMarkTemplate)
                                              : scene().CreateObject("ImpactMark");
        mark.SetActive(false);
        marks_.push_back(&mark);
    }
    if (GameObject* flash = muzzleFlash.get()) flash->SetActive(false);
}

void Firearm::Update() {
    float dt = Time::deltaTime();
    if (cooldown_ > 0) cooldown_ -= dt;
    if (flashLeft_ > 0) {
        flashLeft_ -= dt;
        if (flashLeft_ <= 0) {
            if (GameObject* flash = muzzleFlash.get()) flash->SetActive(false);
        }
    }
    if (reloadLeft_ > 0) {
        reloadLeft_ -= dt;
        if (reloadLeft_ <= 0) {
            reloadLeft_ = 0;
            // With clipSize 30, ammo 12 and reserve 10, take is min(18, 10) = 10, leaving 22
            // loaded and none in reserve. Rounds move only when the reload ends.
            int take = std::min(clipSize - ammo, reserveAmmo);
            ammo += take;
            reserveAmmo -= take;
            onReloaded.Invoke();
        }
    }
    for (size_t i = 0; i < marks_.size(); ++i) {
        GameObject* mark = marks_[i].get();
        if (!mark || !mark->activeSelf()) continue;
        markAge_[i] += dt;
        if (markAge_[i] >= impactMarkLifetime) mark->SetActive(false);
    }
}

bool Firearm::CanShoot() const {
    return ammo > 0 && !isReloading() && cooldown_ <= 0;
}

bool Firearm::Reload() {
    if (isReloading() || ammo >= clipSize || reserveAmmo <= 0) return false;
    // The small floor lets a reloadTime of 0 still pass through Update, whose reload branch needs
    // a value above zero to load the rounds.
    reloadLeft_ = std::max(reloadTime, 1e-6f);
    return true;
}

bool Firearm::FirstHit(const Vector3& origin, const Vector3& direction, float distance,
                       const GameObject* shooter, RaycastHit& out) {
    int n = Physics::RaycastNonAlloc(origin, direction, buffer_, distance, hitLayer,
                                     QueryTriggerInteraction::Ignore);
    // The first accepted entry wins, so the result depends on the order in which the cast fills
    // the buffer.
    for (int i = 0; i < n; ++i) {
        Collider* c = buffer_[i].collider;
        if (!c) continue;
        // A rider is parented into the vehicle it rides: the round leaves that vehicle too.
        if (shooter && c->transform().IsChildOf(shooter->transform().root())) continue;
        // The gun's own colliders do not stop its round.
        if (c->transform().IsChildOf(transform())) continue;
        out = buffer_[i];
        return true;
    }
    return false;
}

bool Firearm::Shoot(const Vector3& aimOrigin, const Vector3& aimDirection, GameObject* shooter) {
    if (!CanShoot()) {
        if (ammo <= 0 && !isReloading()) onEmptyClip.Invoke();
        return false;
    }
    Vector3 dir = Vec3::Normalize(aimDirection);
    // A unit vector has squared length 1, so a value this small means no usable direction; the
    // call ends before a round is spent.
    if (Vec3::SqrMagnitude(dir) < 0.5f) return false;
    --ammo;
    // A rate of 10 per second gives 0.1 s between rounds.
    cooldown_ = fireRate > 0 ? 1.0f / fireRate : 0.0f;

    Vector3 from = muzzle ? muzzle->position() : transform().position();
    // The aim ray starts level with the muzzle: nothing behind the gun can take the round.
    Vector3 aimStart = aimOrigin + dir * std::max(0.0f, Vec3::Dot(from - aimOrigin, dir));
    RaycastHit aimHit;
    bool aimed = FirstHit(aimStart, dir, range, shooter, aimHit);
    // On a miss the far end of the range serves as the aim point, so the muzzle cast still has a
    // target.
    Vector3 aimPoint = aimed ? aimHit.point : aimStart + dir * range;

    // The aim hit stands unless the muzzle cast finds something in the way.
    RaycastHit hit = aimHit;
    bool any = aimed;
    Vector3 toAim = aimPoint - from;
    float distance = Vec3::Magnitude(toAim);
    // Skips the second cast when the muzzle is practically at the aim point, where dividing by the
    // distance would give no sound direction.
    if (distance > 1e-3f) {
        RaycastHit block;
        // Stop just short of the aimed point, or the aimed surface blocks itself.
        float reach = aimed ? distance - 0.01f : distance;
        if (reach > 0 && FirstHit(from, toAim / distance, reach, shooter, block)) {
            hit = block;
            any = true;
        }
    }

    ShotHit shot;
    shot.hit = any;
    if (any) {
        shot.point = hit.point;
        shot.normal = hit.normal;
        shot.collider = hit.collider;
        // The search goes up the parents, so a collider on a limb finds its character. A dead one
        // still gets a mark but is not reported as a target.
        if (HealthController* h = hit.collider->GetComponentInParent<HealthController>();
            h && !h->isDead()) {
            shot.target = &h->gameObject();
            shot.damage = damage;
            h->TakeDamage(Damage{damage, false, false, shooter});
        }
        PlaceMark(shot);
    } else {
        shot.point = aimPoint;
    }
    if (GameObject* flash = muzzleFlash.get()) {
        flash->SetActive(true);
        flashLeft_ = muzzleFlashTime;
    }
    lastShot_ = shot;
    onShot.Invoke(shot);
    // Handlers have run by now; the kept copy drops its collider pointer so that it cannot outlive
    // the collider.
    lastShot_.collider = nullptr;
    return true;
}

void Firearm::PlaceMark(const ShotHit& hit) {
    if (marks_.empty()) return;
    // The pool is used as a ring: with 3 marks the order is 0, 1, 2, 0, so the mark placed longest
    // ago is moved.
    int i = nextMark_;
    nextMark_ = (nextMark_ + 1) % static_cast<int>(marks_.size());
    GameObject* mark = marks_[i].get();
    if (!mark) return;
    // A hair off the surface, facing out of it.
    Vector3 normal = Vec3::SqrMagnitude(hit.normal) > 0.5f ? hit.normal : Vec3::up;
    mark->transform().SetPositionAndRotation(hit.point + normal * 0.005f,
                                             Quat::LookRotation(normal));
    // Restarts the lifetime, or a reused mark would inherit its old age and vanish early.
    markAge_[i] = 0;
    mark->SetActive(true);
}

// Takes a builder instead of the registry, so the same fields can be added to a type registered
// under another name.
void Firearm::AddFields(ComponentTypeBuilder<Firearm> b) {
    b.Field("damage", &Firearm::damage)
        .Range(0, 1e6)
        .Field("fireRate", &Firearm::fireRate, "1/s")
        .Range(0.01, 1000)
        .Field("automatic", &Firearm::automatic)
        .Field("clipSize", &Firearm::clipSize)
        .Range(0, 1000)
        .Field("ammo", &Firearm::ammo)
        .Range(0, 1e6)
        .Field("reserveAmmo", &Firearm::reserveAmmo)
        .Range(0, 1e6)
        .Field("reloadTime", &Firearm::reloadTime, "s")
        .Range(0, 60)
        .Field("range", &Firearm::range, "m")
        .Range(0, 100000)
        .Field("isLeftHandWeapon", &Firearm::isLeftHandWeapon)
        .Reference("muzzle", &Firearm::muzzle, "Transform")
        .Reference("muzzleFlash", &Firearm::muzzleFlash, "GameObject")
        .Reference("supportHandGrip", &Firearm::supportHandGrip, "Transform")
        .Reference("holster", &Firearm::holster, "GameObject");
}

void Firearm::RegisterFields(ComponentRegistry& r) {
    AddFields(r.Register<Firearm>("Firearm").As<Firearm>());
}

}  // namespace sawari
