#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sawari {

struct Options {
    bool headless = false;
    bool help = false;
    bool autoplay = false;  // the scripted player plays the world's chain
    bool play = false;      // a window starts playing, without the title menu
    bool version = false;
    float seconds = -1;  // < 0: run until quit (windowed) or a default length (headless)
    std::string settingsFile;
    std::string logFile;
    bool logDebug = false;  // the debug level goes into the log file too
    std::string screenshot;
    std::string demo;
    std::string sceneFile;   // a scene file to run instead of a sandbox
    std::string recordFile;  // every frame's input goes here
    std::string replayFile;  // played back instead of the devices
    std::string view;        // a named viewpoint of the world, or "list"
    bool hasSeed = false;
    unsigned seed = 0;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The fixed 1/60 s frames a headless run of `seconds` simulated seconds takes, rounded.
long long HeadlessFrames(float seconds);
// Whether a windowed run of the world meets the title menu: only a person starting to play
// does; a scripted, recorded, replayed or pictured run (a named view) starts at once.
bool StartsAtTheTitle(const Options& options);
std::string UsageText();

}  // namespace sawari
