/*
 * Turns the argument list into an Options value or an error text, and answers small questions that
 * depend on those options. ParseCommandLine walks the arguments from left to right, takes an
 * option's value from the next argument and returns at the first error; numbers go through two
 * strict parsers that accept the whole text or nothing. Options that exclude each other are
 * compared after the walk. An error leaves the options partly filled, so a caller has to look at
 * the error text before using them.
 */
#include "game/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/core/Log.h"

namespace sawari {

namespace {
// About 11 days of play: the frame count stays far inside a long, the clock inside a double.
constexpr float kMaxSeconds = 1e6f;

// Plain decimal only: no spaces, no sign but a leading '-', no hex ("0x10"), no "inf".
bool ParseFloat(const std::string& s, float& out) {
    float v = 0;
    const char* end = s.data() + s.size();
    auto [stop, ec] = std::from_chars(s.data(), end, v, std::chars_format::general);
    // from_chars stops at the first character it cannot use and still reports success, so stop
    // must have reached the end: "12s" stops at the s and is refused. It also reads "nan" as a
    // value, which isfinite turns away; a number too large for a float comes back as an error in
    // ec.
    if (s.empty() || ec != std::errc() || stop != end || !std::isfinite(v)) return false;
    out = v;
    return true;
}
// Digits only: " 5" and "+5" are refused rather than read as 5.
bool ParseUnsigned(const std::string& s, unsigned& out) {
    unsigned v = 0;
    const char* end = s.data() + s.size();
    auto [stop, ec] = std::from_chars(s.data(), end, v, 10);
    // For an unsigned type from_chars takes no minus sign, so "-1" fails here instead of wrapping
    // round to a huge seed. A number too big for unsigned fails too, while leading zeros pass:
    // "007" gives 7.
    if (s.empty() || ec != std::errc() || stop != end) return false;
    out = v;
    return true;
}
}  // namespace

// Rounds to the nearest frame: 10 s gives 600, 0.0125 s is 0.75 of a frame and gives 1, 0.008 s is
// 0.48 and gives 0.
long long HeadlessFrames(float seconds) {
    // In doubles: a float quotient of 200000 s by a float 1/60 is one frame short.
    return std::llround(static_cast<double>(seconds) * 60.0);
}

// Nothing ties this text to the branches of ParseCommandLine: a new or changed option has to be
// edited in both places.
std::string UsageText() {
    return "Usage: sawari [options]\n"
           "  --headless          run without a window; messages are printed\n"
           "  --seconds S         run S simulated seconds in fixed 1/60 s frames, then exit\n"
           "  --demo NAME         start a sandbox scene (--help lists them)\n"
           "  --scene FILE        start a scene file (a path, or one under assets/); a broken\n"
           "                      scene is reported and the game exits with status 2\n"
           "  --settings FILE     stored settings file (default: the user's data folder)\n"
           "  --seed N            fix random draws\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --log FILE          also write the log to FILE: warnings and errors, and the\n"
           "                      debug lines with --log-debug; a line repeated frame after\n"
           "                      frame is written once, then \"... repeated N times\"\n"
           "  --log-debug         write the debug lines to the --log file too\n"
           "  --view NAME         look at the world from a named viewpoint\n"
           "                      (assets/world/views.json); with --screenshot, the\n"
           "                      picture from there; --view list prints the names\n"
           "  --autoplay          the game plays its errand chain by itself (any key or pad\n"
           "                      input hands it to you); exits 0 once the car is parked\n"
           "                      in the finished garage; a broken plan file\n"
           "                      (assets/autoplay/errands.json) is reported and the game\n"
           "                      exits with status 2\n"
           "  --record FILE       write every frame's input and length to FILE\n"
           "  --replay FILE       play FILE back instead of the devices, at its frame\n"
           "                      lengths, to its end (--seconds is not used); a damaged\n"
           "                      file is reported with its line and the game exits with\n"
           "                      status 2\n"
           "  --play              in a window, start playing at once instead of at the\n"
           "                      title menu\n"
           "  --version           print the version and exit\n"
           "  --help              show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop does not read it again as an option. Its look is not
        // tested: after --demo, "--headless" is taken as the name.
        auto value = [&](std::string& out) {
            // An empty value would quietly mean the default (for --settings the user's own file).
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--play") {
            o.play = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            // A negative number is refused because the default of -1 stands for no --seconds at
            // all; 0 is allowed. ParseFloat has already stored an out-of-range number when this
            // test fails.
            if (!ParseFloat(v, o.seconds) || o.seconds < 0 || o.seconds > kMaxSeconds) {
                r.error = "--seconds needs a number of seconds from 0 to 1000000, not '" +
                          Debug::Escape(v) + "'";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            if (!ParseUnsigned(v, o.seed)) {
                r.error = "--seed needs a whole number >= 0, not '" + Debug::Escape(v) + "'";
                return r;
            }
            // The seed is 0 by default, so this flag tells "--seed 0" from no seed given.
            o.hasSeed = true;
        } else if (a == "--settings") {
            if (!value(o.settingsFile)) return r;
        } else if (a == "--log") {
            if (!value(o.logFile)) return r;
        } else if (a == "--log-debug") {
            o.logDebug = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--demo") {
            if (!value(o.demo)) return r;
        } else if (a == "--scene") {
            if (!value(o.sceneFile)) return r;
        } else if (a == "--view") {
            if (!value(o.view)) return r;
        } else if (a == "--record") {
            if (!value(o.recordFile)) return r;
        } else if (a == "--replay") {
            if (!value(o.replayFile)) return r;
        } else {
            r.error = "unknown option '" + Debug::Escape(a) + "'";
            return r;
        }
    }
    // Checked after the loop because the two options may come in either order. One clash is
    // reported at most, --record with --replay first.
    if (!o.recordFile.empty() && !o.replayFile.empty()) {
        r.error = "--record and --replay cannot be used together";
    } else if (!o.sceneFile.empty() && !o.demo.empty()) {
        r.error = "--scene and --demo cannot be used together: a run starts one of them";
    }
    return r;
}

// One of these options is enough to skip the title. The view "list" counts as a view too, while a
// demo or scene file makes no difference here.
bool StartsAtTheTitle(const Options& options) {
    return !options.autoplay && !options.play && options.recordFile.empty() &&
           options.replayFile.empty() && options.view.empty();
}

}  // namespace sawari
