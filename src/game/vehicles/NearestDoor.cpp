/*
 * Searches the scene's available vehicles for the closest door with an empty seat, then starts
 * boarding there. The search only remembers its best candidate; the rider is changed after it
 * ends, so a failed search leaves its fields as they were.
 */
#include "game/vehicles/NearestDoor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "riding/boarding/VehicleEntryExtension.h"
#include "riding/boarding/qvVehicleAssistant.h"
#include "riding/boarding/qvVehicleRider.h"

namespace sawari {

bool BoardNearestDoor(qvVehicleRider& rider, float reach) {
    if (rider.VehicleRiderState() != VehicleRidingState::None) return false;
    const Vector3 at = rider.transform().position();
    qvVehicleAssistant* bestAssistant = nullptr;
    qvVehicleEntry* bestEntry = nullptr;
    int bestSeat = -1;
    // Distances stay squared, so a reach of 3 starts the limit at 9. Each better door lowers it,
    // and a door exactly at the limit is not taken.
    float best = reach * reach;
    for (qvVehicleAssistant* a : rider.scene().FindObjectsOfType<qvVehicleAssistant>()) {
        if (!a->IsAvailable() || !a->EnterEntryCondition()) continue;
        for (auto& entry : a->entryList) {
            if (!entry || !entry->doorModel) continue;
            VehicleEntrySeat* seat = nullptr;
            int index = -1;
            if (!VehicleEntryExtension::TryGetEmptyEntrySeat(*entry, seat, index, true)) continue;
            // The door's hinge stands for the door; its outside point, when set, is nearer the
            // player who stands there.
            Vector3 door = entry->exitCheckPoint ? entry->exitCheckPoint->position()
                                                 : entry->doorModel->position();
            // Height is ignored: only the distance across the ground counts.
            door.y = at.y;
            float d = Vec3::SqrMagnitude(door - at);
            if (d < best) {
                best = d;
                bestAssistant = a;
                bestEntry = entry.get();
                bestSeat = index;
            }
        }
    }
    if (!bestEntry) return false;
    // EnterVehicle takes no arguments, so the choice must be on the rider before the call.
    rider.vehicleAssistant = bestAssistant;
    rider.vehicleEntry = bestEntry;
    rider.seatIndex = bestSeat;
    rider.EnterVehicle();
    return rider.VehicleRiderState() != VehicleRidingState::None;
}

}  // namespace sawari
