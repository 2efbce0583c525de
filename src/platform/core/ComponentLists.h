#pragma once
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"

namespace sawari {

// The scene's components by their exact type, each list in creation order: every component
// from creation to destruction, and the enabled ones (their enable hook ran, no disable since).
// Adding and removing are O(1); a removed entry leaves a hole that a later pass closes. A query
// for a base type joins the lists of the types derived from it.
class ComponentLists {
public:
    void Add(Component& c);
    void Remove(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);

    // Every live component of type T (or derived), in creation order, into `out` (cleared
    // first; its capacity is kept). `enabledOnly`: only those whose enable hook has run.
    template <class T>
    void Collect(std::vector<T*>& out, bool enabledOnly) {
        static_assert(std::is_base_of_v<Component, T>);
        out.clear();
        bool first = true;
        for (Bucket& b : buckets_) {
            const std::vector<Component*>& list = Tidy(b, enabledOnly);
            if (list.empty() || !dynamic_cast<T*>(list.front())) continue;
            if (first) {
                for (Component* c : list) out.push_back(static_cast<T*>(c));
                first = false;
                continue;
            }
            // Several types: merge by creation order through a kept buffer.
            merged_.clear();
            std::merge(
                out.begin(), out.end(), list.begin(), list.end(), std::back_inserter(merged_),
                [](const Component* a, const Component* b) { return a->order_ < b->order_; });
            out.clear();
            for (Component* c : merged_) out.push_back(static_cast<T*>(c));
        }
    }

    // The first live component of type T (or derived) by creation order that passes `keep`.
    template <class T, class Keep>
    T* First(Keep&& keep) const {
        static_assert(std::is_base_of_v<Component, T>);
        const Component* best = nullptr;
        for (const Bucket& b : buckets_) {
            const Component* head = nullptr;
            for (const Component* c : b.all) {
                if (c) {
                    head = c;
                    break;
                }
            }
            if (!head || (best && head->order_ > best->order_) || !dynamic_cast<const T*>(head)) {
                continue;
            }
            for (const Component* c : b.all) {
                if (!c) continue;
                if (best && c->order_ > best->order_) break;  // newer from here on
                if (!keep(*c)) continue;
                best = c;
                break;
            }
        }
        return static_cast<T*>(const_cast<Component*>(best));
    }

private:
    static constexpr uint32_t kNone = ~0u;
    struct Bucket {
        std::vector<Component*> all, enabled;
        size_t allHoles = 0, enabledHoles = 0;
        bool enabledUnordered = false;  // a re-enabled component went to the back
    };

    // The list without holes, the enabled one back in creation order.
    const std::vector<Component*>& Tidy(Bucket& b, bool enabled);
    static void Compact(std::vector<Component*>& list, size_t& holes, bool enabledList);
    static void Reindex(std::vector<Component*>& list, bool enabledList);

    std::vector<Bucket> buckets_;
    std::unordered_map<std::type_index, uint32_t> bucketOf_;
    std::vector<Component*> merged_;
};

}  // namespace sawari
