#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace sawari {

// Base of everything a scene holds. Its liveness cell lets weak references see destruction.
class Object {
public:
    Object() : alive_(std::make_shared<Object*>(this)), instanceId_(NextInstanceId()) {}
    virtual ~Object() { *alive_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& LivenessCell() const { return alive_; }
    // Unique for the run: never handed out again, unlike the object's address.
    uint64_t instanceId() const { return instanceId_; }

protected:
    // Weak references read as none from here on, even before the memory goes.
    void MarkDead() { *alive_ = nullptr; }

private:
    static uint64_t NextInstanceId() {
        static uint64_t next = 1;  // main thread only
        return next++;
    }
    std::shared_ptr<Object*> alive_;
    uint64_t instanceId_;
};

// A weak reference to a scene object or component: reads as none once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : cell_(p ? p->LivenessCell() : nullptr), ptr_(p) {}
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (cell_ && *cell_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        cell_.reset();
        ptr_ = nullptr;
    }

private:
    std::shared_ptr<Object*> cell_;
    T* ptr_ = nullptr;
};

}  // namespace sawari
