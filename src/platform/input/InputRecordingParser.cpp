/*
 * Turns the text of an input recording into an InputRecording and stops at the first line that
 * breaks the format. Load reads the file and passes its text to Parse, which empties the result
 * and runs a Reader over it. Run walks the lines in order: the first goes to Header, an end line
 * to End, and the others to FrameLine, which hands its entries to Entry or StateHash. On bad input
 * these store a message through Fail and return false, and Run returns that error. The result may
 * then hold the frames read so far, so callers must check the error first.
 */
#include "platform/input/InputRecordingParser.h"

#include <charconv>
#include <vector>

#include "platform/core/RegularFile.h"

#include "platform/input/RecordingText.h"

namespace sawari {

namespace {
constexpr std::string_view kFrameFields =
    "a frame line is: number, seconds, tilt x,y,z, pointer x,y";

// Keeps empty pieces: "1,,2" gives three parts, and a doubled space gives an empty token that
// later checks refuse. Even an empty line yields one piece, so callers may read t[0] unchecked.
// The pieces are views into the line and last only as long as its text.
std::vector<std::string_view> Split(std::string_view line, char by) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (true) {
        size_t next = line.find(by, at);
        out.push_back(line.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    return out;
}

// Takes one spelling per number: "0" and "70" pass, while "007", "+7", "-7" and "7x" fail. A value
// too large for 64 bits fails as well, through ec.
bool ParseCount(std::string_view text, std::uint64_t& out) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Shown in messages: short, and with nothing that could upset a terminal.
std::string Quote(std::string_view text) {
    std::string out = "'";
    // Works byte by byte, so a two-byte UTF-8 letter shows as two question marks, and the 40
    // counts bytes.
    for (char c : text.substr(0, 40)) {
        auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u >= 0x7f ? '?' : c;
    }
    if (text.size() > 40) out += "...";
    return out + "'";
}

// "key=value" with the expected key; the value escaped like a name (it may be empty).
bool Field(std::string_view token, std::string_view key, std::string& value) {
    // The length is tested first so that token[key.size()] exists: with the key "seed" a token
    // needs at least 5 characters.
    if (token.size() < key.size() + 1 || token.substr(0, key.size()) != key ||
        token[key.size()] != '=') {
        return false;
    }
    std::string_view raw = token.substr(key.size() + 1);
    // DecodeName refuses empty text, so an empty value has to be let through here. Header
    // therefore accepts an empty version, and refuses an empty start with a test of its own.
    if (raw.empty()) {
        value.clear();
        return true;
    }
    return RecordingText::DecodeName(raw, value);
}

class Reader {
public:
    Reader(std::string_view text, InputRecording& out) : text_(text), out_(out) {}

    RecordingError Run() {
        if (text_.empty()) return Fail(1, "the file is empty; it must begin with the header");
        int number = 0;
        bool ended = false;
        size_t at = 0;
        while (at < text_.size()) {
            ++number;
            size_t end = text_.find('\n', at);
            // Even the last line must close with a newline; without one, a number cut from "12.5"
            // to "12" would still look whole.
            if (end == std::string_view::npos) {
                return Fail(number, "the line is cut off (the file ends inside it)");
            }
            std::string_view line = text_.substr(at, end - at);
            at = end + 1;
            // Tested before the line is looked at, so even an empty line after the end line is an
            // error.
            if (ended) return Fail(number, "text after the end line");
            if (number == 1) {
                if (!Header(line)) return error_;
            } else if (line.substr(0, 4) == "end " || line == "end") {
                // A bare "end" comes here too, so that End can report the form it expects.
                if (!End(line, number)) return error_;
                ended = true;
            } else if (!FrameLine(line, number)) {
                return error_;
            }
        }
        if (!ended) {
            return Fail(number + 1, "the recording stops after frame " +
                                        std::to_string(out_.frames().size()) +
                                        " without its end line (truncated)");
        }
        // The empty message makes the error convert to false, which tells the caller that all went
        // well.
        return {};
    }

private:
    // Keeps the error in error_ so that the bool helpers can just return false and leave Run to
    // pass it on.
    RecordingError Fail(int line, std::string message) {
        error_ = {line, std::move(message)};
        return error_;
    }
    bool Header(std::string_view line) {
        std::vector<std::string_view> t = Split(line, ' ');
        if (t[0] != RecordingText::kMagic) {
            Fail(1, "not an input recording: the first line must begin with '" +
                        std::string(RecordingText::kMagic) + "'");
            return false;
        }
        std::uint64_t format = 0;
        if (t.size() < 2 || !ParseCount(t[1], format)) {
            Fail(1, "the header has no format version after '" +
                        std::string(RecordingText::kMagic) + "'");
            return false;
        }
        // The version is judged before the other fields, so a newer file is reported by its
        // version even if its header has a different shape. The range check also makes the cast to
        // int below lossless.
        if (format < static_cast<std::uint64_t>(RecordingText::kOldestFormat) ||
            format > static_cast<std::uint64_t>(RecordingText::kFormat)) {
            Fail(1, "format version " + std::to_string(format) + "; this build reads versions " +
                        std::to_string(RecordingText::kOldestFormat) + " to " +
                        std::to_string(RecordingText::kFormat));
            return false;
        }
        RecordingHeader& h = out_.header;
        h.format = static_cast<int>(format);
        std::string seed, drawn;
        std::uint64_t seedValue = 0;
        // The fields have a fixed order and number. Since the parts are split at spaces, a space
        // inside a value must be written as %20, or the count is no longer 6.
        if (t.size() != 6 || !Field(t[2], "version", h.gameVersion) || !Field(t[3], "seed", seed) ||
            !Field(t[4], "drawn", drawn) || !Field(t[5], "start", h.start)) {
            Fail(1, "the header must read: " + std::string(RecordingText::kMagic) + " " +
                        std::to_string(format) + " version=V seed=N drawn=0|1 start=WHAT");
            return false;
        }
        if (drawn != "0" && drawn != "1") {
            Fail(1, "drawn must be 0 or 1, not " + Quote(drawn));
            return false;
        }
        h.drawn = drawn == "1";
        // Parsed in 64 bits and then compared, so that 4294967296 is refused instead of wrapping
        // to 0 in the 32-bit seed.
        if (!ParseCount(seed, seedValue) || seedValue > 0xffffffffULL) {
            Fail(1, "the seed " + Quote(seed) + " is not a whole number from 0 to 4294967295");
            return false;
        }
        if (h.start.empty()) {
            Fail(1, "the header names no start");
            return false;
        }
        h.seed = static_cast<std::uint32_t>(seedValue);
        return true;
    }

    // The caller's array must have room for count floats. When a later part is bad, the earlier
    // ones are already written, so the array is of use only after true.
    bool Numbers(std::string_view token, int count, float* out, int line, const char* what) {
        std::vector<std::string_view> parts = Split(token, ',');
        if (static_cast<int>(parts.size()) != count) {
            Fail(line, std::string(what) + " needs " + std::to_string(count) +
                           " numbers split by ',', not " + Quote(token));
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!RecordingText::ParseNumber(parts[i], out[i])) {
                Fail(line, std::string(what) + ": " + Quote(parts[i]) + " is not a number");
                return false;
            }
        }
        return true;
    }

    bool FrameLine(std::string_view line, int number) {
        if (line.empty()) {
            Fail(number, "an empty line");
            return false;
        }
        std::vector<std::string_view> t = Split(line, ' ');
        std::uint64_t frame = 0;
        if (!ParseCount(t[0], frame)) {
            Fail(number, Quote(t[0]) + " is no frame number (" + std::string(kFrameFields) + ")");
            return false;
        }
        // Frame numbers start at 1 and have no gaps: with 41 frames stored, the next line must
        // begin with 42.
        std::uint64_t expected = out_.frames().size() + 1;
        if (frame != expected) {
            Fail(number, "frame " + std::to_string(frame) + " where frame " +
                             std::to_string(expected) + " belongs (frames missing or repeated)");
            return false;
        }
        // Number, seconds, tilt and pointer are required; entries are optional, so a frame with
        // nothing held has exactly 4 parts.
        if (t.size() < 4) {
            Fail(number, "the frame line is cut short; " + std::string(kFrameFields));
            return false;
        }
        float seconds = 0;
        if (!RecordingText::ParseNumber(t[1], seconds) || seconds < 0) {
            Fail(number, "the frame's length " + Quote(t[1]) + " is not a number of seconds");
            return false;
        }
        float tilt[3], pointer[2];
        if (!Numbers(t[2], 3, tilt, number, "the tilt") ||
            !Numbers(t[3], 2, pointer, number, "the pointer")) {
            return false;
        }
        // Must come before the entries are read: the Add calls below carry no frame number, so
        // they rely on the frame opened here.
        out_.BeginFrame(seconds, {tilt[0], tilt[1], tilt[2]}, {pointer[0], pointer[1]});
        bool hashed = false;
        for (size_t i = 4; i < t.size(); ++i) {
            // In a format 1 file "h:" gets no special treatment and falls to Entry, which refuses
            // the tag.
            if (out_.header.format >= 2 && t[i].substr(0, 2) == "h:") {
                // A second hash is caught before it is parsed. StateHash has already stored its
                // own message when it fails, so only the repeat needs one here.
                if (hashed || !StateHash(t[i].substr(2), number)) {
                    if (hashed) Fail(number, "a frame holds one state hash");
                    return false;
                }
                hashed = true;
            } else if (!Entry(t[i], number)) {
                return false;
            }
        }
        return true;
    }

    bool StateHash(std::string_view digits, int number) {
        std::uint64_t hash = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), hash, 16);
        // The length is checked because from_chars would also take fewer digits. Sixteen hex
        // digits fill 64 bits exactly, so the value cannot overflow.
        if (digits.size() != 16 || ec != std::errc() || end != digits.data() + digits.size()) {
            Fail(number, "the state hash " + Quote(digits) + " is not 16 hex digits");
            return false;
        }
        out_.AddCheckpoint(hash);
        return true;
    }

    bool Entry(std::string_view token, int number) {
        // The shortest entry is a one-letter tag, a colon and one character of name, such as
        // "k:J"; "k:" alone is refused.
        if (token.size() < 3 || token[1] != ':') {
            Fail(number, Quote(token) +
                             " is no entry; entries are k:KEY b:BUTTON o:ONSCREEN "
                             "a:AXIS=VALUE c:CLICKED");
            return false;
        }
        char tag = token[0];
        std::string_view rest = token.substr(2);
        // With format 1 the tag 's' matches no branch and ends at the "is no entry" error further
        // down.
        if (tag == 's' && out_.header.format >= 2) {
            size_t eq = rest.find('=');
            float value = 0;
            if (eq == std::string_view::npos ||
                !RecordingText::DecodeName(rest.substr(0, eq), name_) ||
                !RecordingText::ParseNumber(rest.substr(eq + 1), value)) {
                Fail(number, "the slider entry " + Quote(token) + " is not s:PATH=VALUE");
                return false;
            }
            out_.AddSlide(name_, value);
            return true;
        }
        if (tag == 'a') {
            // The first '=' is the separator, because one inside a name is written as %3D.
            size_t eq = rest.find('=');
            float value = 0;
            if (eq == std::string_view::npos ||
                !RecordingText::DecodeName(rest.substr(0, eq), name_)) {
                Fail(number, "the axis entry " + Quote(token) + " is not a:NAME=VALUE");
                return false;
            }
            // Apart from the name check, so that the message can quote the decoded name along with
            // the bad value.
            if (!RecordingText::ParseNumber(rest.substr(eq + 1), value)) {
                Fail(number, "the axis " + Quote(name_) + ": " + Quote(rest.substr(eq + 1)) +
                                 " is not a number");
                return false;
            }
            out_.AddAxis(name_, value);
            return true;
        }
        if (tag == 'c') {
            if (!RecordingText::DecodeName(rest, name_)) {
                Fail(number, "the name in " + Quote(token) + " is badly escaped");
                return false;
            }
            out_.AddClick(name_);
            return true;
        }
        // The three held kinds differ only in their tag and share the decoding and AddHeld below.
        InputKind kind;
        if (tag == 'k') {
            kind = InputKind::Key;
        } else if (tag == 'b') {
            kind = InputKind::Button;
        } else if (tag == 'o') {
            kind = InputKind::OnScreen;
        } else {
            Fail(number, Quote(token) +
                             " is no entry; entries are k:KEY b:BUTTON o:ONSCREEN "
                             "a:AXIS=VALUE c:CLICKED");
            return false;
        }
        if (!RecordingText::DecodeName(rest, name_)) {
            Fail(number, "the name in " + Quote(token) + " is badly escaped");
            return false;
        }
        out_.AddHeld(kind, name_);
        return true;
    }

    bool End(std::string_view line, int number) {
        std::vector<std::string_view> t = Split(line, ' ');
        std::uint64_t frames = 0;
        // The size test on the hash also guarantees the 16 characters that from_chars is given
        // below.
        if (t.size() != 3 || !ParseCount(t[1], frames) || t[2].size() != 16) {
            Fail(number, "the end line must read: end FRAMES HASH (16 hex digits)");
            return false;
        }
        std::uint64_t hash = 0;
        auto [end, ec] = std::from_chars(t[2].data(), t[2].data() + 16, hash, 16);
        if (ec != std::errc() || end != t[2].data() + 16) {
            Fail(number, "the end line's hash " + Quote(t[2]) + " is not 16 hex digits");
            return false;
        }
        // Frame numbers are already known to be gapless, so this catches whole frame lines lost or
        // added just before the end line.
        if (frames != out_.frames().size()) {
            Fail(number, "the end line counts " + std::to_string(frames) +
                             " frames, the file holds " + std::to_string(out_.frames().size()));
            return false;
        }
        out_.endHash = hash;
        return true;
    }

    std::string_view text_;
    InputRecording& out_;
    RecordingError error_;
    // One buffer shared by all entries: each DecodeName overwrites it, so its content holds only
    // until the next entry.
    std::string name_;
};
}  // namespace

RecordingError InputRecordingParser::Parse(std::string_view text, InputRecording& out) {
    // Clears what an earlier parse left, since FrameLine derives the expected frame number from
    // the frames already stored.
    out = InputRecording();
    return Reader(text, out).Run();
}

RecordingError InputRecordingParser::Load(const std::string& path, InputRecording& out) {
    // A fifo or a device would never end, a folder reads as nothing.
    std::string text, error;
    if (!RegularFile::Read(path, text, error, kMaxFileBytes)) {
        return {0, "cannot be read: " + error};
    }
    return Parse(text, out);
}

}  // namespace sawari
