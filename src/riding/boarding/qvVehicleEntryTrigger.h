#pragma once
// The volume at a door: a character of the right layer and tag that faces it is offered this
// door and seat. The trigger's collider should be tagged "CarDoor" for the mission's scripts.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

namespace sawari {

class Collider;
class GameObject;
class qvVehicleAssistant;
class qvVehicleEntry;
class qvVehicleRiderBase;

class qvVehicleEntryTrigger : public Behaviour {
public:
    std::string entryName;
    std::string seatName;
    float triggerAngle = 90;  // degrees between the character's facing and the trigger
    int32_t triggerLayerMask = 1 << 8;
    std::string triggerTag = "Player";
    bool debugMode = false;

    Ref<GameObject> riderObject;
    Ref<qvVehicleRiderBase> vehicleRider;
    int seatIndex = 0;
    float angle = 0;
    Ref<qvVehicleAssistant> vehicleAssistant;
    qvVehicleEntry* vehicleEntry = nullptr;

    virtual bool IsAvailable() const { return isAvailable_; }
    virtual void SetIsAvailable(bool available) { isAvailable_ = available; }

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual float GetAngle(const GameObject& target);

protected:
    virtual Routine StartRoutine();
    bool Counts(const GameObject& root) const;
    void HandOver();

private:
    bool isAvailable_ = false;
};

}  // namespace sawari
