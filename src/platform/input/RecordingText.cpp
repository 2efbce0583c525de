/*
 * Writes and reads the names and numbers within a recording's lines. AppendName and DecodeName
 * share NeedsEscape, so what one must escape the other refuses to see raw; a change there alters
 * which files can be read.
 */
#include "platform/input/RecordingText.h"

#include <charconv>
#include <cmath>

namespace sawari {

namespace {
bool NeedsEscape(unsigned char c) {
    return c <= 0x20 || c >= 0x7f || c == '%' || c == ':' || c == '=' || c == ',';
}
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

void RecordingText::AppendName(std::string& out, std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) {
            out += '%';
            // High half first: a space, 0x20, becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
}

bool RecordingText::DecodeName(std::string_view text, std::string& out) {
    out.clear();
    if (text.empty()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            if (NeedsEscape(c)) return false;
            out += text[i];
            continue;
        }
        // Both digits must exist: "%4" fails as 0 + 2 >= 2, while "%41" passes.
        if (i + 2 >= text.size()) return false;
        int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        // "%3A" gives 3 * 16 + 10 = 58, which is ':'. Lower-case digits are accepted too, though
        // AppendName writes upper case.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

void RecordingText::AppendNumber(std::string& out, float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

bool RecordingText::ParseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    // from_chars takes no leading '+', and its "inf" and "nan" are no values a run can replay.
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    // Set only on success, so a failed parse leaves the caller's value as it was.
    out = v;
    return true;
}

}  // namespace sawari
