/*
 * Answers questions about the seats of a vehicle's entry list and poses its doors. The searches
 * walk entries in list order and seats in seat order, so the first match wins, and null entries
 * are passed over. The yes-or-no questions share one walk that stops at the first seat failing a
 * test. Nothing here changes a seat; returned entry and seat pointers lead into the caller's list
 * and last only as long as it keeps those elements.
 */
#include "riding/boarding/VehicleEntryExtension.h"

#include "platform/core/Transform.h"
#include "riding/boarding/qvVehicleRiderBase.h"

namespace sawari {

namespace {

// True when f holds for every seat, stopping at the first that fails. A list without seats gives
// true, which the callers below inherit.
template <class F>
bool EverySeat(const EntryList& list, F&& f) {
    for (const auto& entry : list) {
        if (!entry) continue;
        for (const VehicleEntrySeat& seat : entry->seatList) {
            if (!f(seat)) return false;
        }
    }
    return true;
}

// Looks only at entries whose canDrive equals driving, so one call covers either the driving
// entries or the others. The outputs are written only on success; the caller resets them after a
// miss.
bool FirstEmpty(const EntryList& list, bool driving, int& entryIndex, VehicleEntrySeat*& entrySeat,
                int& seatIndex) {
    for (size_t e = 0; e < list.size(); ++e) {
        qvVehicleEntry* entry = list[e].get();
        if (!entry || entry->canDrive != driving) continue;
        for (size_t s = 0; s < entry->seatList.size(); ++s) {
            if (entry->seatList[s].seatState != VehicleSeatState::None) continue;
            entryIndex = static_cast<int>(e);
            entrySeat = &entry->seatList[s];
            seatIndex = static_cast<int>(s);
            return true;
        }
    }
    return false;
}

}  // namespace

// Both outputs are reset first, so a miss leaves -1 in seatIndex. An empty name ends the search
// before the entry is looked up, and vehicleEntry then stays null.
bool VehicleEntryExtension::GetEntry(const EntryList& list, std::string_view entryName,
                                     std::string_view seatName, qvVehicleEntry*& vehicleEntry,
                                     int& seatIndex) {
    vehicleEntry = nullptr;
    seatIndex = -1;
    if (list.empty() || entryName.empty() || seatName.empty()) return false;
    for (const auto& entry : list) {
        if (entry && entry->entryName == entryName) {
            vehicleEntry = entry.get();
            break;
        }
    }
    if (!vehicleEntry) return false;
    for (size_t s = 0; s < vehicleEntry->seatList.size(); ++s) {
        if (vehicleEntry->seatList[s].seatName == seatName) {
            seatIndex = static_cast<int>(s);
            break;
        }
    }
    return seatIndex >= 0;
}

// Matches the rider by address, whatever the seat's state, so a rider still getting in or out is
// found too.
qvVehicleEntry* VehicleEntryExtension::GetRiderEntry(const EntryList& list,
                                                     const qvVehicleRiderBase* rider) {
    if (!rider) return nullptr;
    for (const auto& entry : list) {
        if (!entry) continue;
        for (const VehicleEntrySeat& seat : entry->seatList) {
            if (seat.rider.get() == rider) return entry.get();
        }
    }
    return nullptr;
}

bool VehicleEntryExtension::TryGetEmptyEntrySeat(const EntryList& list, int& entryIndex,
                                                 VehicleEntrySeat*& entrySeat, int& seatIndex,
                                                 bool includeDriverSeat) {
    // Two passes make driving entries win over list order: with a free passenger seat in entry 0
    // and a free driver seat in entry 1, the result is entry 1 when includeDriverSeat is set and
    // entry 0 otherwise.
    if (includeDriverSeat && FirstEmpty(list, true, entryIndex, entrySeat, seatIndex)) return true;
    if (FirstEmpty(list, false, entryIndex, entrySeat, seatIndex)) return true;
    entryIndex = -1;
    entrySeat = nullptr;
    seatIndex = -1;
    return false;
}

bool VehicleEntryExtension::TryGetEmptyEntrySeat(qvVehicleEntry& entry,
                                                 VehicleEntrySeat*& entrySeat, int& seatIndex,
                                                 bool /*includeDriverSeat*/) {
    for (size_t s = 0; s < entry.seatList.size(); ++s) {
        if (entry.seatList[s].seatState == VehicleSeatState::None) {
            entrySeat = &entry.seatList[s];
            seatIndex = static_cast<int>(s);
            return true;
        }
    }
    entrySeat = nullptr;
    seatIndex = -1;
    return false;
}

// The first rider held by a seat of a driving entry. The seat state is not asked, so someone still
// climbing in already counts.
qvVehicleRiderBase* VehicleEntryExtension::GetDriver(const EntryList& list) {
    for (const auto& entry : list) {
        if (!entry || !entry->canDrive) continue;
        for (const VehicleEntrySeat& seat : entry->seatList) {
            if (seat.rider) return seat.rider.get();
        }
    }
    return nullptr;
}

// "Some seat is Occupied" is asked as "not every seat is something else"; without seats the answer
// is false.
bool VehicleEntryExtension::AnyRiderOnBoard(const EntryList& list) {
    return !EverySeat(
        list, [](const VehicleEntrySeat& s) { return s.seatState != VehicleSeatState::Occupied; });
}

bool VehicleEntryExtension::HasAllSeatOccupied(const EntryList& list) {
    return EverySeat(
        list, [](const VehicleEntrySeat& s) { return s.seatState == VehicleSeatState::Occupied; });
}

// True when no seat is in transition. Empty seats do not count against it: Occupied, None gives
// true, while Occupied, Enter gives false.
bool VehicleEntryExtension::IsAllRidersOnBoard(const EntryList& list) {
    return EverySeat(list, [](const VehicleEntrySeat& s) {
        return s.seatState != VehicleSeatState::Reserved &&
               s.seatState != VehicleSeatState::Enter && s.seatState != VehicleSeatState::Exit;
    });
}

bool VehicleEntryExtension::IsAllSeatsEmpty(const EntryList& list) {
    return EverySeat(
        list, [](const VehicleEntrySeat& s) { return s.seatState == VehicleSeatState::None; });
}

// value comes from a door curve: degrees for a hinge, a factor on doorAxis for a sliding door. The
// hinge turn is applied to the stored resting rotation, not the current one, so calling this each
// frame does not add up.
void VehicleEntryExtension::PoseDoor(Transform& door, const qvVehicleEntry& entry, float value) {
    switch (entry.doorOperationType) {
        case DoorOperation::Hinge:
            door.SetLocalRotation(entry.originDoorRotation *
                                  Quat::AngleAxis(value, entry.doorAxis));
            break;
        case DoorOperation::Sliding:
            door.SetLocalPosition(entry.doorAxis * value);
            break;
        case DoorOperation::None:
            break;
    }
}

// doorTimer is the time in seconds on the opening curve; closing reads its own curve from 0 again.
void VehicleEntryExtension::OpenDoor(Transform& door, const qvVehicleEntry& entry,
                                     float doorTimer) {
    PoseDoor(door, entry, entry.doorOpenCurve.Evaluate(doorTimer));
}

void VehicleEntryExtension::CloseDoor(Transform& door, const qvVehicleEntry& entry,
                                      float doorTimer) {
    PoseDoor(door, entry, entry.doorCloseCurve.Evaluate(doorTimer));
}

}  // namespace sawari
