/*
 * Offers a character the door and seat that this trigger names. StartRoutine resolves the two
 * names once, and until that succeeds the trigger callbacks return at once. Entering remembers one
 * character in riderObject and vehicleRider, staying hands over or withdraws the vehicle as the
 * character turns, and leaving forgets it.
 */
#include "riding/boarding/qvVehicleEntryTrigger.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "riding/boarding/qvVehicleAssistant.h"
#include "riding/boarding/qvVehicleRiderBase.h"

namespace sawari {

void qvVehicleEntryTrigger::Start() {
    StartCoroutine(StartRoutine());
}

Routine qvVehicleEntryTrigger::StartRoutine() {
    co_await WaitForEndOfFrame{};
    vehicleAssistant = GetComponentInParent<qvVehicleAssistant>();
    if (!vehicleAssistant || entryName.empty() || seatName.empty()) co_return;
    SetIsAvailable(VehicleEntryExtension::GetEntry(vehicleAssistant->entryList, entryName, seatName,
                                                   vehicleEntry, seatIndex));
}

float qvVehicleEntryTrigger::GetAngle(const GameObject& target) {
    // Only the heading counts, so height is dropped. For a character at the origin facing +z and a
    // trigger at (1, 3, 1), d becomes (1, 0, 1) and the angle is 45 degrees.
    Vector3 d = transform().position() - target.transform().position();
    d.y = 0;
    Vector3 f = target.transform().forward();
    float lengths = std::sqrt(Vec3::SqrMagnitude(d) * Vec3::SqrMagnitude(f));
    // With the trigger straight above or below, there is no direction to measure and the division
    // would be by zero.
    if (lengths < 1e-15f) {
        angle = 0;
    } else {
        angle = std::acos(Mathf::Clamp(Vec3::Dot(d, f) / lengths, -1.0f, 1.0f)) * 57.29578f;
    }
    return angle;
}

bool qvVehicleEntryTrigger::Counts(const GameObject& root) const {
    // The mask holds one bit per layer: the default 1 << 8 accepts layer 8 alone.
    return (triggerLayerMask & (1 << root.layer())) != 0 && root.CompareTag(triggerTag);
}

void qvVehicleEntryTrigger::HandOver() {
    // A rider already getting in, seated or getting out keeps the seat it is using.
    if (!vehicleRider || !vehicleRider->IsRidingStateNone()) return;
    vehicleRider->vehicleAssistant = vehicleAssistant;
    vehicleRider->vehicleEntry = vehicleEntry;
    vehicleRider->seatIndex = seatIndex;
}

void qvVehicleEntryTrigger::OnTriggerEnter(Collider& other) {
    if (!IsAvailable()) return;
    GameObject& root = other.transform().root().gameObject();
    // One character at a time: a second one is ignored until the first has left.
    if (riderObject || !Counts(root)) return;
    vehicleRider = root.GetComponent<qvVehicleRiderBase>();
    if (!vehicleRider) return;
    riderObject = &root;
    if (GetAngle(root) <= triggerAngle) HandOver();
}

void qvVehicleEntryTrigger::OnTriggerStay(Collider&) {
    if (!IsAvailable() || !riderObject || !vehicleRider) return;
    if (GetAngle(*riderObject) <= triggerAngle) {
        HandOver();
    } else if (vehicleRider->IsRidingStateNone()) {
        // Clearing the vehicle alone withdraws the offer, since FindEntry needs vehicle, entry and
        // seat index together.
        vehicleRider->vehicleAssistant.reset();
    }
}

void qvVehicleEntryTrigger::OnTriggerExit(Collider& other) {
    if (!IsAvailable() || !riderObject || !vehicleRider) return;
    GameObject& root = other.transform().root().gameObject();
    if (!Counts(root) || root.GetComponent<qvVehicleRiderBase>() != vehicleRider.get()) return;
    vehicleRider.reset();
    riderObject.reset();
}

}  // namespace sawari
