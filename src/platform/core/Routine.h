#pragma once
// Routines: C++20 coroutines run by the scene, waiting in scaled seconds, for the next frame,
// the end of the frame, the next physics step, a condition, or another routine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace sawari {

class Component;
class RoutineScheduler;

enum class WaitKind : uint8_t {
    Start,        // not yet run
    Seconds,      // scaled time
    RealSeconds,  // unscaled time
    NextFrame,
    EndOfFrame,
    FixedStep,
    Condition,
    Child,  // another routine to its end
};

// Coroutine frames come from free lists by size, so a routine started again and again (a
// blink, a burst, a chain of effects) allocates nothing once its size has been seen.
// Main thread only, like every routine.
namespace RoutineFrames {
void* Allocate(std::size_t bytes);
void Free(void* frame, std::size_t bytes) noexcept;
}  // namespace RoutineFrames

class Routine {
public:
    struct promise_type {
        static void* operator new(std::size_t bytes) { return RoutineFrames::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            RoutineFrames::Free(frame, bytes);
        }

        WaitKind wait = WaitKind::Start;
        double until = 0;
        uint64_t suspendFrame = 0;
        uint64_t suspendPass = 0;
        bool conditionWanted = true;  // WaitUntil: true; WaitWhile: false
        std::function<bool()> condition;
        RoutineScheduler* scheduler = nullptr;
        uint64_t id = 0;
        // The component whose member this routine is, when it is one: its body reads that
        // component, so the routine must end with it, whoever started it.
        const Component* body = nullptr;

        promise_type() = default;
        template <class Self, class... A>
        explicit promise_type(Self& self, A&...) {
            using Plain = std::remove_reference_t<Self>;
            if constexpr (std::is_convertible_v<Plain*, const Component*>) body = &self;
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a nested routine of the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

// What StartCoroutine returns; empty when nothing was started or it ran to its end at once.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool wanted = true;
    bool await_ready() const { return condition && condition() == wanted; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil{std::move(condition), false};
}

// Runs the routines of one scene. Owned by the scene.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    // Stops the routines whose body is a member of `body` (see promise_type::body).
    void StopBodiesOf(const Component* body);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;
    // Ends every routine at once (scene teardown).
    void Clear();

    // Frame phases resume what waits for them.
    void ResumeFixedStep();
    void ResumeFrame();  // next frame, seconds, conditions
    void ResumeEndOfFrame();

    // Clock as seen by waits; set by the scene.
    double time = 0;
    double unscaledTime = 0;
    uint64_t frame = 0;
    uint64_t pass = 0;

private:
    friend struct Routine::ChildAwaiter;
    struct Entry {
        Routine::Handle handle;
        const Component* owner = nullptr;
        uint64_t id = 0;
        uint64_t parent = 0;
        bool dead = false;
        bool destroyLater = false;  // stopped from inside itself
    };
    // Resumes entry i and destroys it afterwards if it was stopped meanwhile. Only while
    // depth_ > 0, when entries are appended but never removed.
    void ResumeEntry(size_t i);
    long FindAny(uint64_t id) const;
    uint64_t Add(const Component* owner, Routine::Handle h, uint64_t parent);
    // Resumes entry i; when it ends, resumes whatever waited for it.
    void Run(size_t index);
    void Finish(size_t index);
    bool Ready(const Routine::promise_type& p, WaitKind phase) const;
    void Resume(WaitKind phase);
    void Compact();
    long Find(uint64_t id) const;

    std::vector<Entry> entries_;
    std::vector<uint64_t> running_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace sawari
