/*
 * Queues file texts and writes them on one background thread, which the first Submit starts.
 * Callers and Run share the queue and the flags under lock_, and Run lets go of it while
 * AtomicFile::Write works, so a Submit does not wait for the disk. Failed writes gather in
 * failures_ until TakeFailures empties it.
 */
#include "platform/services/SettingsWriter.h"

#include <algorithm>

#include "platform/core/AtomicFile.h"

namespace sawari {

SettingsWriter& SettingsWriter::Instance() {
    static SettingsWriter writer;
    return writer;
}

SettingsWriter::~SettingsWriter() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stop_ = true;
        // A hold is lifted too: with texts still queued, Run would otherwise keep waiting and the
        // join below would never return.
        held_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SettingsWriter::Submit(std::string path, std::string text) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        auto same = std::find_if(queue_.begin(), queue_.end(),
                                 [&](const auto& item) { return item.first == path; });
        // A text already being written has left the queue, so a newer one for the same path gets
        // an entry of its own and is written afterwards.
        if (same != queue_.end()) {
            same->second = std::move(text);
        } else {
            queue_.emplace_back(std::move(path), std::move(text));
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void SettingsWriter::Flush() {
    std::unique_lock<std::mutex> hold(lock_);
    // An empty queue is not enough, since Run takes an item off before writing it. Before the
    // first Submit there is no thread and nothing to wait for.
    idle_.wait(hold, [&] { return (queue_.empty() && !writing_) || !thread_.joinable(); });
}

std::vector<SettingsWriter::Failure> SettingsWriter::TakeFailures() {
    std::lock_guard<std::mutex> hold(lock_);
    return std::exchange(failures_, {});
}

void SettingsWriter::Hold(bool held) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        held_ = held;
    }
    wake_.notify_all();
}

void SettingsWriter::Run() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [&] { return (!queue_.empty() && !held_) || (stop_ && queue_.empty()); });
        if (queue_.empty()) return;  // stopping, nothing left
        auto [path, text] = std::move(queue_.front());
        queue_.erase(queue_.begin());
        writing_ = true;
        hold.unlock();
        std::string reason;
        bool ok = AtomicFile::Write(path, text, reason);
        hold.lock();
        writing_ = false;
        if (!ok) failures_.push_back({std::move(path), std::move(reason)});
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace sawari
