/*
 * Sorts components into one bucket per exact type, each with a list of all its components and a
 * list of the enabled ones. A component stores its own index in both lists, so removal nulls that
 * slot without searching or shifting. Tidy closes the holes before Collect reads a list. Code that
 * moves entries must renumber them through Reindex, or a later removal would clear another
 * component's slot.
 */
#include "platform/core/ComponentLists.h"

namespace sawari {

namespace {
// Holes are closed once they are most of a list: removal stays O(1) on average.
bool WorthCompacting(size_t holes, size_t size) {
    // With 40 holes, a list of 70 is compacted (80 > 70) but one of 100 is not. Up to 32 holes are
    // always left alone.
    return holes > 32 && holes * 2 > size;
}
}  // namespace

void ComponentLists::Add(Component& c) {
    // typeid gives the dynamic type, so the component must be fully constructed by now; inside a
    // base constructor it would land in the base's bucket.
    auto [it, fresh] =
        bucketOf_.try_emplace(std::type_index(typeid(c)), static_cast<uint32_t>(buckets_.size()));
    if (fresh) buckets_.emplace_back();
    c.bucket_ = it->second;
    Bucket& b = buckets_[c.bucket_];
    c.slot_ = static_cast<uint32_t>(b.all.size());
    b.all.push_back(&c);
}

void ComponentLists::Remove(Component& c) {
    if (c.slot_ == kNone) return;
    // Must come before slot_ is cleared, so that neither list keeps a pointer to the component.
    Disable(c);
    Bucket& b = buckets_[c.bucket_];
    b.all[c.slot_] = nullptr;
    c.slot_ = kNone;
    ++b.allHoles;
    if (WorthCompacting(b.allHoles, b.all.size())) Compact(b.all, b.allHoles, false);
}

void ComponentLists::Enable(Component& c) {
    if (c.slot_ == kNone || c.enabledSlot_ != kNone) return;
    Bucket& b = buckets_[c.bucket_];
    if (!b.enabled.empty() && b.enabled.back() && b.enabled.back()->order_ > c.order_) {
        b.enabledUnordered = true;
    }
    c.enabledSlot_ = static_cast<uint32_t>(b.enabled.size());
    b.enabled.push_back(&c);
}

void ComponentLists::Disable(Component& c) {
    if (c.enabledSlot_ == kNone) return;
    Bucket& b = buckets_[c.bucket_];
    b.enabled[c.enabledSlot_] = nullptr;
    c.enabledSlot_ = kNone;
    ++b.enabledHoles;
    if (WorthCompacting(b.enabledHoles, b.enabled.size())) {
        Compact(b.enabled, b.enabledHoles, true);
    }
}

const std::vector<Component*>& ComponentLists::Tidy(Bucket& b, bool enabled) {
    if (!enabled) {
        if (b.allHoles) Compact(b.all, b.allHoles, false);
        return b.all;
    }
    // Holes go first because the sort below dereferences every entry.
    if (b.enabledHoles) Compact(b.enabled, b.enabledHoles, true);
    if (b.enabledUnordered) {
        // std::sort takes no heap memory.
        std::sort(b.enabled.begin(), b.enabled.end(),
                  [](const Component* x, const Component* y) { return x->order_ < y->order_; });
        Reindex(b.enabled, true);
        b.enabledUnordered = false;
    }
    return b.enabled;
}

void ComponentLists::Compact(std::vector<Component*>& list, size_t& holes, bool enabledList) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    holes = 0;
    Reindex(list, enabledList);
}

void ComponentLists::Reindex(std::vector<Component*>& list, bool enabledList) {
    for (size_t i = 0; i < list.size(); ++i) {
        (enabledList ? list[i]->enabledSlot_ : list[i]->slot_) = static_cast<uint32_t>(i);
    }
}

}  // namespace sawari
