/*
 * Checks a top-down follow rig, the equip area with its inventory and control, and the melee input
 * of a riding character, each in a TestWorld of its own. Input and object changes are made first,
 * then frames are stepped, then the results are read, because the components under test do much of
 * their work in the frame. The two fixtures build their objects in SetUp and step one frame, so
 * whatever a test adds later reaches components that are already running.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/packages/character/Inventory.h"
#include "platform/packages/character/MeleeManager.h"
#include "riding/character/qvEquipAreaControl.h"
#include "riding/character/qvMeleeCombatInput.h"
#include "riding/character/qvSimpleFollowTopDown.h"
#include "riding/character/qvThirdPersonController.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// One rig goes through all the rows, so each row starts from the height the row before it left.
// From 10, an axis of -1 adds 100 and gives 110; -5 would ask for 610 and is held at 300; 0.5 then
// takes off 50 and gives 250. Changing the order of the rows changes the expected heights.
TEST(SimpleFollowTopDown, HangsAboveTheTargetWithinItsHeights) {
    test::TestWorld world;
    GameObject& target = world.Create("Target");
    target.transform().SetPosition({3, 1, -2});
    auto& rig = world.Spawn<qvSimpleFollowTopDown>("Rig");
    rig.target = &target.transform();
    struct Row {
        float axis;  // wheel this frame; forward (positive) comes down
        float height;
    } rows[] = {
        {0, 10},    // the first frame lifts the rig to the lowest height
        {1, 10},    // further down is refused
        {-1, 110},  // 100 m per unit
        {-5, 300},  // the highest height
        {0.5f, 250},
    };
    for (const Row& r : rows) {
        world.input().SetAxis("Mouse ScrollWheel", r.axis);
        world.Step();
        EXPECT_FLOAT_EQ(rig.height.current, r.height) << "axis " << r.axis;
        EXPECT_EQ(rig.transform().position(), Vector3(3, 1 + r.height, -2));
    }
    // It follows without turning.
    Quaternion turned = Quat::Euler(90, 0, 0);
    rig.transform().SetRotation(turned);
    // An axis keeps its value until it is set again. With the last row's 0.5 still in place the
    // rig would come down further during the next step, and the expected height of 250 would be
    // wrong.
    world.input().SetAxis("Mouse ScrollWheel", 0);
    target.transform().SetPosition({-4, 0, 7});
    world.Step();
    EXPECT_EQ(rig.transform().position(), Vector3(-4, 250, 7));
    EXPECT_NEAR(Quat::Angle(rig.transform().rotation(), turned), 0, 1e-3f);
    // Without a target it stays where it is.
    world.scene().Destroy(target);
    // The test leaves rig.target as it was, so the rig itself has to notice that its target is
    // gone.
    world.Step(2);
    EXPECT_EQ(rig.transform().position(), Vector3(-4, 250, 7));
}

// Stands in for the plain control and keeps the values it is told, in order. OnOpen does not call
// the base, so only the recording happens.
class OpenLog : public qvEquipAreaControl {
public:
    std::vector<bool> opened;
    void OnOpen(bool value) override { opened.push_back(value); }
};

// An inventory with a three-slot hand area under it.
struct Hands : ::testing::Test {
    test::TestWorld world;
    // These pointers own nothing; the objects and components belong to the world. After a test
    // destroys the control, its pointer must not be used again.
    Inventory* inventory = nullptr;
    EquipArea* area = nullptr;
    OpenLog* control = nullptr;
    void SetUp() override {
        GameObject& root = world.Create("Player");
        inventory = &root.AddComponent<Inventory>();
        GameObject& hands = world.Create("Hands", &root.transform());
        area = &hands.AddComponent<EquipArea>();
        for (int i = 0; i < 3; ++i) area->AddSlot();
        control = &hands.AddComponent<OpenLog>();
        // The area is assigned before the first frame, so the control already has it when it
        // starts running.
        control->area = area;
        world.Step();
    }
    // There is no range check: i must be 0 to 2, and a negative i would become a huge index
    // through the cast.
    EquipSlot& Slot(int i) { return *area->equipSlots[static_cast<size_t>(i)]; }
};

// Sameness goes by item id, not by object. Both swords have id 1, so putting the second into slot
// 2 empties slot 0, while the pistol with id 2 stays in slot 1.
TEST_F(Hands, PickingAnItemTakesTheSameItemOutOfTheOtherSlots) {
    Item& sword = inventory->AddItem(1, "Sword", ItemType::MeleeWeapon);
    Item& pistol = inventory->AddItem(2, "Pistol", ItemType::Shooter);
    Item& secondSword = inventory->AddItem(1, "Sword", ItemType::MeleeWeapon);
    ASSERT_TRUE(area->AddItemToSlot(Slot(0), sword));
    ASSERT_TRUE(area->AddItemToSlot(Slot(1), pistol));
    ASSERT_TRUE(area->AddItemToSlot(Slot(2), secondSword));  // same id, another item
    EXPECT_FALSE(Slot(0).HasItem());
    EXPECT_EQ(Slot(1).item(), &pistol);
    EXPECT_EQ(Slot(2).item(), &secondSword);
    // The very same item moved to another slot leaves only one copy.
    ASSERT_TRUE(area->AddItemToSlot(Slot(0), pistol));
    EXPECT_EQ(Slot(0).item(), &pistol);
    EXPECT_FALSE(Slot(1).HasItem());
    EXPECT_EQ(Slot(2).item(), &secondSword);
}

TEST_F(Hands, TheControlHearsTheInventoryOpenAndClose) {
    inventory->SetOpen(true);
    inventory->SetOpen(true);  // no change, no event
    inventory->SetOpen(false);
    // Comparing the whole list also catches a repeated event: three calls must leave exactly two
    // entries.
    EXPECT_EQ(control->opened, (std::vector<bool>{true, false}));
}

// Shows that the one-slot rule is the control's work. Without the control the area still accepts
// the item, and the same sword sits in slots 0 and 1.
TEST_F(Hands, AnAreaWhoseControlIsGoneStillTakesItems) {
    Item& sword = inventory->AddItem(1, "Sword", ItemType::MeleeWeapon);
    ASSERT_TRUE(area->AddItemToSlot(Slot(0), sword));
    world.scene().Destroy(*control);
    world.Step();
    ASSERT_TRUE(area->AddItemToSlot(Slot(1), sword));
    EXPECT_TRUE(Slot(0).HasItem());  // nobody enforces one slot any more
}

TEST_F(Hands, EquippingAWeaponItemPutsItInTheManagersHand) {
    auto& melee = inventory->gameObject().AddComponent<MeleeManager>();
    GameObject& blade = world.Create("Blade", &inventory->transform());
    auto& weapon = blade.AddComponent<MeleeWeapon>();
    // The blade starts inactive, so finding it active later proves that equipping switched it on.
    blade.SetActive(false);
    Item& sword = inventory->AddItem(1, "Sword", ItemType::MeleeWeapon);
    sword.equipObject = &blade;
    world.Step();
    // Slot 1 is made the current one before it is filled, so adding the sword equips it at once.
    area->SetEquipSlot(1);
    ASSERT_TRUE(area->AddItemToSlot(Slot(1), sword));
    EXPECT_EQ(melee.rightWeapon.get(), &weapon);
    EXPECT_TRUE(blade.activeSelf());
    area->NextEquipSlot();  // to an empty slot: the sword comes off
    EXPECT_EQ(melee.rightWeapon.get(), nullptr);
    EXPECT_FALSE(blade.activeSelf());
    // The sword is still in slot 1 here, only no longer equipped; destroying it must empty the
    // slot as well as the inventory.
    inventory->DestroyItem(sword);
    EXPECT_EQ(inventory->itemCount(), 0u);
    EXPECT_FALSE(Slot(1).HasItem());
}

// A riding character with the melee input and an animator that takes strikes.
struct Fighter : ::testing::Test {
    test::TestWorld world;
    GameObject* player = nullptr;
    qvThirdPersonController* cc = nullptr;
    qvMeleeCombatInput* in = nullptr;
    Animator* animator = nullptr;
    void SetUp() override {
        player = &world.Create("Player");
        animator = &player->AddComponent<Animator>();
        // The controller has one state and no transitions, so nothing uses up a trigger once a
        // strike has set it. The tests can therefore read it with GetBool some frames later.
        AnimatorController c;
        c.AddLayer("Base Layer").AddState("Idle", 1, true);
        c.AddTrigger("WeakAttack");
        c.AddTrigger("StrongAttack");
        c.AddBool("IsBlocking");
        animator->SetController(c);
        cc = &player->AddComponent<qvThirdPersonController>();
        in = &player->AddComponent<qvMeleeCombatInput>();
        in->unarmedAttacks = true;
        world.Step();
    }
    // Steps twice, so an effect that arrives one frame after the press is also in place before the
    // caller checks.
    void Tap(const char* key) {
        world.input().TapKey(key);
        world.Step();
        world.Step();
    }
};

TEST_F(Fighter, AMeleeManagerAddedAfterStartIsFound) {
    Tap("Mouse0");
    EXPECT_FALSE(animator->GetBool("WeakAttack"));  // no manager: no strikes
    auto& manager = player->AddComponent<MeleeManager>();
    Tap("F");
    EXPECT_TRUE(animator->GetBool("StrongAttack"));
    EXPECT_EQ(in->meleeManager.get(), &manager);
}

TEST_F(Fighter, TheDeadNeitherWalkNorStrikeAndTheLimpOnlyStrike) {
    player->AddComponent<MeleeManager>();
    world.Step();
    // Held for the rest of the test, so a zero in cc->input.z means that the movement was refused,
    // not that none was asked for.
    world.input().SetAxis("Vertical", 1);
    cc->ragdolled = true;
    Tap("Mouse0");
    EXPECT_TRUE(animator->GetBool("WeakAttack"));
    EXPECT_FLOAT_EQ(cc->input.z, 0);  // limp: no movement
    // Nothing else clears the trigger; left set, it would make the check on the dead character
    // read the earlier strike.
    animator->ResetTrigger("WeakAttack");
    // Ends the limp state first, so that death alone can explain the refusals below.
    cc->ragdolled = false;
    cc->SetCurrentHealth(0);
    ASSERT_TRUE(cc->isDead());
    Tap("Mouse0");
    EXPECT_FALSE(animator->GetBool("WeakAttack"));
    EXPECT_FLOAT_EQ(cc->input.z, 0);
}

}  // namespace
}  // namespace sawari
