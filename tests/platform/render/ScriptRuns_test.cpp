#include "platform/render/text/ScriptRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace sawari {
namespace {

// Runs rendered as "D:text|L:text" to compare a whole split at once.
std::string Describe(const std::string& line) {
    std::string out;
    for (const TextRun& r : SplitByScript(line)) {
        if (!out.empty()) out += "|";
        out += r.script == TextScript::Devanagari ? "D:" : "L:";
        out += line.substr(r.begin, r.end - r.begin);
    }
    return out;
}

TEST(ScriptRuns, SplitsMixedLinesWhereTheScriptChanges) {
    struct Case {
        std::string line, expected;
    } cases[] = {
        // The usual message: Hindi, then English; the space between joins the Hindi run.
        {"घर वापस जाओ Get Back To Home", "D:घर वापस जाओ |L:Get Back To Home"},
        // Punctuation after Hindi stays Hindi; the English after it starts a new run.
        {"पार्क करें ! Now Park", "D:पार्क करें ! |L:Now Park"},
        // Digits and punctuation after English stay English.
        {"Speed 120 km/h, ठीक", "L:Speed 120 km/h, |D:ठीक"},
        // Leading neutrals take the script of the first letter.
        {"  12 अब", "D:  12 अब"},
        {"!! Go", "L:!! Go"},
        // Only neutrals: one Latin run.
        {"120", "L:120"},
        // Zero-width joiners belong to the run before them.
        {"क\u200Dष x", "D:क\u200Dष |L:x"},
        // Vedic extensions and Devanagari Extended count as Devanagari.
        {"a\u1CD0\uA8E0", "L:a|D:\u1CD0\uA8E0"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.line), c.expected) << c.line;
}

TEST(ScriptRuns, RunsCoverTheLineWithoutGapsEvenWhenMalformed) {
    // A cut-off multi-byte sequence and a stray continuation byte.
    std::string line =
        "ab\xE0\xA4"
        "c\x80"
        "घ";
    auto runs = SplitByScript(line);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().begin, 0u);
    for (size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].begin, runs[i - 1].end);
    EXPECT_EQ(runs.back().end, line.size());
    EXPECT_EQ(runs.back().script, TextScript::Devanagari);
}

TEST(ScriptRuns, DecodesCodePoints) {
    std::string s = "A\u00E9\u0915\U0001F600";
    size_t pos = 0;
    EXPECT_EQ(NextCodePoint(s, pos), 0x41u);
    EXPECT_EQ(NextCodePoint(s, pos), 0xE9u);
    EXPECT_EQ(NextCodePoint(s, pos), 0x915u);
    EXPECT_EQ(NextCodePoint(s, pos), 0x1F600u);
    EXPECT_EQ(pos, s.size());
}

}  // namespace
}  // namespace sawari
