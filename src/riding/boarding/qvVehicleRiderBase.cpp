/*
 * Turns the rider's seat index into a pointer into the entry's own list, with none for an index
 * outside it.
 */
#include "riding/boarding/qvVehicleRiderBase.h"

#include "riding/boarding/qvVehicleAssistant.h"

namespace sawari {

VehicleEntrySeat* qvVehicleRiderBase::Seat() const {
    if (!vehicleAssistant || !vehicleEntry) return nullptr;
    if (seatIndex < 0 || seatIndex >= static_cast<int>(vehicleEntry->seatList.size())) {
        return nullptr;
    }
    return &vehicleEntry->seatList[static_cast<size_t>(seatIndex)];
}

}  // namespace sawari
