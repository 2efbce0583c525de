/*
 * Scans JSON text byte by byte in one flat loop, so the scan's own stack use does not grow with
 * nesting.
 */
#include "platform/core/TextNesting.h"

#include <algorithm>

namespace sawari::TextNesting {

size_t TooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Jumps over the escaped character: in "a\"[" the quote does not close the string,
                // so the bracket stays uncounted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return std::string_view::npos;
}

int LineOf(std::string_view text, size_t offset) {
    // An offset past the end, npos included, yields the last line.
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace sawari::TextNesting
