/*
 * Keeps one vector of component pointers per frame phase, sorted by order_, and writes each
 * component's index back into its phaseSlots_ so that leaving needs no search. Drop only nulls the
 * slot, which keeps indices good for a walk in progress. Compact closes the gaps later and
 * renumbers what is left.
 */
#include "platform/core/PhaseLists.h"

#include "platform/core/Component.h"

#include <algorithm>

namespace sawari {

void PhaseLists::Add(Component& c) {
    for (int p = 0; p < kCount; ++p) {
        std::vector<Component*>& list = lists_[p];
        size_t last = list.size();
        while (last > 0 && !list[last - 1]) --last;
        if (last == 0 || list[last - 1]->order_ < c.order_) {
            // Mostly the newest: at the end.
            c.phaseSlots_[static_cast<size_t>(p)] = static_cast<uint32_t>(list.size());
            list.push_back(&c);
            continue;
        }
        // Woken after younger ones: among them by creation.
        Compact(p);
        // The comparison reads order_ through the pointers it probes, so the holes had to go
        // first. With orders 2, 5, 9 and a new 7, the new one takes index 2.
        auto at = std::lower_bound(
            list.begin(), list.end(), &c,
            [](const Component* a, const Component* b) { return a->order_ < b->order_; });
        at = list.insert(at, &c);
        for (auto i = at; i != list.end(); ++i) {
            (*i)->phaseSlots_[static_cast<size_t>(p)] = static_cast<uint32_t>(i - list.begin());
        }
    }
}

void PhaseLists::Remove(Component& c) {
    for (int p = 0; p < kCount; ++p) Drop(c, static_cast<Phase>(p));
}

void PhaseLists::Drop(Component& c, Phase p) {
    uint32_t& slot = c.phaseSlots_[static_cast<size_t>(p)];
    std::vector<Component*>& list = lists_[p];
    // Also catches a second drop: ~0u lies past the end of the list, so a hole is counted once.
    if (slot >= list.size() || list[slot] != &c) return;
    list[slot] = nullptr;
    slot = ~0u;
    ++holes_[p];
}

void PhaseLists::Compact() {
    for (int p = 0; p < kCount; ++p) Compact(p);
}

void PhaseLists::Compact(int p) {
    if (holes_[p] == 0) return;
    std::vector<Component*>& list = lists_[p];
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->phaseSlots_[static_cast<size_t>(p)] = static_cast<uint32_t>(i);
    }
    holes_[p] = 0;
}

}  // namespace sawari
