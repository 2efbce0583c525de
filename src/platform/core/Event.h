/*
 * Keeps an ordered list of callbacks, each a type-erased member function or a shared
 * std::function, and calls them in turn. Removal only marks an entry; Compact erases marked ones
 * once no Invoke is on the stack, so indexes hold while callbacks add, remove or raise again.
 * Owners derived from Object are checked through a shared liveness cell; other owners must be
 * removed before they die.
 */
#pragma once
// Listener lists raised synchronously in the order added. A listener is (owner, member), so
// removing and then adding leaves exactly one subscription; one whose owner was destroyed is
// skipped and dropped.
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace sawari {

template <class... Args>
class Event {
public:
    template <class C>
    void AddListener(C* owner, void (C::*member)(Args...)) {
        Listener l = Make(owner, member);
        listeners_.push_back(std::move(l));
    }
    template <class C>
    void RemoveListener(C* owner, void (C::*member)(Args...)) {
        Listener probe = Make(owner, member);
        // No early exit: a listener added twice loses both entries.
        for (auto& l : listeners_) {
            if (!l.removed && l.owner == probe.owner && l.call == probe.call &&
                std::memcmp(l.member, probe.member, sizeof(l.member)) == 0) {
                l.removed = true;
                needsCompact_ = true;
            }
        }
        // Inside a raise the erase is left to the outermost Invoke, whose loop still counts by
        // index.
        if (depth_ == 0) Compact();
    }
    // An anonymous listener: removed only by RemoveAllListeners.
    void AddListener(std::function<void(Args...)> f) {
        Listener l;
        l.function = std::make_shared<std::function<void(Args...)>>(std::move(f));
        listeners_.push_back(std::move(l));
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.removed = true;
        needsCompact_ = true;
        if (depth_ == 0) Compact();
    }
    // Listeners added while raising wait for the next raise.
    void Invoke(Args... args) {
        ++depth_;
        // Fixed before the loop: with 3 listeners, one added by the first lands at index 3 and is
        // not reached this time.
        size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            Listener& l = listeners_[i];
            if (l.removed) continue;
            if (l.alive && !*l.alive) {
                l.removed = true;
                needsCompact_ = true;
                continue;
            }
            if (l.function) {
                auto f = l.function;  // the list may grow while it runs
                (*f)(args...);
            } else {
                auto call = l.call;
                void* owner = l.owner;
                char member[sizeof(l.member)];
                std::memcpy(member, l.member, sizeof(member));
                call(owner, member, args...);
            }
        }
        // A nested raise brings the depth back to 1, not 0, so it never shifts entries under the
        // outer loop.
        if (--depth_ == 0 && needsCompact_) Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_) n += (!l.removed && (!l.alive || *l.alive)) ? 1 : 0;
        return n;
    }

private:
    struct Dummy {
        void f();
    };
    struct Listener {
        void* owner = nullptr;
        std::shared_ptr<Object*> alive;
        void (*call)(void*, const char*, Args...) = nullptr;
        // Raw bytes of a pointer to member. The zero fill keeps bytes past a smaller pointer
        // equal, which the memcmp in RemoveListener relies on.
        alignas(void (Dummy::*)()) char member[sizeof(void(Dummy::*)())] = {};
        std::shared_ptr<std::function<void(Args...)>> function;
        bool removed = false;
    };
    template <class C>
    static Listener Make(C* owner, void (C::*member)(Args...)) {
        // The size of a member pointer can depend on the class; a larger one stops the build
        // instead of overrunning the buffer.
        static_assert(sizeof(member) <= sizeof(Listener::member));
        Listener l;
        l.owner = owner;
        if constexpr (std::is_base_of_v<Object, C>) {
            if (owner) l.alive = owner->LivenessCell();
        }
        std::memcpy(l.member, &member, sizeof(member));
        // Captures nothing, so it converts to a plain function pointer; C is fixed by the
        // instantiation, which lets the void* be cast back to the right type.
        l.call = [](void* o, const char* m, Args... a) {
            void (C::*fn)(Args...);
            std::memcpy(&fn, m, sizeof(fn));
            (static_cast<C*>(o)->*fn)(a...);
        };
        return l;
    }
    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
        needsCompact_ = false;
    }
    std::vector<Listener> listeners_;
    int depth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace sawari
