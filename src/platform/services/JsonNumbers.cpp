/*
 * Narrows JSON numbers to int or float, checking the range in the wide type first and returning
 * the caller's default for anything that does not fit.
 */
#include "platform/services/JsonNumbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sawari {

int JsonIntOr(const nlohmann::json& value, int defaultValue) {
    if (!value.is_number_integer()) return defaultValue;
    // Unsigned values are compared as such: read as int64_t, 18446744073709551615 would turn into
    // -1 and pass the range test.
    if (value.is_number_unsigned()) {
        auto u = value.get<uint64_t>();
        return u <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                           : defaultValue;
    }
    auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(v);
}

float JsonFloatOr(const nlohmann::json& value, float defaultValue) {
    if (!value.is_number()) return defaultValue;
    auto v = value.get<double>();
    // Converting a double past the float range is undefined.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(v);
}

}  // namespace sawari
