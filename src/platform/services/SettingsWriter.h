#pragma once
// Writes settings files on a thread of its own, so a slow disk (each write is flushed to it)
// never holds up a frame. A newer text for a file replaces one still waiting; reading a file
// through Settings waits for what is queued first.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sawari {

class SettingsWriter {
public:
    struct Failure {
        std::string path;
        std::string reason;
    };

    static SettingsWriter& Instance();
    ~SettingsWriter();  // writes what is queued, then stops

    void Submit(std::string path, std::string text);
    // Returns once everything queued is written (or failed).
    void Flush();
    // Writes that failed since the last call; for the main thread to report.
    std::vector<Failure> TakeFailures();
    // Tests: while held nothing is written.
    void Hold(bool held);

private:
    SettingsWriter() = default;
    void Run();

    std::mutex lock_;
    std::condition_variable wake_, idle_;
    std::vector<std::pair<std::string, std::string>> queue_;  // (path, text)
    std::vector<Failure> failures_;
    bool writing_ = false;
    bool held_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace sawari
