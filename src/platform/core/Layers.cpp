/*
 * Maps layer indexes to names and back through one table shared by the whole program. Lookups see
 * the names stored at that moment, so name the layers before building masks from them.
 */
#include "platform/core/Layers.h"

#include <array>

namespace sawari {

namespace {
std::array<std::string, Layers::kCount>& Table() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Table()[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Layers::Name(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return Table()[static_cast<size_t>(layer)];
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings; without this an empty name would match the first one,
    // index 3 at the start.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (Table()[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

int32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // With the built-in names, "Water" and "UI" set bits 4 and 5: 16 | 32 = 48.
        if (layer >= 0) mask |= 1u << static_cast<uint32_t>(layer);
    }
    return static_cast<int32_t>(mask);
}

}  // namespace sawari
