#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Event.h"
#include "platform/packages/character/GenericInput.h"

namespace sawari {

class Animator;
class GameObject;
class ThirdPersonInput;

// Draws and puts away the weapons of one kind: a draw shows the weapon in the hand (and hides
// its holster) half way through `drawTime`, a hide the other way round. While either runs the
// character is equipping: its combat input takes no attack or shot. The toggle input itself
// can be locked (riders lock it while seated).
class DrawHideWeapons : public Behaviour {
public:
    // The fields every subclass registers under its own name.
    static void AddFields(ComponentTypeBuilder<DrawHideWeapons> b);

    // Tunables.
    GenericInput drawHideInput;  // toggles drawn / hidden
    float drawTime = 0.5f;       // s
    float hideTime = 0.5f;       // s
    std::string drawState;       // animator state played on a draw, when the animator has it
    std::string hideState;

    // Events.
    Event<> onDrawWeapons;  // the weapons appeared in the hands
    Event<> onHideWeapons;  // the weapons went away

    // Hooks.
    void Start() override;
    void Update() override;

    // Operations.
    void SetLockDrawHideInput(bool value) { lockDrawHideInput = value; }
    bool lockDrawHideInput = false;
    // A draw or hide is under way.
    bool isEquipping() const { return phase_ != Phase::None; }
    // Any weapon of this kind is in a hand.
    bool isDrawn() const;
    // Any weapon of this kind exists.
    bool hasWeapons() const;
    // False when there is nothing to draw (or hide) or a change is under way.
    bool DrawWeapons(bool immediate = false);
    bool HideWeapons(bool immediate = false);
    // Puts the weapons away whatever else goes on: locks and a draw under way do not stop it.
    void ForceHideWeapons(bool immediate = true);

protected:
    struct WeaponObjects {
        GameObject* weapon = nullptr;
        GameObject* holster = nullptr;
    };
    // The weapons this component handles, left and right; empty entries are skipped.
    virtual std::array<WeaponObjects, 2> Weapons() const = 0;
    // A manager's left and right weapon, each with its holster.
    template <class W>
    static std::array<WeaponObjects, 2> Pair(W* left, W* right) {
        std::array<WeaponObjects, 2> out{};
        int i = 0;
        for (W* w : {left, right}) {
            if (w) out[i] = {&w->gameObject(), w->holster.get()};
            ++i;
        }
        return out;
    }
    // The toggle may be used now (the character's input is not locked).
    virtual bool InputAllowed() const;

private:
    enum class Phase { None, Drawing, Hiding };
    void Begin(Phase phase, bool immediate);
    void Show(bool drawn);
    void PlayState(const std::string& state);
    Ref<Animator> animator_;
    Ref<ThirdPersonInput> input_;
    Phase phase_ = Phase::None;
    float timeLeft_ = 0;  // s
    float total_ = 0;     // s
    bool shown_ = false;  // the half-way swap happened
};

}  // namespace sawari
