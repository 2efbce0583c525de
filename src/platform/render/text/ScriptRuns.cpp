/*
 * Decodes UTF-8 one code point at a time and groups the code points into byte ranges of one
 * script. SplitByScript drives the loop: NextCodePoint moves the position on, and the two
 * classifiers decide whether the character extends the current run or opens a new one.
 */
#include "platform/render/text/ScriptRuns.h"

namespace sawari {

uint32_t NextCodePoint(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    uint8_t lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The lead byte's high bits give the number of continuation bytes. E0 A4 95 has lead 1110xxxx,
    // so extra is 2, the lead keeps its low 4 bits, and the result is U+0915.
    int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    uint32_t cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        uint8_t b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence, so the next call reads it as a lead byte
            // and no valid character is swallowed.
            pos += i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

bool IsDevanagari(uint32_t cp) {
    return (cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF) ||
           (cp >= 0x1CD0 && cp <= 0x1CFF);
}

bool IsScriptNeutral(uint32_t cp) {
    if (cp == 0x200C || cp == 0x200D) return true;  // ZWNJ, ZWJ
    if (cp < 0x80) {
        bool letter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
        return !letter;
    }
    // Latin-1 punctuation and symbols, general punctuation.
    if (cp >= 0xA0 && cp <= 0xBF) return true;
    if (cp == 0xD7 || cp == 0xF7) return true;
    if (cp >= 0x2000 && cp <= 0x206F) return true;
    return false;
}

std::vector<TextRun> SplitByScript(std::string_view utf8) {
    std::vector<TextRun> runs;
    bool haveScript = false;
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t start = pos;
        uint32_t cp = NextCodePoint(utf8, pos);
        if (IsScriptNeutral(cp)) {
            if (runs.empty()) runs.push_back({TextScript::Latin, start, pos});
            runs.back().end = pos;
            continue;
        }
        TextScript script = IsDevanagari(cp) ? TextScript::Devanagari : TextScript::Latin;
        // The run opened by leading neutrals is tagged Latin for the time being; "12 " before a
        // Hindi word turns Devanagari here.
        if (!haveScript && !runs.empty()) {
            // Leading neutrals take the first real script.
            runs.back().script = script;
        } else if (runs.empty() || runs.back().script != script) {
            runs.push_back({script, start, pos});
        }
        haveScript = true;
        runs.back().end = pos;
    }
    return runs;
}

}  // namespace sawari
