#pragma once
// The pieces of an input recording's lines: names escaped so that a space, ':', '=', ',' or a
// byte outside printable ASCII never splits a field, and floats written in the shortest form
// that reads back to the same bits.
#include <string>
#include <string_view>

namespace sawari {

struct RecordingText {
    static constexpr std::string_view kMagic = "sawari-input";
    // Format 2 adds the state hash every kHashEvery frames; files of format 1 still replay.
    static constexpr int kFormat = 2;
    static constexpr int kOldestFormat = 1;
    static constexpr int kHashEvery = 60;

    static void AppendName(std::string& out, std::string_view name);
    // False on an empty name or a broken %XX escape.
    static bool DecodeName(std::string_view text, std::string& out);
    static void AppendNumber(std::string& out, float value);
    // The whole text must be one finite number.
    static bool ParseNumber(std::string_view text, float& out);
};

}  // namespace sawari
