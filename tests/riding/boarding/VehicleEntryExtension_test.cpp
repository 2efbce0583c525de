/*
 * Checks the searches and questions that run over a vehicle's list of entries, with no world or
 * car involved. Entries() builds the list by hand, and the tests then set seat states directly and
 * look at both the answer and the values written to the out parameters. Those values matter on
 * failure too, since callers may read them.
 */
#include "riding/boarding/VehicleEntryExtension.h"

#include <gtest/gtest.h>

namespace sawari {
namespace {

// Each entry gets two seats, "Front" at index 0 and "Back" at index 1.
EntryList Entries(std::initializer_list<std::pair<const char*, bool>> entries) {
    EntryList list;
    for (auto [name, canDrive] : entries) {
        auto e = std::make_unique<qvVehicleEntry>();
        e->entryName = name;
        e->canDrive = canDrive;
        e->seatList.emplace_back("Front");
        e->seatList.emplace_back("Back");
        list.push_back(std::move(e));
    }
    return list;
}

// "All seats" questions are true of an empty list, so full and empty hold together; only the "any"
// question is false.
TEST(VehicleEntryExtension, AVehicleWithoutEntriesIsFullEmptyAndAllAboardAtOnce) {
    EntryList none;
    EXPECT_TRUE(VehicleEntryExtension::HasAllSeatOccupied(none));
    EXPECT_TRUE(VehicleEntryExtension::IsAllSeatsEmpty(none));
    EXPECT_TRUE(VehicleEntryExtension::IsAllRidersOnBoard(none));
    EXPECT_FALSE(VehicleEntryExtension::AnyRiderOnBoard(none));
}

TEST(VehicleEntryExtension, AnUnknownSeatFailsButStillNamesTheEntry) {
    EntryList list = Entries({{"Left", true}, {"Right", false}});
    qvVehicleEntry* entry = nullptr;
    // Starts at a number that is no valid seat here, so the -1 below proves that the failed search
    // wrote to it.
    int seat = 7;
    EXPECT_FALSE(VehicleEntryExtension::GetEntry(list, "Right", "Roof", entry, seat));
    EXPECT_EQ(entry, list[1].get());
    EXPECT_EQ(seat, -1);
    EXPECT_TRUE(VehicleEntryExtension::GetEntry(list, "Right", "Back", entry, seat));
    EXPECT_EQ(seat, 1);
    EXPECT_FALSE(VehicleEntryExtension::GetEntry(list, "Middle", "Back", entry, seat));
    // An unknown entry name clears the pointer that the previous successful call had set.
    EXPECT_EQ(entry, nullptr);
    EXPECT_FALSE(VehicleEntryExtension::GetEntry(list, "", "Back", entry, seat));
}

TEST(VehicleEntryExtension, TheDriversSeatIsOfferedFirstOnlyWhenAskedFor) {
    // The driving entry comes second in the list.
    EntryList list = Entries({{"Passenger", false}, {"Driver", true}});
    int entryIndex = -1, seatIndex = -1;
    VehicleEntrySeat* seat = nullptr;
    ASSERT_TRUE(
        VehicleEntryExtension::TryGetEmptyEntrySeat(list, entryIndex, seat, seatIndex, true));
    EXPECT_EQ(entryIndex, 1);
    EXPECT_EQ(seatIndex, 0);
    ASSERT_TRUE(
        VehicleEntryExtension::TryGetEmptyEntrySeat(list, entryIndex, seat, seatIndex, false));
    EXPECT_EQ(entryIndex, 0);
    // Only seats in None are offered: Enter, Reserved, Occupied and Exit are all taken.
    const VehicleSeatState taken[] = {VehicleSeatState::Enter, VehicleSeatState::Reserved,
                                      VehicleSeatState::Occupied, VehicleSeatState::Exit};
    list[0]->seatList[0].seatState = taken[0];
    list[0]->seatList[1].seatState = taken[1];
    list[1]->seatList[0].seatState = taken[2];
    list[1]->seatList[1].seatState = taken[3];
    EXPECT_FALSE(
        VehicleEntryExtension::TryGetEmptyEntrySeat(list, entryIndex, seat, seatIndex, true));
    // A failed search overwrites the earlier find, index 0 and its seat, so no stale seat is left
    // to use.
    EXPECT_EQ(entryIndex, -1);
    EXPECT_EQ(seat, nullptr);
    EXPECT_FALSE(VehicleEntryExtension::IsAllRidersOnBoard(list));
    list[1]->seatList[0].seatState = VehicleSeatState::None;
    EXPECT_TRUE(
        VehicleEntryExtension::TryGetEmptyEntrySeat(list, entryIndex, seat, seatIndex, true));
    // Comparing addresses shows that the caller gets the seat in the list itself and not a copy.
    EXPECT_EQ(seat, &list[1]->seatList[0]);
}

}  // namespace
}  // namespace sawari
