#pragma once
// The 32 named layers. The engine knows the usual built-in names; the game names the rest
// in one place (src/game/world/Layers.h).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sawari {

class Layers {
public:
    static constexpr int kCount = 32;
    static void SetName(int layer, std::string name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& Name(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Bits of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    // Bits of the layers by index, for masks written down before the layers have names; an
    // index outside 0..31 adds nothing.
    static constexpr int32_t MaskOf(std::initializer_list<int> layers) {
        uint32_t bits = 0;
        for (int layer : layers) {
            if (layer >= 0 && layer < kCount) bits |= 1u << layer;
        }
        return static_cast<int32_t>(bits);
    }
};

}  // namespace sawari
