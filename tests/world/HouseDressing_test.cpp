// The town's houses dressed by seed: shop signs with both names, tanks, huts and balconies, and
// none of it in anyone's way.
#include "game/world/HouseDressing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/world/Signboard.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// A row of bare houses: each a Body and a Water tank, as the prefab has.
GameObject& Street(TestWorld& world, int houses) {
    GameObject& town = world.Create("Town");
    for (int i = 0; i < houses; ++i) {
        GameObject& house = world.Create("House", &town.transform());
        house.transform().SetPosition({static_cast<float>(i) * 12, 0, 0});
        for (const char* part : {"Body", "Water tank"}) {
            world.Create(part, &house.transform()).AddComponent<MeshRenderer>();
        }
    }
    return town;
}

TEST(HouseDressing, EveryShopGetsBothNamesInTurnAndNothingBlocksTheWay) {
    TestWorld world;
    GameObject& town = Street(world, 12);
    HouseDressing& dressing = town.AddComponent<HouseDressing>();
    dressing.shops = "चाय|TEA; दवाखाना | CLINIC ;broken entry";
    dressing.shopShare = 1;
    world.scene().Frame(1.0f / 60.0f);
    std::multiset<std::string> english;
    int huts = 0;
    for (Transform* house : town.transform().children()) {
        for (Transform* part : house->children()) {
            const std::string& name = part->gameObject().name();
            EXPECT_EQ(part->gameObject().GetComponent<Collider>(), nullptr) << name;
            if (name == "Stair hut") ++huts;
            if (const Signboard* sign = part->gameObject().GetComponent<Signboard>()) {
                EXPECT_FALSE(sign->hindi.empty());
                english.insert(sign->english);
            }
        }
    }
    // Twelve shops, the two good names taken in turn (the entry without a '|' left out).
    EXPECT_EQ(english.count("TEA"), 6u);
    EXPECT_EQ(english.count("CLINIC"), 6u);
    EXPECT_GT(huts, 0);
    EXPECT_LT(huts, 12) << "some roofs stay bare";
}

TEST(HouseDressing, TheSameSeedDressesTheTownTheSameWay) {
    auto dress = [](int seed) {
        TestWorld world;
        GameObject& town = Street(world, 10);
        town.AddComponent<HouseDressing>().seed = seed;
        world.scene().Frame(1.0f / 60.0f);
        std::string plan;
        for (Transform* house : town.transform().children()) {
            for (Transform* part : house->children()) plan += part->gameObject().name() + ",";
            plan += ";";
        }
        return plan;
    };
    EXPECT_EQ(dress(3), dress(3));
    EXPECT_NE(dress(3), dress(4));
}

}  // namespace
}  // namespace sawari::test
