/*
 * Checks how health is filled, clamped, lost and regained, and which events report it. The fixture
 * puts a controller and a recording listener on the same object and connects three events, so
 * tests can compare both the resulting health and the events raised on the way. Start-up work
 * happens in the first world step, so fields that affect it are set before that step.
 */
#include "platform/packages/character/HealthController.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

class Listener : public Behaviour {
public:
    std::vector<float> healths;
    std::vector<GameObject*> deaths;
    std::vector<Damage> damages;
    void OnHealth(float h) { healths.push_back(h); }
    void OnDead(GameObject* g) { deaths.push_back(g); }
    void OnDamage(const Damage& d) { damages.push_back(d); }
};

struct HealthFixture : ::testing::Test {
    test::TestWorld world;
    HealthController* health = nullptr;
    Listener* listener = nullptr;
    void SetUp() override {
        GameObject& g = world.Create("Hero");
        health = &g.AddComponent<HealthController>();
        listener = &g.AddComponent<Listener>();
        health->onChangeHealth.AddListener(listener, &Listener::OnHealth);
        health->onDead.AddListener(listener, &Listener::OnDead);
        health->onReceiveDamage.AddListener(listener, &Listener::OnDamage);
    }
};

TEST_F(HealthFixture, StartFillsToMaximumOnlyWhenAsked) {
    // Set before the first step, because the fill copies whatever the maximum is at that moment.
    health->maxHealth = 80;
    world.Step();
    EXPECT_FLOAT_EQ(health->currentHealth(), 80);

    GameObject& other = world.Create("Empty");
    auto& h2 = other.AddComponent<HealthController>();
    h2.fillHealthOnStart = false;
    h2.healthRecoveryDelay = 2;
    world.Step();
    EXPECT_FLOAT_EQ(h2.currentHealth(), 0);
    // The delay counter starts at its full length even when health is not filled, and one frame at
    // zero health has not run it down.
    EXPECT_FLOAT_EQ(h2.currentHealthRecoveryDelay(), 2);
}

TEST_F(HealthFixture, SetterClampsAndRaisesEachTime) {
    world.Step();
    // Drops anything raised during start-up, so the three entries counted below come from the
    // three setter calls alone.
    listener->healths.clear();
    struct Row {
        float set, expect;
    } rows[] = {
        {150, 100},      // above the maximum
        {42.5f, 42.5f},  // fractions survive
        {-3, 0},         // below zero: clamped, and dead
    };
    // The order matters, as the last row kills. The first row leaves health at 100, where it
    // already was, and still raises the event: it is raised per call, not per change.
    for (auto& r : rows) health->SetCurrentHealth(r.set);
    ASSERT_EQ(listener->healths.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(listener->healths[i], rows[i].expect);
    EXPECT_TRUE(health->isDead());
    ASSERT_EQ(listener->deaths.size(), 1u);
    EXPECT_EQ(listener->deaths[0], &health->gameObject());
    health->SetCurrentHealth(0);  // already dead: no second death
    EXPECT_EQ(listener->deaths.size(), 1u);
}

TEST_F(HealthFixture, DamageCarriesItsRecordAndRestartsRecoveryDelay) {
    health->healthRecovery = 10;
    health->healthRecoveryDelay = 1;
    world.Step();
    Damage d;
    d.damageValue = 30;
    d.activeRagdoll = true;
    d.noReaction = true;
    health->TakeDamage(d);
    EXPECT_FLOAT_EQ(health->currentHealth(), 70);
    ASSERT_EQ(listener->damages.size(), 1u);
    EXPECT_EQ(listener->damages[0].damageValue, 30);
    EXPECT_TRUE(listener->damages[0].activeRagdoll);
    EXPECT_TRUE(listener->damages[0].noReaction);
    world.Simulate(0.9f);  // still inside the delay
    EXPECT_FLOAT_EQ(health->currentHealth(), 70);
    // The two waits make 2 s since the hit. The first second is the delay and the other restores
    // 10, so 70 becomes 80, with the tolerance taking up a few frames either way.
    world.Simulate(1.1f);  // 1 s of recovery at 10 per second
    EXPECT_NEAR(health->currentHealth(), 80, 0.5f);
}

TEST_F(HealthFixture, MaximumChangesStayAtZeroOrAbove) {
    struct Row {
        int start, change, expect;
    } rows[] = {
        {100, 20, 120},  // grows
        {100, -150, 0},  // would go negative
        {100, 0, 100},   // no change
    };
    // The change is added to the maximum and the sum is held at zero: 100 - 150 gives 0, not -50.
    // The start value is set again for each row, since all rows share one controller.
    for (auto& r : rows) {
        health->maxHealth = r.start;
        health->ChangeMaxHealth(r.change);
        EXPECT_EQ(health->maxHealth, r.expect) << r.start << " + " << r.change;
    }
}

}  // namespace
}  // namespace sawari
