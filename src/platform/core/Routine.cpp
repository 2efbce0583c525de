/*
 * Runs coroutines as entries of one list, sorted by id, and recycles their frames through free
 * lists. An awaiter notes in the promise what the routine waits for; once per phase Resume asks
 * Ready about each live entry and runs those whose wait is over. A routine that ends is destroyed
 * in Finish, which resumes the parent waiting for it. Ended or stopped entries are only marked
 * dead while depth_ is above zero, so indices hold through nested calls, and the outermost call
 * compacts.
 */
#include "platform/core/Routine.h"

#include <algorithm>

namespace sawari {

namespace RoutineFrames {
namespace {
constexpr std::size_t kGrain = 64;      // bytes: frames are kept in classes of this step
constexpr std::size_t kLargest = 4096;  // bytes: bigger frames go straight to the heap

// The link lives in the first bytes of the freed frame itself, so the lists need no memory of
// their own.
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* g_free[kLargest / kGrain + 1] = {};

// Rounds up: 1 to 64 bytes give class 1, 65 gives 2, and 4096 gives 64, the last index of g_free.
std::size_t ClassOf(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain;
}
}  // namespace

void* Allocate(std::size_t bytes) {
    std::size_t c = ClassOf(bytes);
    if (c * kGrain > kLargest) return ::operator new(bytes);
    if (FreeFrame* f = g_free[c]) {
        g_free[c] = f->next;
        return f;
    }
    // The full class size, not the bytes asked for, since a later frame of the same class may be
    // larger: one of 70 bytes gets 128 and can be reused for one of 120.
    return ::operator new(c* kGrain);
}

// Must be given the same size as Allocate, because the size alone decides between the heap and a
// list, and which list.
void Free(void* frame, std::size_t bytes) noexcept {
    std::size_t c = ClassOf(bytes);
    if (c * kGrain > kLargest) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = g_free[c];
    g_free[c] = f;
}
}  // namespace RoutineFrames

namespace {
// The frame and pass noted here let Ready refuse a wait that began in the very frame or pass now
// being served.
void Suspend(Routine::Handle h, WaitKind kind) {
    auto& p = h.promise();
    p.wait = kind;
    p.suspendFrame = p.scheduler->frame;
    p.suspendPass = p.scheduler->pass;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::Seconds);
    h.promise().until = h.promise().scheduler->time + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::RealSeconds);
    h.promise().until = h.promise().scheduler->unscaledTime + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::NextFrame);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::EndOfFrame);
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::FixedStep);
}
void WaitUntil::await_suspend(Routine::Handle h) {
    Suspend(h, WaitKind::Condition);
    // Ready sees only the promise, so the predicate has to move there.
    h.promise().condition = std::move(condition);
    h.promise().conditionWanted = wanted;
}

// Runs the child up to its first suspension while the parent is suspending. Returning true leaves
// the parent asleep until Finish wakes it; returning false lets it go straight on.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler* s = parent.promise().scheduler;
    long pi = s->Find(parent.promise().id);
    Suspend(parent, WaitKind::Child);
    if (pi < 0) {
        // The parent was stopped from inside itself: it ends at this suspension, and a child
        // started now would run on with no owner.
        child.destroy();
        return true;
    }
    const Component* owner = s->entries_[pi].owner;
    s->Add(owner, child, parent.promise().id);
    // Entries only grow while routines run, so the index stays good.
    const size_t ci = s->entries_.size() - 1;
    s->depth_++;
    // Not Run: that would finish a child that ends at once and resume the parent from within its
    // own suspension.
    s->ResumeEntry(ci);
    s->depth_--;
    if (!s->entries_[ci].dead && s->entries_[ci].handle.done()) {
        // Finished at once: the parent goes on without suspending.
        s->entries_[ci].handle.destroy();
        s->entries_[ci].dead = true;
        s->needsCompact_ = true;
        // No phase resumes a Start wait, so the parent no longer counts as waiting for a child
        // while it runs on.
        parent.promise().wait = WaitKind::Start;
        return false;
    }
    return true;
}

RoutineScheduler::RoutineScheduler() {
    entries_.reserve(64);
    running_.reserve(16);
}

// Entries are appended with growing ids and compaction keeps their order: binary search.
long RoutineScheduler::FindAny(uint64_t id) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t x) { return e.id < x; });
    // The search gives the first id not below the one asked for, which is a later routine's when
    // the asked one has been compacted away.
    if (it == entries_.end() || it->id != id) return -1;
    return static_cast<long>(it - entries_.begin());
}

void RoutineScheduler::ResumeEntry(size_t i) {
    if (entries_[i].dead) return;
    auto h = entries_[i].handle;
    // Stop looks through running_ to learn whether a routine is on the call stack. The entry is
    // looked up by index again after the resume, as routines started meanwhile may have moved the
    // vector.
    running_.push_back(entries_[i].id);
    h.resume();
    running_.pop_back();
    if (entries_[i].destroyLater) {
        entries_[i].destroyLater = false;
        h.destroy();
    }
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        // A dead entry's frame is already destroyed, unless it was stopped from inside itself and
        // still waits for that.
        if ((!e.dead || e.destroyLater) && e.handle) e.handle.destroy();
    }
    entries_.clear();
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

uint64_t RoutineScheduler::Add(const Component* owner, Routine::Handle h, uint64_t parent) {
    uint64_t id = nextId_++;
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_.push_back(Entry{h, owner, id, parent, false});
    return id;
}

long RoutineScheduler::Find(uint64_t id) const {
    long i = FindAny(id);
    return i >= 0 && !entries_[static_cast<size_t>(i)].dead ? i : -1;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    // Release hands the frame over to the scheduler. Parent 0 means none, as ids begin at 1.
    uint64_t id = Add(owner, routine.Release(), 0);
    Run(entries_.size() - 1);
    // One that ran to its end at once is not running: its owner may start the next one.
    if (Find(id) < 0) return {};
    return RoutineHandle{id};
}

void RoutineScheduler::Run(size_t index) {
    depth_++;
    ResumeEntry(index);
    if (!entries_[index].dead && entries_[index].handle.done()) Finish(index);
    depth_--;
    if (depth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::Finish(size_t index) {
    Entry& e = entries_[index];
    uint64_t parent = e.parent;
    e.handle.destroy();
    e.dead = true;
    needsCompact_ = true;
    if (parent == 0) return;
    long pi = Find(parent);
    // A chain unwinds here in one go: when the innermost routine ends, its parent resumes at once,
    // and if that ends too, so does the next one up.
    if (pi >= 0 && entries_[pi].handle.promise().wait == WaitKind::Child) Run(pi);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    long i = Find(handle.id);
    if (i < 0) return;
    uint64_t id = entries_[i].id;
    uint64_t parent = entries_[i].parent;
    // Marked before the nested ones are stopped: each looks up its parent at the end of its own
    // Stop, finds it dead, and so does not set it to carry on.
    entries_[i].dead = true;
    auto h = entries_[i].handle;
    bool selfStop = false;
    for (uint64_t r : running_) selfStop = selfStop || r == id;
    // A frame still executing cannot be destroyed; ResumeEntry does it once control is back.
    entries_[i].destroyLater = selfStop;
    needsCompact_ = true;
    depth_++;  // indices must hold while the nested ones are stopped
    // Nested routines go with the one that awaited them.
    for (size_t j = 0; j < entries_.size(); ++j) {
        if (!entries_[j].dead && entries_[j].parent == id) Stop(RoutineHandle{entries_[j].id});
    }
    if (!selfStop) h.destroy();
    // A parent waiting on a stopped child carries on next frame.
    long pi = parent ? Find(parent) : -1;
    if (pi >= 0) {
        auto& p = entries_[pi].handle.promise();
        p.wait = WaitKind::NextFrame;
        // Ready wants an older frame than the current one, so the parent cannot resume in this
        // one.
        p.suspendFrame = frame;
    }
    depth_--;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Held above zero so that no Stop compacts the list under these loops.
    depth_++;
    for (size_t j = 0; j < entries_.size(); ++j) {
        // Roots first: each takes its nested routines along, so no parent is set to carry on only
        // to be stopped next.
        if (!entries_[j].dead && entries_[j].owner == owner && entries_[j].parent == 0) {
            Stop(RoutineHandle{entries_[j].id});
        }
    }
    for (size_t j = 0; j < entries_.size(); ++j) {
        if (!entries_[j].dead && entries_[j].owner == owner) Stop(RoutineHandle{entries_[j].id});
    }
    depth_--;
    if (depth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::StopBodiesOf(const Component* body) {
    depth_++;
    for (size_t j = 0; j < entries_.size(); ++j) {
        // Such a routine may be nested under one of another owner, which then carries on next
        // frame as after any stopped child.
        if (!entries_[j].dead && entries_[j].handle.promise().body == body) {
            Stop(RoutineHandle{entries_[j].id});
        }
    }
    depth_--;
    if (depth_ == 0 && needsCompact_) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.id != 0 && Find(handle.id) >= 0;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.dead ? 0 : 1;
    return n;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p, WaitKind phase) const {
    switch (phase) {
        case WaitKind::FixedStep:
        case WaitKind::EndOfFrame:
            // If Resume raises pass to 8 and the routine waits for the same phase again during it,
            // it notes 8; 8 < 8 fails, so it runs next time and not twice.
            return p.wait == phase && p.suspendPass < pass;
        case WaitKind::NextFrame:
            // One pass serves next-frame, seconds and condition waits.
            if (p.suspendFrame >= frame) return false;
            switch (p.wait) {
                case WaitKind::NextFrame:
                    return true;
                case WaitKind::Seconds:
                    return time >= p.until;
                case WaitKind::RealSeconds:
                    return unscaledTime >= p.until;
                case WaitKind::Condition:
                    // An empty predicate counts as met, so it costs a frame and does not wait for
                    // ever.
                    return !p.condition || p.condition() == p.conditionWanted;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void RoutineScheduler::Resume(WaitKind phase) {
    ++pass;
    depth_++;
    // Routines started during this pass lie beyond count and are left for a later one. The second
    // bound covers a list cleared meanwhile.
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        if (Ready(entries_[i].handle.promise(), phase)) Run(i);
    }
    depth_--;
    if (depth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::ResumeFixedStep() {
    Resume(WaitKind::FixedStep);
}
void RoutineScheduler::ResumeFrame() {
    Resume(WaitKind::NextFrame);
}
void RoutineScheduler::ResumeEndOfFrame() {
    Resume(WaitKind::EndOfFrame);
}

void RoutineScheduler::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < entries_.size(); ++r) {
        // An entry with destroyLater stays, since ResumeEntry still has to destroy its frame. The
        // order is kept because FindAny searches by id.
        if (!entries_[r].dead || entries_[r].destroyLater) entries_[w++] = entries_[r];
    }
    entries_.resize(w);
    needsCompact_ = false;
}

}  // namespace sawari
