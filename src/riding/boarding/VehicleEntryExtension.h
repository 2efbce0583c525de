#pragma once
// Searches and door poses over a vehicle's entry list.
#include <memory>
#include <string_view>
#include <vector>

#include "riding/boarding/qvVehicleEntry.h"

namespace sawari {

class Transform;
class qvVehicleRiderBase;

using EntryList = std::vector<std::unique_ptr<qvVehicleEntry>>;

class VehicleEntryExtension {
public:
    // The entry named entryName and the index of its seat named seatName. The entry is
    // returned even when the seat is not found; the result is whether the seat was.
    static bool GetEntry(const EntryList& list, std::string_view entryName,
                         std::string_view seatName, qvVehicleEntry*& vehicleEntry, int& seatIndex);
    static qvVehicleEntry* GetRiderEntry(const EntryList& list, const qvVehicleRiderBase* rider);
    // Driving entries first when includeDriverSeat, then the others; only seats in None.
    static bool TryGetEmptyEntrySeat(const EntryList& list, int& entryIndex,
                                     VehicleEntrySeat*& entrySeat, int& seatIndex,
                                     bool includeDriverSeat);
    static bool TryGetEmptyEntrySeat(qvVehicleEntry& entry, VehicleEntrySeat*& entrySeat,
                                     int& seatIndex, bool includeDriverSeat);
    static qvVehicleRiderBase* GetDriver(const EntryList& list);
    static bool AnyRiderOnBoard(const EntryList& list);
    static bool HasAllSeatOccupied(const EntryList& list);
    static bool IsAllRidersOnBoard(const EntryList& list);
    static bool IsAllSeatsEmpty(const EntryList& list);
    static void OpenDoor(Transform& door, const qvVehicleEntry& entry, float doorTimer);
    static void CloseDoor(Transform& door, const qvVehicleEntry& entry, float doorTimer);
    static void Clear(qvVehicleEntry& entry) { entry.doorTimer = 0; }

private:
    static void PoseDoor(Transform& door, const qvVehicleEntry& entry, float value);
};

}  // namespace sawari
