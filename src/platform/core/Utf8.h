#pragma once
#include <string_view>

namespace sawari {
// Well-formed UTF-8: no stray or missing continuation bytes, overlong forms, surrogates or code
// points past U+10FFFF.
bool IsValidUtf8(std::string_view text);
}  // namespace sawari
