#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

namespace sawari {

// Lets string-keyed maps be searched with a string_view without building a string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace sawari
