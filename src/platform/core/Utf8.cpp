/*
 * Checks a byte string in one forward pass, decoding each sequence because the lead byte alone
 * cannot show an overlong form or a surrogate.
 */
#include "platform/core/Utf8.h"

#include <cstdint>

namespace sawari {

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<uint8_t>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        uint32_t cp = 0, least = 0;
        if ((c & 0xe0) == 0xc0) {
            more = 1, cp = c & 0x1f, least = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            more = 2, cp = c & 0x0f, least = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            more = 3, cp = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + more >= text.size()) return false;  // cut short
        for (int k = 1; k <= more; ++k) {
            auto d = static_cast<uint8_t>(text[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        // The bytes C0 AF decode to 0x2F, below the least of 0x80 for two bytes, so this overlong
        // form is refused.
        if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += more + 1;
    }
    return true;
}

}  // namespace sawari
