#pragma once
// How deep brackets nest in JSON text, found without parsing it: a file nested past what any
// of ours needs is refused before a recursive reader or writer could run out of stack on it.
#include <cstddef>
#include <string_view>

namespace sawari::TextNesting {

// The offset of the first '{' or '[' (outside strings) that opens level maxDepth + 1, or
// std::string_view::npos when the text stays within maxDepth levels.
size_t TooDeepAt(std::string_view text, int maxDepth);

// 1-based line of a byte offset.
int LineOf(std::string_view text, size_t offset);

}  // namespace sawari::TextNesting
