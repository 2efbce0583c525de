#pragma once
// What the scripted player tells the person watching: every message line as it appears on
// screen with its simulated time, and one closing line with the stage, the garage count and
// the simulated and wall time.
#include <chrono>
#include <cstdio>
#include <string>

namespace sawari {

class Scene;

class AutoplayReporter {
public:
    explicit AutoplayReporter(std::FILE* out = stdout);

    // Prints the message line when it shows or changes; call once a frame.
    void Watch(Scene& scene);
    void Line(double simulatedSeconds, const std::string& text);
    // "autoplay: ..." lines of the scripted player itself.
    void Note(const std::string& text);
    void Final(Scene& scene, int garagesBefore);

    const std::string& lastMessage() const { return last_; }
    int lines() const { return lines_; }

private:
    std::FILE* out_;
    std::string last_;
    bool shown_ = false;
    int lines_ = 0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace sawari
