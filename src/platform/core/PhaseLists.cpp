#include "platform/core/PhaseLists.h"

#include "platform/core/Component.h"

namespace sawari {

void PhaseLists::Add(Component& c) {
    for (int p = 0; p < kCount; ++p) {
        c.phaseSlots_[static_cast<size_t>(p)] = static_cast<uint32_t>(lists_[p].size());
        lists_[p].push_back(&c);
    }
}

void PhaseLists::Remove(Component& c) {
    for (int p = 0; p < kCount; ++p) Drop(c, static_cast<Phase>(p));
}

void PhaseLists::Drop(Component& c, Phase p) {
    uint32_t& slot = c.phaseSlots_[static_cast<size_t>(p)];
    std::vector<Component*>& list = lists_[p];
    if (slot >= list.size() || list[slot] != &c) return;
    list[slot] = nullptr;
    slot = ~0u;
    ++holes_[p];
}

void PhaseLists::Compact() {
    for (int p = 0; p < kCount; ++p) {
        if (holes_[p] == 0) continue;
        std::vector<Component*>& list = lists_[p];
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->phaseSlots_[static_cast<size_t>(p)] = static_cast<uint32_t>(i);
        }
        holes_[p] = 0;
    }
}

}  // namespace sawari
