#include "platform/physics/bullet/TriggerTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

namespace {
uint64_t KeyOf(const Collider& a, const Collider& b) {
    uint64_t x = a.link()->id, y = b.link()->id;
    return x < y ? (x << 32) | y : (y << 32) | x;
}

void NotifyObject(TriggerTracker::Kind kind, GameObject& target, Collider& other) {
    if (!target.activeInHierarchy() || target.destroying()) return;
    Ref<Collider> otherRef(other);
    // By index: a handler may add components. Disabled behaviours hear it too.
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        if (!c->awoken() || !otherRef) continue;
        switch (kind) {
            case TriggerTracker::Kind::Enter:
                if (c->HasHook(Component::kTriggerEnter)) c->OnTriggerEnter(other);
                break;
            case TriggerTracker::Kind::Stay:
                if (c->HasHook(Component::kTriggerStay)) c->OnTriggerStay(other);
                break;
            case TriggerTracker::Kind::Exit:
                if (c->HasHook(Component::kTriggerExit)) c->OnTriggerExit(other);
                break;
        }
        if (!target.activeInHierarchy() || target.destroying()) return;
    }
}
}  // namespace

void TriggerTracker::Touch(Collider& a, Collider& b) {
    if (&a == &b) return;
    bool aFirst = a.link()->id < b.link()->id;
    current_.push_back(Pair{KeyOf(a, b), aFirst ? &a : &b, aFirst ? &b : &a});
}

void TriggerTracker::EndStep() {
    auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    std::sort(current_.begin(), current_.end(), byKey);
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   current_.end());
    // Both lists are sorted by key: one merge pass finds enters, stays and exits.
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            queued_.push_back(Event{Kind::Exit, previous_[i].a, previous_[i].b});
            ++i;
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            queued_.push_back(Event{Kind::Enter, current_[j].a, current_[j].b});
            ++j;
        } else {
            queued_.push_back(Event{Kind::Stay, current_[j].a, current_[j].b});
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
}

void TriggerTracker::Deliver() {
    delivering_.swap(queued_);
    // By index: a handler that switches a collider off marks later events dead in place.
    for (next_ = 0; next_ < delivering_.size();) {
        Event e = delivering_[next_++];
        Send(e);
        SendExits();
    }
    delivering_.clear();
    next_ = 0;
}

void TriggerTracker::DropPending(std::vector<Event>& events, size_t from, const Collider& c,
                                 std::vector<Event>& exits, std::vector<uint64_t>& unheard) {
    for (size_t i = from; i < events.size(); ++i) {
        Event& e = events[i];
        if (e.a.get() != &c && e.b.get() != &c) continue;
        if (e.a && e.b) {
            if (e.kind == Kind::Exit) exits.push_back(e);
            if (e.kind == Kind::Enter) unheard.push_back(KeyOf(*e.a, *e.b));
        }
        e.a.reset();
        e.b.reset();
    }
}

void TriggerTracker::Forget(const Collider& c) {
    std::vector<Event> exits;
    std::vector<uint64_t> unheard;  // pairs whose enter nobody heard need no exit
    DropPending(queued_, 0, c, exits, unheard);
    DropPending(delivering_, next_, c, exits, unheard);
    for (size_t i = 0; i < previous_.size();) {
        const Pair p = previous_[i];
        if (p.a != &c && p.b != &c) {
            ++i;
            continue;
        }
        previous_.erase(previous_.begin() + static_cast<long>(i));
        if (std::find(unheard.begin(), unheard.end(), p.key) == unheard.end()) {
            exits.push_back(Event{Kind::Exit, p.a, p.b});
        }
    }
    // Inside a delivery the notification under way reaches everyone first, unless the
    // collider is going for good: then it is now or never.
    if (next_ == 0 || c.gameObject().destroying()) {
        for (const Event& e : exits) Send(e);
    } else {
        exits_.insert(exits_.end(), exits.begin(), exits.end());
    }
}

void TriggerTracker::SendExits() {
    // By index: handlers may switch more colliders off and add to the list.
    for (size_t i = 0; i < exits_.size(); ++i) {
        Event e = exits_[i];
        Send(e);
    }
    exits_.clear();
}

void TriggerTracker::Send(const Event& e) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) return;
    Notify(e.kind, *a, *b);
    if (e.a && e.b) Notify(e.kind, *e.b.get(), *e.a.get());
}

void TriggerTracker::Notify(Kind kind, Collider& self, Collider& other) {
    Ref<Collider> selfRef(self);
    GameObject& own = self.gameObject();
    NotifyObject(kind, own, other);
    if (!selfRef) return;
    // A collider just switched off is out of the world but still belongs to its body's object.
    Rigidbody* body = self.attachedRigidbody();
    if (body && &body->gameObject() != &own) NotifyObject(kind, body->gameObject(), other);
}

}  // namespace sawari
