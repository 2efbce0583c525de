#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace sawari {

class Collider;

// Remembers which collider pairs with a trigger overlapped in the last step and turns the
// difference into enter / stay / exit notifications. Notifications found by a step wait in a
// snapshot and are delivered after it through weak handles, so a handler may destroy anything.
class TriggerTracker {
public:
    enum class Kind { Enter, Stay, Exit };

    void BeginStep() { current_.clear(); }
    // A pair overlapping in this step (any order, repeats allowed).
    void Touch(Collider& a, Collider& b);
    // Compares this step's pairs with the last step's and queues the notifications.
    void EndStep();
    // Delivers what EndStep queued.
    void Deliver();
    // A collider leaves the world (disabled, deactivated or destroyed): its pairs report exit
    // now, while it is still alive. From inside a notification (unless it is being destroyed)
    // the exits follow as soon as that notification has reached everyone; what was still to
    // come for the collider is dropped, and a pair whose enter was never delivered reports
    // nothing.
    void Forget(const Collider& c);

    // Sends one notification to the components of `self`'s object and of its body's object.
    static void Notify(Kind kind, Collider& self, Collider& other);

private:
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
    };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
    };
    static void Send(const Event& e);
    // Takes undelivered events naming `c` out of `events`: exits move to `exits`, the keys of
    // dropped enters go to `unheard`.
    static void DropPending(std::vector<Event>& events, size_t from, const Collider& c,
                            std::vector<Event>& exits, std::vector<uint64_t>& unheard);
    void SendExits();

    std::vector<Pair> previous_, current_;
    std::vector<Event> queued_, delivering_, exits_;
    size_t next_ = 0;  // first event of delivering_ not yet begun; 0 outside a delivery
};

}  // namespace sawari
