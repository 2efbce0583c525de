#pragma once
#include "platform/core/Component.h"

namespace sawari {

// The rider as the motorcycle sees it: its state and the three ways the machine can make it
// leave. The rider subsystem fills in the rest.
class qvMotorcycleRider : public Behaviour {
public:
    static constexpr int kRidingState = 3;

    virtual void ExitEntry(bool byRagdoll) = 0;
    virtual void ExitActionState(bool byRagdoll) = 0;
    virtual void ExitByForce(bool ragdolled) {
        ExitEntry(ragdolled);
        ExitActionState(ragdolled);
    }

    int riderState = 0;
};

}  // namespace sawari
