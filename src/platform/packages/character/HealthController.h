#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/packages/character/Damage.h"

namespace sawari {

class ComponentRegistry;

class GameObject;

// Health of anything that can be hurt: characters and vehicles share it.
class HealthController : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    int maxHealth = 100;  // health points
    bool fillHealthOnStart = true;
    float healthRecovery = 0;       // health points per second; 0 = none
    float healthRecoveryDelay = 0;  // s after a hit before recovery begins

    // Events.
    Event<float> onChangeHealth;  // the new current health
    Event<GameObject*> onDead;    // the owner's scene object
    Event<const Damage&> onReceiveDamage;

    // Hooks. Subclasses that override these call the base first.
    void Start() override;
    void Update() override;

    // Operations.
    float currentHealth() const { return currentHealth_; }
    // Clamped to [0, maxHealth]; reaching 0 kills.
    void SetCurrentHealth(float value);
    bool isDead() const { return isDead_; }
    void SetIsDead(bool dead);
    float currentHealthRecoveryDelay() const { return currentHealthRecoveryDelay_; }
    void SetCurrentHealthRecoveryDelay(float s) { currentHealthRecoveryDelay_ = s; }

    // Adds `value` to the maximum, which never goes below 0.
    virtual void ChangeMaxHealth(int value);
    // Adds `value` to the current health (negative hurts).
    virtual void ChangeHealth(int value);
    virtual void TakeDamage(const Damage& damage);
    // Full health, alive again.
    virtual void ResetHealth();

protected:
    // Recovery after the delay; run from Update.
    void RecoverHealth(float dt);

private:
    float currentHealth_ = 0;
    float currentHealthRecoveryDelay_ = 0;  // s left before recovery
    bool isDead_ = false;
};

}  // namespace sawari
