#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sawari {

class Component;

// The components each per-frame phase calls, in creation order. A component joins every list
// when it starts (one on a hidden object that never woke is walked by none) and leaves one once
// its hook for that phase turns out empty, so a phase walks only what it calls. Removal leaves a
// hole (O(1)) that Compact closes between frames.
class PhaseLists {
public:
    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kCount };

    // In creation order among those there; not while a phase walks its list.
    void Add(Component& c);
    void Remove(Component& c);
    void Drop(Component& c, Phase p);
    // May hold holes (null); indices stay valid while a phase walks it.
    const std::vector<Component*>& list(Phase p) const { return lists_[p]; }
    void Compact();

private:
    void Compact(int p);

    std::array<std::vector<Component*>, kCount> lists_;
    std::array<std::size_t, kCount> holes_{};
};

}  // namespace sawari
