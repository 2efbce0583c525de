#pragma once
// Splits a line of UTF-8 into runs of one script, so each run can be shaped with the font and
// HarfBuzz script that suit it.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sawari {

enum class TextScript { Latin, Devanagari };

struct TextRun {
    TextScript script;
    size_t begin;  // byte offsets into the line
    size_t end;
};

// Decodes one code point at `pos` and advances it; malformed bytes give U+FFFD.
uint32_t NextCodePoint(std::string_view utf8, size_t& pos);
// Devanagari, Devanagari Extended, Vedic Extensions.
bool IsDevanagari(uint32_t cp);
// Spaces, digits, punctuation, symbols and joiners: they take the script of the run before.
bool IsScriptNeutral(uint32_t cp);

// Runs in order, covering the line. Neutral characters join the run before them; at the start
// of a line they join the first run that has a script (Latin for a line of neutrals only).
std::vector<TextRun> SplitByScript(std::string_view utf8);

}  // namespace sawari
