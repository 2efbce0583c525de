// Every character of every line the game can show must have a glyph in the face its run is
// drawn with; a missing glyph shows as an empty box on screen.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/text/FontSet.h"
#include "platform/render/text/TextLayout.h"

namespace sawari {
namespace {

// Reads the messages from a text file in the source tree. The SAWARI_SOURCE_DIR environment
// variable wins over the path compiled in under the same name. A file that cannot be opened gives
// an empty list rather than an error, so the caller has to check the count.
std::vector<std::string> GameMessages() {
    const char* root = std::getenv("SAWARI_SOURCE_DIR");
    std::string dir = root ? root : SAWARI_SOURCE_DIR;
    std::ifstream in(dir + "/tests/platform/render/GameMessages.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

TEST(GlyphCoverage, EveryMessageCharacterHasAGlyphInItsRunsFace) {
    FontSet fonts;
    ASSERT_TRUE(fonts.ok());
    auto messages = GameMessages();
    // With no messages the loops below would pass without checking a single glyph, so a list that
    // is absent or cut short has to fail here.
    ASSERT_GE(messages.size(), 19u);
    for (const std::string& line : messages) {
        for (const TextRun& run : SplitByScript(line)) {
            TTF_Font* font = fonts.Font(run.script, 24);
            ASSERT_NE(font, nullptr);
            size_t pos = run.begin;
            while (pos < run.end) {
                // NextCodePoint moves pos past the character it decodes; nothing else in the loop
                // advances it.
                uint32_t cp = NextCodePoint(line, pos);
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                    << "U+" << std::hex << cp << " in \"" << line << "\"";
            }
        }
    }
}

TEST(TextLayout, HindiAndEnglishShareOneLineAndLinesStack) {
    FontSet fonts;
    ASSERT_TRUE(fonts.ok());
    TextImage english = LayoutText(fonts, "Get Back To Home", 24);
    TextImage mixed = LayoutText(fonts, "घर वापस जाओ Get Back To Home", 24);
    TextImage two = LayoutText(fonts, "घर वापस जाओ\nGet Back To Home", 24);
    ASSERT_FALSE(english.empty());
    EXPECT_GT(mixed.width, english.width);
    EXPECT_EQ(mixed.height, english.height);
    EXPECT_EQ(two.height, 2 * mixed.height);
    // The image is as wide as its widest line, so splitting the text must make it narrower than
    // both halves side by side.
    EXPECT_LT(two.width, mixed.width);
    // Ink in both halves of the two-line image.
    auto inkRows = [](const TextImage& img, int from, int to) {
        int ink = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < img.width; ++x) ink += img.coverage[y * img.width + x] > 128;
        return ink;
    };
    EXPECT_GT(inkRows(two, 0, two.height / 2), 0);
    EXPECT_GT(inkRows(two, two.height / 2, two.height), 0);
    EXPECT_TRUE(LayoutText(fonts, "", 24).empty());
    EXPECT_TRUE(LayoutText(fonts, "text", 0).empty());
}

TEST(TextLayout, WrappingBreaksAtSpacesToFitTheWidth) {
    FontSet fonts;
    ASSERT_TRUE(fonts.ok());
    const std::string message = "जाओ और सीमेंट और लकड़ियाँ ले आओ  Go And Take Cement And Woods";
    // The cases are fractions of the measured width, so they do not depend on the font's metrics.
    // A wrap of 0 means no limit, and a wrap equal to the full width must still give one line.
    const int full = MeasureLine(fonts, message, 24);
    ASSERT_GT(full, 0);
    const int skip = LayoutText(fonts, "Go", 24).height;
    struct Case {
        int wrap;
        bool wraps;
    };
    for (Case c : {Case{0, false}, Case{full, false}, Case{full / 2, true}, Case{full / 3, true}}) {
        SCOPED_TRACE(c.wrap);
        auto lines = WrapLine(fonts, message, 24, c.wrap);
        EXPECT_EQ(lines.size() > 1, c.wraps);
        std::string joined;
        for (std::string_view l : lines) {
            if (c.wraps) {
                EXPECT_LE(MeasureLine(fonts, l, 24), c.wrap) << l;
            }
            EXPECT_FALSE(l.empty());
            // The message has two spaces between its Hindi and English parts, so a break there has
            // to drop both.
            EXPECT_NE(l.front(), ' ');
            EXPECT_NE(l.back(), ' ');
            joined += std::string(l) + "|";
        }
        TextImage image = LayoutText(fonts, message, 24, TextAlign::Left, c.wrap);
        // LayoutText must break where WrapLine does: its height is one line's height, taken from
        // "Go", times the number of lines.
        EXPECT_EQ(image.height, skip * static_cast<int>(lines.size())) << joined;
        if (c.wraps) {
            EXPECT_LE(image.width, c.wrap);
        }
    }
    // Every word is kept, in order, and a word wider than the width keeps a line of its own.
    auto narrow = WrapLine(fonts, "Go  And Take", 24, 1);
    // One pixel is narrower than any of these words, so each stands alone, and the double space
    // after Go must not add an empty line.
    ASSERT_EQ(narrow.size(), 3u);
    EXPECT_EQ(narrow[0], "Go");
    EXPECT_EQ(narrow[1], "And");
    EXPECT_EQ(narrow[2], "Take");
    EXPECT_EQ(WrapLine(fonts, "  Go ", 24, 1).size(), 1u);
}

TEST(TextLayout, DevanagariIsShapedNotDrawnLetterByLetter) {
    // Shaped, क + virama + ष forms the conjunct क्ष, narrower than the half-form and ष kept
    // apart by a non-joiner.
    FontSet fonts;
    TextImage conjunct = LayoutText(fonts, "क्ष", 48);
    TextImage apart = LayoutText(fonts, "क्\u200Cष", 48);
    // An empty image on the left could satisfy the width comparison without any shaping.
    ASSERT_FALSE(conjunct.empty());
    ASSERT_FALSE(apart.empty());
    EXPECT_LT(conjunct.width, apart.width);
}

}  // namespace
}  // namespace sawari
