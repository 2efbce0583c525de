/*
 * Runs a draw or hide as a timed phase that swaps weapon and holster objects once on the way.
 * Begin starts the phase, Update counts it down and Show does the swap and raises the event. The
 * toggle is read only while no phase runs. Weapons() is asked afresh each time, so a change of
 * weapons is picked up without any notice.
 */
#include "platform/packages/character/DrawHideWeapons.h"

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/character/ThirdPersonInput.h"

namespace sawari {

void DrawHideWeapons::Start() {
    animator_ = GetComponentInChildren<Animator>(true);
    input_ = GetComponent<ThirdPersonInput>();
}

bool DrawHideWeapons::InputAllowed() const {
    // Without a ThirdPersonInput only this component's own lock counts.
    ThirdPersonInput* in = input_.get();
    return !lockDrawHideInput && !(in && in->lockInput);
}

bool DrawHideWeapons::isDrawn() const {
    for (const WeaponObjects& w : Weapons()) {
        // Reads the object's own active flag, not a stored state, so a weapon switched on
        // elsewhere also counts as drawn.
        if (w.weapon && w.weapon->activeSelf()) return true;
    }
    return false;
}

bool DrawHideWeapons::hasWeapons() const {
    for (const WeaponObjects& w : Weapons()) {
        if (w.weapon) return true;
    }
    return false;
}

void DrawHideWeapons::Update() {
    if (phase_ != Phase::None) {
        timeLeft_ -= Time::deltaTime();
        // With a total of 0.5 s the swap comes once 0.25 s or less is left. It is tested before
        // the phase ends, so one long frame cannot skip it.
        if (!shown_ && timeLeft_ <= total_ * 0.5f) Show(phase_ == Phase::Drawing);
        if (timeLeft_ <= 0) phase_ = Phase::None;
        return;
    }
    if (!InputAllowed() || !drawHideInput.GetButtonDown()) return;
    if (isDrawn()) {
        HideWeapons();
    } else {
        DrawWeapons();
    }
}

void DrawHideWeapons::Show(bool drawn) {
    shown_ = true;
    for (const WeaponObjects& w : Weapons()) {
        if (!w.weapon) continue;
        w.weapon->SetActive(drawn);
        if (w.holster) w.holster->SetActive(!drawn);
    }
    if (drawn) {
        onDrawWeapons.Invoke();
    } else {
        onHideWeapons.Invoke();
    }
}

void DrawHideWeapons::PlayState(const std::string& state) {
    Animator* a = animator_.get();
    if (!a || state.empty()) return;
    int hash = Animator::StringToHash(state);
    for (int layer = 0; layer < a->layerCount(); ++layer) {
        // The first layer that has the state plays it; when none has it, the swap still happens on
        // time.
        if (a->HasState(layer, hash)) {
            a->CrossFadeInFixedTime(hash, 0.1f, layer);
            return;
        }
    }
}

void DrawHideWeapons::Begin(Phase phase, bool immediate) {
    bool drawing = phase == Phase::Drawing;
    if (immediate) {
        // Cleared before Show, so event handlers no longer see the component as equipping.
        phase_ = Phase::None;
        Show(drawing);
        return;
    }
    phase_ = phase;
    total_ = timeLeft_ = drawing ? drawTime : hideTime;
    shown_ = false;
    PlayState(drawing ? drawState : hideState);
    if (total_ <= 0) {
        Show(drawing);
        phase_ = Phase::None;
    }
}

bool DrawHideWeapons::DrawWeapons(bool immediate) {
    if (isEquipping() || !hasWeapons() || isDrawn()) return false;
    Begin(Phase::Drawing, immediate);
    return true;
}

bool DrawHideWeapons::HideWeapons(bool immediate) {
    if (isEquipping() || !isDrawn()) return false;
    Begin(Phase::Hiding, immediate);
    return true;
}

void DrawHideWeapons::ForceHideWeapons(bool immediate) {
    // A draw under way is dropped where it stands.
    if (phase_ == Phase::Drawing) phase_ = Phase::None;
    if (phase_ == Phase::Hiding && !immediate) return;
    // A draw dropped before its swap has nothing in hand, so it ends here without a hide event.
    // One dropped after the swap goes on to a hide.
    if (!isDrawn()) {
        phase_ = Phase::None;
        return;
    }
    Begin(Phase::Hiding, immediate);
}

void DrawHideWeapons::AddFields(ComponentTypeBuilder<DrawHideWeapons> b) {
    b.Field("drawTime", &DrawHideWeapons::drawTime, "s")
        .Range(0, 60)
        .Field("hideTime", &DrawHideWeapons::hideTime, "s")
        .Range(0, 60)
        .Field("lockDrawHideInput", &DrawHideWeapons::lockDrawHideInput);
}

}  // namespace sawari
