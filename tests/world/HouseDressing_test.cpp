// The town's houses dressed by seed: shop signs with both names, tanks, huts and balconies, and
// none of it in anyone's way.
#include "game/world/HouseDressing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/world/Road.h"
#include "game/world/Signboard.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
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
            // The parts have no collider, so one found on a house later was added by the dressing.
            world.Create(part, &house.transform()).AddComponent<MeshRenderer>();
        }
    }
    return town;
}

// With a shop share of 1 every house becomes a shop, so the counts do not hang on the seed. The
// list is split at ';' and each entry at '|', and the spaces around "CLINIC" must be trimmed for
// the exact count below to find it.
TEST(HouseDressing, EveryShopGetsBothNamesInTurnAndNothingBlocksTheWay) {
    TestWorld world;
    GameObject& town = Street(world, 12);
    HouseDressing& dressing = town.AddComponent<HouseDressing>();
    dressing.shops = "चाय|TEA; दवाखाना | CLINIC ;broken entry";
    dressing.shopShare = 1;
    // The dressing is done within this first frame, so its fields have to be set before it.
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
    // The hut share is left at its default here, so both bounds rest on that default and the
    // default seed.
    EXPECT_GT(huts, 0);
    EXPECT_LT(huts, 12) << "some roofs stay bare";
}

TEST(HouseDressing, TheSameSeedDressesTheTownTheSameWay) {
    // Each call builds its own world, so equal plans can come only from the seed. The plan lists
    // part names in child order, a comma after each part and a semicolon after each house; places
    // and sizes are not compared.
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
    // Ten houses give the two seeds room to differ. A change to how the random numbers are drawn
    // could still make these two plans alike.
    EXPECT_NE(dress(3), dress(4));
}

// Houses as the prefab builds them: a body 8 × 5 × 7 m with its collider, a roof slab, a parapet
// and a tank on it, a door; their fronts face +z turned by `yaw`.
GameObject& BuiltHouse(TestWorld& world, Transform& town, const Vector3& at, float yaw) {
    GameObject& house = world.Create("House", &town);
    house.transform().SetPosition(at);
    house.transform().SetRotation(Quat::Euler({0, yaw, 0}));
    struct Part {
        const char* name;
        Vector3 at;
    };
    // Places are the parts' centres in the house's own space: a body 5 m tall centred at 2.5
    // stands on the ground, and the door at z 3.52 sits just outside the front face at 3.5.
    for (const Part& p : {Part{"Body", {0, 2.5f, 0}}, Part{"Roof", {0, 5.1f, 0}},
                          Part{"Parapet", {0, 5.45f, -3.6f}},
                          Part{"Water tank", {2.2f, 5.9f, 1.2f}}, Part{"Door", {0, 1.1f, 3.52f}}}) {
        GameObject& g = world.Create(p.name, &house.transform());
        g.transform().SetLocalPosition(p.at);
        // Every part's mesh is a 1 m cube, the body's too, so the real 8 × 5 × 7 m is held only by
        // the body's collider.
        g.AddComponent<MeshFilter>(Meshes::Box({1, 1, 1}));
        g.AddComponent<MeshRenderer>();
        if (std::string(p.name) == "Body") g.AddComponent<BoxCollider>().SetSize({8, 5, 7});
    }
    return house;
}

// Looks through direct children only and returns the first of that name, or null. Tests use the
// null to show that a piece was not added.
GameObject* Part(Transform& house, const std::string& name) {
    for (Transform* t : house.children()) {
        if (t->gameObject().name() == name) return &t->gameObject();
    }
    return nullptr;
}

TEST(HouseDressing, EachRoofKindReplacesWhatStandsOnAFlatRoof) {
    const struct {
        const char* what;
        float pitched, tin;
        const char* roof;  // the piece added, or none
        bool parapets;     // the flat roof's parapet and tank still shown
    } cases[] = {
        {"flat roofs keep their parapets and tanks", 0, 0, nullptr, true},
        {"tiled gables", 1, 0, "Tiled roof", false},
        {"tin sheets", 0, 1, "Tin roof", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        GameObject& town = world.Create("Town");
        // Houses 12 m apart with bodies 8 m wide leave 4 m gaps between them.
        for (int i = 0; i < 6; ++i) BuiltHouse(world, town.transform(), {i * 12.0f, 0, 0}, 0);
        HouseDressing& dressing = town.AddComponent<HouseDressing>();
        // Shares of exactly 0 or 1 settle the roof kind for all six houses, whatever the seed.
        dressing.pitchedShare = c.pitched;
        dressing.tinShare = c.tin;
        // Every roof that can take a hut gets one, so a missing hut is due to the roof kind and
        // not to chance.
        dressing.hutShare = 1;
        world.scene().Frame(1.0f / 60.0f);
        for (Transform* house : town.transform().children()) {
            // The old pieces are switched off, not removed, so Part still finds them under a
            // pitched or tin roof.
            EXPECT_EQ(Part(*house, "Parapet")->activeSelf(), c.parapets);
            EXPECT_EQ(Part(*house, "Water tank")->activeSelf(), c.parapets);
            EXPECT_EQ(Part(*house, "Stair hut") != nullptr, c.parapets)
                << "a hut on flat roofs only";
            for (const char* kind : {"Tiled roof", "Tin roof"}) {
                GameObject* roof = Part(*house, kind);
                // The flat row has a null roof name, which must be tested before a string is made
                // from it.
                const bool wanted = c.roof && std::string(c.roof) == kind;
                ASSERT_EQ(roof != nullptr, wanted) << kind;
                if (!roof) continue;
                // The roof covers the body from above: its lowest edge at the eaves or under them
                // and its top higher.
                const Bounds b = roof->GetComponent<MeshFilter>()->mesh->bounds();
                // The bounds are in the mesh's own space yet are compared with heights in the
                // house, which works while the roof piece itself is not moved up. Its lowest point
                // may be at most 5.4 and its top must be over 5.7.
                EXPECT_LE(b.min().y, 5.2f + 0.2f);
                EXPECT_GT(b.max().y, 5.2f + 0.5f);
                EXPECT_GE(b.size().x, 8.0f);
                EXPECT_GE(b.size().z, 7.0f);
            }
        }
    }
}

// The body's two storeys take 5 m, so a third adds 2.5 m. What stands on top moves up by all of
// it: the roof from 5.1 to 7.6 and the tank from 5.9 to 8.4. The body's centre rises by half, from
// 2.5 to 3.75, which keeps its foot at 0.
TEST(HouseDressing, AThirdStoreyRaisesTheRoofAndItsColliderWithIt) {
    TestWorld world;
    GameObject& town = world.Create("Town");
    BuiltHouse(world, town.transform(), {0, 0, 0}, 0);
    town.AddComponent<HouseDressing>().tallShare = 1;
    world.scene().Frame(1.0f / 60.0f);
    Transform& house = *town.transform().children()[0];
    const GameObject& body = *Part(house, "Body");
    EXPECT_EQ(body.GetComponent<BoxCollider>()->size(), Vector3(8, 7.5f, 7));
    EXPECT_FLOAT_EQ(body.transform().localPosition().y, 3.75f) << "still standing on the ground";
    // Measures the mesh itself, so stretching the body by its transform's scale would not pass.
    EXPECT_NEAR(body.GetComponent<MeshFilter>()->mesh->bounds().size().y, 7.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Part(house, "Roof")->transform().localPosition().y, 7.6f);
    EXPECT_FLOAT_EQ(Part(house, "Water tank")->transform().localPosition().y, 8.4f);
    EXPECT_FLOAT_EQ(Part(house, "Door")->transform().localPosition().y, 1.1f) << "the door stays";
}

TEST(HouseDressing, ShopsOpenOnlyOnTheHousesFrontingTheirStreet) {
    TestWorld world;
    GameObject& street = world.Create("Main street");
    for (int i = 0; i < 3; ++i) {
        // The points lie at z -10, 30 and 70, so the street runs past all the houses near it. At 8
        // m wide its edges are at x -4 and 4.
        world.Create("P", &street.transform()).transform().SetPosition({0, 0, i * 40.0f - 10});
    }
    street.AddComponent<Road>().width = 8;
    GameObject& town = world.Create("Town");
    const struct {
        const char* what;
        Vector3 at;
        float yaw;  // degrees: 90 faces +x
        // A house at x -10 turned by 90 has its front at x -6.5, 2.5 m from the street's edge. The
        // rows without a shop fail by direction or by distance.
        bool shop;
    } cases[] = {
        {"west of the street, facing it", {-10, 0, 10}, 90, true},
        {"east of the street, facing it", {10, 0, 30}, -90, true},
        {"west of the street, its back to it", {-10, 0, 50}, -90, false},
        {"facing along the street", {-12, 0, 0}, 0, false},
        {"far off, facing its way", {-60, 0, 20}, 90, false},
    };
    // Houses are added in table order, and the checks below match child i of the town to row i.
    for (const auto& c : cases) BuiltHouse(world, town.transform(), c.at, c.yaw);
    HouseDressing& dressing = town.AddComponent<HouseDressing>();
    dressing.shops = "चाय|TEA";
    // A share of 1 rules out chance: a house without a shop was turned down for where it stands or
    // faces.
    dressing.shopShare = 1;
    dressing.shopStreet = "Main street";
    world.scene().Frame(1.0f / 60.0f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        Transform& house = *town.transform().children()[i];
        EXPECT_EQ(Part(house, "Shop front") != nullptr, cases[i].shop);
        EXPECT_EQ(Part(house, "Shop sign") != nullptr, cases[i].shop);
        EXPECT_EQ(Part(house, "Door")->activeSelf(), !cases[i].shop) << "a shop has no door";
        EXPECT_NE(Part(house, "Trim"), nullptr) << "a door frame or a counter and shutter";
    }
}

}  // namespace
}  // namespace sawari::test
