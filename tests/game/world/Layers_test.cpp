/*
 * Registers the game's layer names, instantiates the motorcycle from its template and checks its
 * layer by name, so renumbering the layer would not fail that check, while the player's mask is
 * pinned to a number.
 */
#include "game/world/Layers.h"
#include "game/content/SharedPrefabs.h"

#include <gtest/gtest.h>

#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/core/Layers.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

TEST(GameLayers, TheMotorcycleSitsOnTheLayerNamedVehicle) {
    RegisterGameLayers();
    test::TestWorld world;
    GameObject& bike = world.scene().Instantiate(MotorcycleTemplate(MakeMotorcycleGrounds().data));
    EXPECT_EQ(bike.layer(), Layers::NameToLayer("Vehicle"));
    // Door volumes count characters on layer 8 (mask 256).
    EXPECT_EQ(Layers::GetMask({"Player"}), 256);
}

}  // namespace
}  // namespace sawari
