#pragma once
// The character's melee input as a layer over an input class, so game layers can sit between
// the package's input, melee input and shooter input.
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/GenericInput.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/PadTrigger.h"

namespace sawari {

// Weak and strong strikes and blocking. A strike sets an animator trigger; the attack states
// (tagged "Attack") open the melee manager's hit window.
template <class Base>
class MeleeCombatInputLayer : public Base {
public:
    // Tunables.
    GenericInput weakAttackInput{"Mouse0", "", ""};
    GenericInput strongAttackInput{"F", "DPadUp", ""};
    GenericInput blockInput{"V", "", ""};
    PadTrigger weakAttackPad{"RightTrigger"};
    PadTrigger blockPad{"LeftTrigger"};
    std::string weakAttackTrigger = "WeakAttack";  // animator trigger
    std::string strongAttackTrigger = "StrongAttack";
    std::string blockingParameter = "IsBlocking";  // animator bool
    // Strikes with empty hands; off, a click (on an on-screen button too) never throws a punch.
    bool unarmedAttacks = false;

    // Operations.
    void SetLockAllInput(bool value) override {
        Base::SetLockAllInput(value);
        SetLockMeleeInput(value);
    }
    // No strikes or blocking while locked; a strike already asked for is dropped.
    virtual void SetLockMeleeInput(bool value) {
        lockMeleeInput = value;
        if (value) ResetAttackTriggers();
    }
    // Whether strikes may be taken now: a melee manager with a weapon in hand (or unarmed
    // attacks allowed), and no weapon being drawn or put away.
    virtual bool MeleeAttackConditions() {
        MeleeManager* m = meleeManager.get();
        if (!m) return false;
        bool armed = MeleeManager::IsDrawn(m->leftWeapon.get()) ||
                     MeleeManager::IsDrawn(m->rightWeapon.get());
        if (!armed && !unarmedAttacks) return false;
        DrawHideMeleeWeapons* dh = this->template GetComponent<DrawHideMeleeWeapons>();
        return !(dh && dh->isEquipping());
    }
    // A strike plays now (an "Attack" state on any layer).
    bool isAttacking() const {
        Animator* a = Anim();
        if (!a || !a->hasController()) return false;
        for (int layer = 0; layer < a->layerCount(); ++layer) {
            if (a->GetCurrentAnimatorStateInfo(layer).IsTag("Attack")) return true;
        }
        return false;
    }

    // State.
    bool lockMeleeInput = false;
    bool isBlocking = false;
    Ref<MeleeManager> meleeManager;  // found at start (the game layer looks again when missing)

    void Start() override {
        Base::Start();
        if (!meleeManager) meleeManager = this->template GetComponent<MeleeManager>();
        animator_ = this->template GetComponentInChildren<Animator>(true);
    }

protected:
    void InputHandle() override {
        Base::InputHandle();
        MeleeInput();
    }
    // The strikes and the block, or their reset when they may not be taken.
    void MeleeInput() {
        weakAttackPad.Poll();
        blockPad.Poll();
        if (MeleeAttackConditions() && !lockMeleeInput && !this->lockInput) {
            MeleeWeakAttackInput();
            MeleeStrongAttackInput();
            BlockingInput();
        } else {
            ResetAttackTriggers();
            SetBlocking(false);
        }
    }
    virtual void MeleeWeakAttackInput() {
        if (weakAttackInput.GetButtonDown() || weakAttackPad.down) SetTrigger(weakAttackTrigger);
    }
    virtual void MeleeStrongAttackInput() {
        if (strongAttackInput.GetButtonDown()) SetTrigger(strongAttackTrigger);
    }
    virtual void BlockingInput() { SetBlocking(blockInput.GetButton() || blockPad.held); }
    void ResetAttackTriggers() {
        Animator* a = Anim();
        if (!a) return;
        for (const std::string* t : {&weakAttackTrigger, &strongAttackTrigger}) {
            int id = Animator::StringToHash(*t);
            if (a->HasParameter(id)) a->ResetTrigger(id);
        }
    }
    void SetBlocking(bool value) {
        isBlocking = value;
        Animator* a = Anim();
        int id = Animator::StringToHash(blockingParameter);
        if (a && a->HasParameter(id)) a->SetBool(id, value);
    }
    void SetTrigger(const std::string& name) {
        Animator* a = Anim();
        int id = Animator::StringToHash(name);
        if (a && a->HasParameter(id)) a->SetTrigger(id);
    }
    Animator* Anim() const { return animator_.get(); }

private:
    Ref<Animator> animator_;
};

}  // namespace sawari
