#pragma once
// What the motorcycle and the on-foot character's layers ask of the motorcycle rider. The rider
// is built on both, so they know it only through this.
#include "riding/common/MotorcycleRiderState.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class qvMotorcycleRiderLink : public qvRidingBehaviour {
public:
    virtual bool IsAvailable() const = 0;
    virtual bool IsOnAction() const = 0;
    virtual int RiderState() const = 0;  // a MotorcycleRiderState value
    // The machine turned over under the rider: the exit, then the end of the ride.
    virtual void ExitEntry(bool byRagdoll) = 0;
    virtual void ExitActionState(bool byRagdoll) = 0;
    // The machine's crash throws the rider off.
    virtual void ExitByForce(bool ragdolled) = 0;
};

}  // namespace sawari
