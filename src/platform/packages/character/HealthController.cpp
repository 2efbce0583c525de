/*
 * Keeps health within its bounds, reports changes and death, and recovers health over time.
 * Damage, healing, recovery and reset all go through SetCurrentHealth, which clamps, notifies and
 * then kills at zero.
 */
#include "platform/packages/character/HealthController.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace sawari {

void HealthController::Start() {
    if (fillHealthOnStart) SetCurrentHealth(static_cast<float>(maxHealth));
    currentHealthRecoveryDelay_ = healthRecoveryDelay;
}

void HealthController::Update() {
    RecoverHealth(Time::deltaTime());
}

void HealthController::SetCurrentHealth(float value) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    currentHealth_ = std::clamp(value, 0.0f, static_cast<float>(std::max(maxHealth, 0)));
    onChangeHealth.Invoke(currentHealth_);
    if (currentHealth_ <= 0) SetIsDead(true);
}

void HealthController::SetIsDead(bool dead) {
    bool wasDead = isDead_;
    isDead_ = dead;
    // Fires only on the step from alive to dead, so repeated calls at zero health stay silent.
    if (dead && !wasDead) onDead.Invoke(&gameObject());
}

void HealthController::ChangeMaxHealth(int value) {
    maxHealth = std::max(maxHealth + value, 0);
}

void HealthController::ChangeHealth(int value) {
    // Healing a dead owner raises its health but leaves it dead; ResetHealth or SetIsDead(false)
    // revives it.
    if (isDead_ && value <= 0) return;
    SetCurrentHealth(currentHealth_ + static_cast<float>(value));
}

void HealthController::TakeDamage(const Damage& damage) {
    if (isDead_) return;
    currentHealthRecoveryDelay_ = healthRecoveryDelay;
    // Listeners hear the new health first, then death if the hit was fatal, and the damage last.
    SetCurrentHealth(currentHealth_ - static_cast<float>(damage.damageValue));
    onReceiveDamage.Invoke(damage);
}

void HealthController::ResetHealth() {
    isDead_ = false;
    SetCurrentHealth(static_cast<float>(maxHealth));
    currentHealthRecoveryDelay_ = healthRecoveryDelay;
}

void HealthController::RecoverHealth(float dt) {
    if (isDead_ || healthRecovery <= 0 || currentHealth_ >= static_cast<float>(maxHealth)) return;
    // The frame that uses up the delay does not heal yet: with 0.05 s left and 0.02 s frames,
    // recovery begins on the fourth.
    if (currentHealthRecoveryDelay_ > 0) {
        currentHealthRecoveryDelay_ -= dt;
        return;
    }
    SetCurrentHealth(currentHealth_ + healthRecovery * dt);
}

void HealthController::RegisterFields(ComponentRegistry& r) {
    r.Register<HealthController>("HealthController")
        .Field("maxHealth", &HealthController::maxHealth)
        .Range(1, 1e6)
        .Field("fillHealthOnStart", &HealthController::fillHealthOnStart);
}

}  // namespace sawari
