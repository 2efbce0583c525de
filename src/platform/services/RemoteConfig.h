#pragma once
// Remote configuration: key/value settings published by the game's operators, fetched in the
// background from one HTTPS address and handed over on the main thread at the end of a frame.
#include <atomic>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace sawari {

class FetchAbort;

struct HttpReply {
    bool ok = false;
    std::string body;
    std::string error;
};
// Runs on the background thread; must not touch the scene.
using RemoteFetcher = std::function<HttpReply(const std::string& address, float timeoutSeconds)>;

struct RemoteFetchResult {
    bool ok = false;
    std::string error;  // why it failed; empty on success
};

class RemoteConfig final : public SceneSystem {
public:
    // Attribute records sent with a fetch; the game sends none.
    struct UserAttributes {};
    struct AppAttributes {};

    explicit RemoteConfig(Scene& scene);
    // Stops a libcurl fetch under way at once rather than waiting for its time limit.
    ~RemoteConfig() override;

    // For the whole app: where to fetch from (empty: every fetch fails cleanly), how long a fetch
    // may take, and who fetches (nullptr: libcurl). Takes effect for fetches started afterwards.
    static void Configure(std::string address, float timeoutSeconds = 10.0f);
    static void SetFetcher(RemoteFetcher fetcher);
    // A PEM file of extra certificate authorities the libcurl fetch trusts instead of the system
    // store (empty: the system store). Verification always stays on.
    static void SetCaFile(std::string path);

    // Starts a fetch unless one is running; fetchCompleted is raised once it ends, success or not.
    void FetchConfigs();
    template <class U, class A>
    void FetchConfigs(const U&, const A&) {
        FetchConfigs();
    }
    bool fetching() const { return job_ != nullptr; }
    // Blocks until the background part of a running fetch is over; it is still delivered by the
    // next Poll. For tests and shutdown.
    void WaitForFetch();
    Event<const RemoteFetchResult&> fetchCompleted;

    // The settings of the last successful fetch; a number the type cannot hold reads as the
    // default.
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // Hands a finished fetch to the listeners. The scene calls it at the end of every frame.
    void Poll();
    void EndFrame() override { Poll(); }

    static HttpReply CurlFetch(const std::string& address, float timeoutSeconds);
    static HttpReply CurlFetch(const std::string& address, float timeoutSeconds,
                               const std::string& caFile);

private:
    struct Job {
        std::atomic<bool> done{false};
        std::shared_ptr<FetchAbort> abort;
        HttpReply reply;
    };
    void Deliver(const HttpReply& reply);

    std::shared_ptr<Job> job_;
    std::thread worker_;
    nlohmann::json config_ = nlohmann::json::object();
};

}  // namespace sawari
