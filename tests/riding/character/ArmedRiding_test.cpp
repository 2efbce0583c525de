#include <gtest/gtest.h>

#include "game/characters/CharacterWeapons.h"
#include "platform/packages/character/ShooterManager.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/rider/RiderFixture.h"

namespace sawari {
namespace {

using test::RiderScene;

TEST(ArmedRiding, OnTheMotorcycleAimingLeavesTheCameraAndTheDrawWaitsForTheMount) {
    RiderScene s;
    CharacterWeapons weapons = ArmCharacter(s.world.scene(), *s.player);
    auto* in = s.player->GetComponent<qvShooterMeleeInput>();
    ASSERT_TRUE(in);
    // Getting on: the pistol toggle is not taken while the mount plays.
    s.world.input().TapKey("E");
    s.world.Step(3);
    ASSERT_EQ(s.rider->RiderState(), 2);
    s.world.input().TapKey("Alpha2");
    s.world.Simulate(0.7f);
    EXPECT_FALSE(weapons.pistol->gameObject().activeSelf());
    ASSERT_TRUE(s.Until(3, 4));
    s.world.input().TapKey("Alpha2");
    s.world.Simulate(0.7f);
    ASSERT_TRUE(weapons.pistol->gameObject().activeSelf());
    std::string view = s.camera->currentStateName();
    s.world.input().SetKey("Mouse1", true);
    s.world.Simulate(0.3f);
    EXPECT_TRUE(in->IsAiming());
    EXPECT_EQ(s.camera->currentStateName(), view);  // the riding view stays
    EXPECT_FALSE(s.cc->isStrafing);
}

TEST(ArmedRiding, ThePistolToggleWaitsWhileEitherRiderGetsOnOrOff) {
    struct Row {
        const char* what;
        int riderState;
        VehicleRidingState seated;
        bool drawn;
    } rows[] = {
        {"on foot", 0, VehicleRidingState::None, true},
        {"getting on the motorcycle", 2, VehicleRidingState::None, false},
        {"getting off the motorcycle", 4, VehicleRidingState::None, false},
        {"getting into a car", 0, VehicleRidingState::Enter, false},
        {"getting out of a car", 0, VehicleRidingState::Exit, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        RiderScene s;
        ArmCharacter(s.world.scene(), *s.player);
        auto* drawer = s.player->GetComponent<qvDrawHideShooterWeapons>();
        // Only the riders' states, with the input left free, so the toggle's own rule shows.
        s.rider->riderState = r.riderState;
        s.player->GetComponent<qvVehicleRider>()->SetVehicleRiderState(r.seated);
        s.world.input().TapKey("Alpha2");
        s.world.Step();
        EXPECT_EQ(drawer->isEquipping(), r.drawn);
        drawer->SetEnabled(false);  // no further frames of the toggle
    }
}

TEST(ArmedRiding, OnFootAimingTakesTheShoulderViewAndMountingGivesItBack) {
    RiderScene s;
    ArmCharacter(s.world.scene(), *s.player);
    s.world.input().TapKey("Alpha2");
    s.world.Simulate(0.7f);
    s.world.input().SetKey("Mouse1", true);
    s.world.Simulate(0.3f);
    EXPECT_EQ(s.camera->currentStateName(), "Aiming");
    EXPECT_TRUE(s.cc->isStrafing);
    // Still holding the aim, the character gets on: the mount locks the input, the aim ends
    // and the view leaves the shoulder.
    ASSERT_TRUE(s.Mount());
    EXPECT_NE(s.camera->currentStateName(), "Aiming");
}

}  // namespace
}  // namespace sawari
