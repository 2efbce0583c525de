// Input recordings: what is written reads back to the very state the game saw, and a damaged
// file is refused with the line at fault.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "platform/core/Scene.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputRecordingParser.h"
#include "platform/input/InputSystem.h"
#include "platform/input/RecordingText.h"
#include "platform/input/ReplayInput.h"
#include "support/TempDir.h"

namespace sawari {
namespace {

// The blank in `start` is deliberate: blanks also separate the header's fields, so the name has to
// survive that. The round-trip test checks three of these values after loading.
RecordingHeader Header() {
    RecordingHeader h;
    h.format = RecordingText::kFormat;
    h.gameVersion = "0.1.0";
    h.start = "demo ride";
    h.seed = 42;
    return h;
}

// Binary mode shows the bytes as stored, line ends included. A file that can't be opened gives an
// empty string, which is enough here, as the text only goes into a failure message.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Compares what one frame holds: held inputs, axes, tilt and pointer. Press and release edges are
// not looked at here; the next test covers them.
void ExpectSameState(const InputState& a, const InputState& b) {
    // Sorting makes the comparison independent of the order in which ForEachHeld visits. The kind
    // is part of each pair, so a key "A" and a button "A" don't pass for one another.
    auto held = [](const InputState& s) {
        std::vector<std::pair<InputKind, std::string>> out;
        s.ForEachHeld([&](InputKind k, std::string_view n) { out.emplace_back(k, n); });
        std::sort(out.begin(), out.end());
        return out;
    };
    auto axes = [](const InputState& s) {
        std::vector<std::pair<std::string, std::uint32_t>> out;
        s.ForEachAxis([&](std::string_view n, float v) {
            // Axes are compared by their bits because -0.0f == 0.0f is true for floats: a lost
            // sign would pass unnoticed, while the bits 0x80000000 and 0 differ.
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            out.emplace_back(n, bits);
        });
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(held(a), held(b));
    EXPECT_EQ(axes(a), axes(b));
    EXPECT_EQ(a.acceleration, b.acceleration);
    EXPECT_EQ(a.mousePosition, b.mousePosition);
}

TEST(InputRecording, ReadsBackEveryFrameBitForBit) {
    // Awkward names and values: separators in names, bytes outside ASCII, a -0 axis, a frame
    // length that is no short decimal, an empty frame.
    std::vector<InputState> frames(3);
    frames[0].SetKey("E", true);
    frames[0].SetKey("Mouse0", true);
    frames[0].SetButton("A", true);
    frames[0].SetOnScreenButton("Brake", true);
    frames[0].SetAxis("Mouse X", -0.30000001f);
    frames[0].SetAxis("Vertical", 1e-38f);
    // The name holds characters the file itself uses: ':' after an entry's kind, '=' before a
    // value, ',' between numbers and '%' to start an escape. Unless they are escaped, the line
    // would split in the wrong places.
    frames[0].SetAxis("we:ird=na,me%", 0.5f);
    frames[0].acceleration = {0.123456789f, -1.0f, 3e-7f};
    frames[0].mousePosition = {640.5f, 359.25f};
    frames[1].SetAxis("Horizontal", -0.0f);
    // The blank after \x95 also ends the hex escape; a hex digit directly behind it would be taken
    // as part of the escape.
    frames[1].SetKey("\xe0\xa4\x95 key", true);
    // 1/60 has no exact binary or short decimal form, so it comes back equal only if enough digits
    // are written. The last frame shows that a length of zero is accepted, though a negative one
    // is refused.
    const float lengths[] = {1.0f / 60.0f, 0.0333333351f, 0.0f};

    test::TempDir dir;
    InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(dir / "run.rec", Header()));
    for (int i = 0; i < 3; ++i) recorder.RecordFrame(lengths[i], frames[i]);
    // The hash starts with a zero digit on purpose. The end line must carry 16 hex digits, so a
    // hash written without padding would have 15 and the load would fail.
    ASSERT_TRUE(recorder.Finish(0x0123456789abcdefULL));

    InputRecording read;
    // RecordingError tests true when something went wrong, hence ASSERT_FALSE for a good load.
    RecordingError e = InputRecordingParser::Load(dir / "run.rec", read);
    ASSERT_FALSE(e) << e.line << ": " << e.message << "\n" << ReadAll(dir / "run.rec");
    EXPECT_EQ(read.header.gameVersion, "0.1.0");
    EXPECT_EQ(read.header.start, "demo ride");
    EXPECT_EQ(read.header.seed, 42u);
    EXPECT_EQ(read.endHash, 0x0123456789abcdefULL);
    ASSERT_EQ(read.frames().size(), 3u);

    ReplayInput replay(std::make_shared<InputRecording>(read));
    // One state is carried through all the frames, so an input that replay fails to release shows
    // up: E is held in frame 0 and must be gone in frame 1.
    InputState played;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Read before Poll, while the frame about to be played is still the next one.
        EXPECT_EQ(replay.nextFrameSeconds(), lengths[i]);
        // Advance has to come before Poll: it closes the previous frame, and Poll then fills in
        // the new one.
        played.Advance();
        replay.Poll(played);
        ExpectSameState(played, frames[i]);
    }
    EXPECT_TRUE(replay.finished());
}

TEST(InputRecording, APressReplaysOnTheSameFrameAsRecorded) {
    // "Pressed this frame" is read against the previous frame: the replay must give the same
    // edges, including a key let go and pressed again.
    auto recording = std::make_shared<InputRecording>();
    // The pattern holds a press, a release, a second press and one frame of plain holding, so both
    // a missing edge and a repeated one would be noticed.
    for (bool held : {true, false, true, true}) {
        recording->BeginFrame(1.0f / 60.0f, {0, -1, 0}, {0, 0});
        // AddHeld adds to the frame begun last, so it must follow BeginFrame. A frame without the
        // call records the key as up.
        if (held) recording->AddHeld(InputKind::Key, "Space");
    }
    Scene scene;
    // The replay takes the place of the scene's input source before the first Frame, so recorded
    // frame 0 is the first one the scene polls.
    scene.System<InputSystem>().channel().backend = std::make_shared<ReplayInput>(recording);
    std::vector<bool> downs;
    // Four frames are recorded and five are run; the fifth shows what is read once the recording
    // has run out.
    for (int i = 0; i < 5; ++i) {
        scene.Frame(1.0f / 60.0f);
        downs.push_back(Input::GetKeyDown("Space"));
    }
    // Frame 0 is a press because nothing was held before it, frame 2 because frame 1 let go. Frame
    // 3 is still held from frame 2, so it gives no edge.
    EXPECT_EQ(downs, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_FALSE(Input::GetKey("Space"));  // past the end nothing is held
    // Level tilt is (0, -1, 0), not zero, and it must still read so after the last recorded frame.
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
}

TEST(InputRecording, DamagedFilesNameTheirLine) {
    const std::string header = "sawari-input 1 version=0.1.0 seed=7 drawn=0 start=world\n";
    const std::string good1 = "1 0.016666668 0,-1,0 0,0 k:E a:Vertical=1\n";
    const std::string good2 = "2 0.016666668 0,-1,0 0,0\n";
    const std::string end2 = "end 2 0123456789abcdef\n";
    struct Case {
        const char* what;
        std::string text;
        // Counted from 1. For a file that stops early it is the line where the missing text should
        // have been: header and two frames without an end line give 4.
        int line;
        const char* message;  // a part of the message
    };
    const Case cases[] = {
        {"empty file", "", 1, "empty"},
        {"another file's header", "P3 640 480\n", 1, "not an input recording"},
        {"a later format",
         "sawari-input 3 version=0.1.0 seed=7 drawn=0 start=world\n" + good1 + end2, 1,
         "format version 3; this build reads versions 1 to 2"},
        {"format 0", "sawari-input 0 version=0.1.0 seed=7 drawn=0 start=world\n" + good1 + end2, 1,
         "format version 0"},
        {"no format version", "sawari-input\n", 1, "no format version"},
        {"header fields out of order", "sawari-input 1 seed=7 version=0.1.0 drawn=0 start=world\n",
         1, "the header must read"},
        {"drawn neither 0 nor 1", "sawari-input 1 version=0.1.0 seed=7 drawn=yes start=world\n", 1,
         "drawn must be 0 or 1"},
        {"seed not a number", "sawari-input 1 version=0.1.0 seed=x7 drawn=0 start=world\n", 1,
         "seed 'x7'"},
        {"seed too large", "sawari-input 1 version=0.1.0 seed=4294967296 drawn=0 start=world\n", 1,
         "seed"},
        {"no start", "sawari-input 1 version=0.1.0 seed=7 drawn=0 start=\n", 1, "no start"},
        {"frame line cut short", header + "1 0.016666668 0,-1\n" + end2, 2, "cut short"},
        {"tilt with two numbers", header + "1 0.016666668 0,-1 0,0\n", 2, "the tilt needs 3"},
        {"frame length not a number", header + "1 fast 0,-1,0 0,0\n", 2, "'fast'"},
        {"negative frame length", header + "1 -0.5 0,-1,0 0,0\n", 2, "length"},
        {"pointer not a number", header + "1 0.02 0,-1,0 0,abc\n", 2, "the pointer: 'abc'"},
        {"axis not a number", header + "1 0.02 0,-1,0 0,0 a:Vertical=one\n", 2, "'one'"},
        {"axis without a value", header + "1 0.02 0,-1,0 0,0 a:Vertical\n", 2, "a:NAME=VALUE"},
        {"an infinite axis", header + "1 0.02 0,-1,0 0,0 a:Vertical=inf\n", 2, "not a number"},
        {"unknown entry", header + "1 0.02 0,-1,0 0,0 x:E\n", 2, "no entry"},
        {"broken escape", header + "1 0.02 0,-1,0 0,0 k:Mouse%2\n", 2, "badly escaped"},
        {"a frame missing", header + good1 + "3 0.02 0,-1,0 0,0\n" + end2, 3,
         "frame 3 where frame 2 belongs"},
        {"an empty line", header + good1 + "\n" + good2 + end2, 3, "empty line"},
        {"the last line cut off", header + good1 + "2 0.0166", 3, "cut off"},
        {"truncated after a whole frame", header + good1 + good2, 4, "without its end line"},
        {"end line counts other frames", header + good1 + good2 + "end 3 0123456789abcdef\n", 4,
         "counts 3 frames"},
        {"end line with a short hash", header + good1 + good2 + "end 2 0123\n", 4, "16 hex"},
        {"end line hash not hex", header + good1 + good2 + "end 2 0123456789abcdeg\n", 4,
         "not 16 hex"},
        {"trailing garbage", header + good1 + good2 + end2 + "hello\n", 5, "after the end line"},
        {"a blank line after the end", header + good1 + good2 + end2 + "\n", 5,
         "after the end line"},
        {"windows line ends", header + "1 0.02 0,-1,0 0,0\r\n" + "end 1 0123456789abcdef\n", 2,
         "pointer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputRecording r;
        RecordingError e = InputRecordingParser::Parse(c.text, r);
        // ASSERT leaves the whole test, so cases after one that is wrongly accepted don't run; the
        // trace names the case.
        ASSERT_TRUE(e);
        EXPECT_EQ(e.line, c.line);
        // Only a part of the message is looked for, so its wording can change around that part.
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
    }
    // The good pieces alone are a good file.
    InputRecording r;
    EXPECT_FALSE(InputRecordingParser::Parse(header + good1 + good2 + end2, r));
    EXPECT_EQ(r.frames().size(), 2u);
}

// Format 2 keeps the state hash on some frames; format 1 files, which have none, still read.
TEST(InputRecording, StateHashesAreReadFromFormatTwoAndOldFilesStillRead) {
    const std::string v1 = "sawari-input 1 version=0.1.0 seed=7 drawn=0 start=world\n";
    const std::string v2 = "sawari-input 2 version=0.1.0 seed=7 drawn=0 start=world\n";
    const std::string frame1 = "1 0.016666668 0,-1,0 0,0 k:E\n";
    const std::string end2 = "end 2 0123456789abcdef\n";
    InputRecording old;
    ASSERT_FALSE(InputRecordingParser::Parse(v1 + frame1 + "2 0.02 0,-1,0 0,0\n" + end2, old));
    EXPECT_EQ(old.frames().size(), 2u);
    EXPECT_TRUE(old.checkpoints().empty());
    InputRecording r;
    RecordingError e = InputRecordingParser::Parse(
        v2 + frame1 + "2 0.02 0,-1,0 0,0 k:E h:00000000deadbeef\n" + end2, r);
    ASSERT_FALSE(e) << e.line << ": " << e.message;
    ASSERT_EQ(r.checkpoints().size(), 1u);
    // Checkpoints use the frame number written in the file, which starts at 1, so frame 2 here is
    // frames()[1] below.
    EXPECT_EQ(r.checkpoints()[0].frame, 2u);
    EXPECT_EQ(r.checkpoints()[0].hash, 0xdeadbeefu);
    // The line carries both k:E and a hash, but just the key counts as an entry of the frame.
    EXPECT_EQ(r.frames()[1].count, 1u) << "the hash is no input";
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"a hash in a format 1 file", v1 + "1 0.02 0,-1,0 0,0 h:00000000deadbeef\n", "no entry"},
        {"a short hash", v2 + "1 0.02 0,-1,0 0,0 h:beef\n", "16 hex"},
        {"a hash not hex", v2 + "1 0.02 0,-1,0 0,0 h:00000000deadbeeg\n", "16 hex"},
        {"two hashes", v2 + "1 0.02 0,-1,0 0,0 h:00000000deadbeef h:00000000deadbeef\n",
         "one state hash"},
        {"a slider in a format 1 file", v1 + "1 0.02 0,-1,0 0,0 s:Menu/Slider=0.5\n", "no entry"},
        {"a slider without a value", v2 + "1 0.02 0,-1,0 0,0 s:Menu/Slider\n", "s:PATH=VALUE"},
        {"a slider at no number", v2 + "1 0.02 0,-1,0 0,0 s:Menu/Slider=inf\n", "s:PATH=VALUE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InputRecording bad;
        // The end line is added to each text, so the bad entry is the sole damage in the file.
        RecordingError error =
            InputRecordingParser::Parse(c.text + "end 1 0123456789abcdef\n", bad);
        ASSERT_TRUE(error);
        EXPECT_EQ(error.line, 2);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

TEST(InputRecording, AFileThatCannotBeReadIsNoLine) {
    test::TempDir dir;
    InputRecording r;
    // A directory is tried as well as a missing file because on some systems it opens without
    // error and fails only when read.
    for (const std::string& path : {dir / "missing.rec", dir.path().string()}) {
        SCOPED_TRACE(path);
        RecordingError e = InputRecordingParser::Load(path, r);
        ASSERT_TRUE(e);
        EXPECT_EQ(e.line, 0);
    }
    InputRecorder recorder;
    // Open doesn't create missing folders. It returns false and leaves the reason in error().
    EXPECT_FALSE(recorder.Open(dir / "no-such-folder/run.rec", Header()));
    EXPECT_FALSE(recorder.error().empty());
}

}  // namespace
}  // namespace sawari
