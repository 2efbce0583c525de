/*
 * Fetches a JSON object over HTTPS on a worker thread and serves its values by key on the main
 * thread. FetchConfigs creates a Job shared by both threads, the worker fills in its reply and
 * sets done, and a later Poll joins the worker and delivers the result. The settings change only
 * in Deliver, so they need no lock. A FetchAbort lets the destructor interrupt a libcurl transfer.
 */
#include "platform/services/RemoteConfig.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/services/JsonNumbers.h"

namespace sawari {

// Lets the main thread stop the transfer a worker is running: a flag, and a wake-up for the
// worker's wait on the network.
class FetchAbort {
public:
    // The flag is set before the wake-up so that a woken worker sees it. If no handle is attached
    // yet, the wake-up is skipped and the transfer loop finds the flag on its first check.
    void Request() {
        requested_.store(true);
        std::lock_guard<std::mutex> hold(lock_);
        if (multi_) curl_multi_wakeup(multi_);
    }
    bool requested() const { return requested_.load(); }
    // Sharing the lock with Request means that once Attach(nullptr) returns, no wake-up is still
    // using the old handle and it can be destroyed.
    void Attach(CURLM* multi) {
        std::lock_guard<std::mutex> hold(lock_);
        multi_ = multi;
    }

private:
    std::atomic<bool> requested_{false};
    std::mutex lock_;
    CURLM* multi_ = nullptr;
};

namespace {
// The abort of the fetch running on this worker thread, if any.
thread_local FetchAbort* t_abort = nullptr;

struct Defaults {
    std::string address;
    float timeoutSeconds = 10.0f;
    RemoteFetcher fetcher;
    std::string caFile;
};
Defaults& G() {
    static Defaults d;
    return d;
}
constexpr size_t kMaxBody = 1 << 20;  // bytes: a settings document, not a download

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    size_t n = size * count;
    // Returning fewer bytes than were offered makes libcurl fail the transfer. With 1,048,000
    // bytes held, a block of 1,000 would pass the limit of 1,048,576, so the whole fetch fails
    // rather than keeping a cut-off document.
    if (body->size() + n > kMaxBody) return 0;  // aborts the transfer
    body->append(data, n);
    return n;
}
}  // namespace

RemoteConfig::RemoteConfig(Scene&) {}

RemoteConfig::~RemoteConfig() {
    // A job that failed before starting has no abort. A custom fetcher that does not go through
    // CurlFetch ignores the request, and the join then waits for it to return.
    if (job_ && job_->abort) job_->abort->Request();
    if (worker_.joinable()) worker_.join();
}

void RemoteConfig::Configure(std::string address, float timeoutSeconds) {
    G().address = std::move(address);
    // Zero must not reach libcurl, which takes it to mean no time limit.
    G().timeoutSeconds = timeoutSeconds > 0 ? timeoutSeconds : 10.0f;
}

void RemoteConfig::SetFetcher(RemoteFetcher fetcher) {
    G().fetcher = std::move(fetcher);
}

void RemoteConfig::SetCaFile(std::string path) {
    G().caFile = std::move(path);
}

void RemoteConfig::FetchConfigs() {
    // The job stays set until Poll delivers it, so a call made after the worker has finished but
    // before delivery is ignored too.
    if (job_) return;
    job_ = std::make_shared<Job>();
    const std::string address = G().address;
    if (address.empty() || address.rfind("https://", 0) != 0) {
        // Failed before it began; still reported from the frame, never from inside this call.
        job_->reply.error = address.empty() ? "no remote configuration address is configured"
                                            : "remote configuration needs an https:// address";
        job_->done.store(true, std::memory_order_release);
        return;
    }
    // The worker gets its own copy of the trust setting: the main thread may change it meanwhile.
    RemoteFetcher fetcher = G().fetcher;
    if (!fetcher) {
        fetcher = [caFile = G().caFile](const std::string& a, float t) {
            return CurlFetch(a, t, caFile);
        };
    }
    if (!G().fetcher) {
        static std::once_flag once;
        // Global setup runs once, here on the calling thread, before a worker uses libcurl.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }
    // Assigning to a std::thread that is still joinable ends the program.
    if (worker_.joinable()) worker_.join();
    job_->abort = std::make_shared<FetchAbort>();
    // The lambda holds its own reference to the job and copies of the settings, and does not touch
    // this object.
    worker_ = std::thread([job = job_, fetcher, address, timeout = G().timeoutSeconds] {
        // The abort is passed through a thread-local because the RemoteFetcher signature has no
        // place for it; a custom fetcher that calls CurlFetch on this thread can be stopped as
        // well.
        t_abort = job->abort.get();
        job->reply = fetcher(address, timeout);
        t_abort = nullptr;
        // The release store pairs with the acquire load in Poll, making the finished reply visible
        // there. The reply must not be written after this.
        job->done.store(true, std::memory_order_release);
    });
}

void RemoteConfig::WaitForFetch() {
    if (worker_.joinable()) worker_.join();
}

void RemoteConfig::Poll() {
    if (!job_ || !job_->done.load(std::memory_order_acquire)) return;
    if (worker_.joinable()) worker_.join();
    // The job is taken out before delivery so that a listener may call FetchConfigs at once and
    // start a new fetch.
    std::shared_ptr<Job> job = std::move(job_);
    Deliver(job->reply);
}

// A good document replaces the old one whole, so keys it lacks disappear; after a failure the
// earlier settings stay. Listeners run last and already read the new values.
void RemoteConfig::Deliver(const HttpReply& reply) {
    RemoteFetchResult result;
    if (!reply.ok) {
        result.error = reply.error.empty() ? "fetch failed" : reply.error;
    } else {
        nlohmann::json doc = nlohmann::json::parse(reply.body, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            result.error = "the remote configuration is not a JSON object";
        } else {
            config_ = std::move(doc);
            result.ok = true;
        }
    }
    if (!result.ok) Debug::LogWarning("Remote configuration: ", Debug::Escape(result.error));
    fetchCompleted.Invoke(result);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    auto it = config_.find(std::string(key));
    return it == config_.end() ? defaultValue : JsonFloatOr(*it, defaultValue);
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) const {
    auto it = config_.find(std::string(key));
    return it == config_.end() ? defaultValue : JsonIntOr(*it, defaultValue);
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = config_.find(std::string(key));
    return it != config_.end() && it->is_string() ? it->get<std::string>()
                                                  : std::string(defaultValue);
}

bool RemoteConfig::HasKey(std::string_view key) const {
    return config_.contains(std::string(key));
}

HttpReply RemoteConfig::CurlFetch(const std::string& address, float timeoutSeconds) {
    return CurlFetch(address, timeoutSeconds, std::string());
}

// Blocks the calling thread until the transfer ends, fails or is aborted. On a thread without a
// t_abort it cannot be stopped early.
HttpReply RemoteConfig::CurlFetch(const std::string& address, float timeoutSeconds,
                                  const std::string& caFile) {
    HttpReply reply;
    CURL* curl = curl_easy_init();
    CURLM* multi = curl ? curl_multi_init() : nullptr;
    if (!curl || !multi) {
        if (curl) curl_easy_cleanup(curl);
        reply.error = "libcurl could not start";
        return reply;
    }
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are a thread
    // An HTTP status of 400 or above becomes an error instead of handing its error page over as
    // the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_multi_add_handle(multi, curl);
    // The multi interface waits in one place the main thread can wake: shutdown is immediate.
    FetchAbort* abort = t_abort;
    if (abort) abort->Attach(multi);
    CURLcode code = CURLE_OK;
    bool aborted = false;
    int running = 1;
    while (running) {
        if (abort && abort->requested()) {
            aborted = true;
            break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        // Waits up to a second, less if the network stirs or Request wakes it, and then the abort
        // flag is looked at again.
        if (running && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
    }
    if (!aborted && code == CURLE_OK) {
        int queued = 0;
        // CURLM_OK only says that the loop worked; the transfer's own outcome arrives as a
        // message, which must be read before the handle is removed.
        while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
            if (m->msg == CURLMSG_DONE) code = m->data.result;
        }
    }
    // Detach first: Request must not wake a handle that is being destroyed.
    if (abort) abort->Attach(nullptr);
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(curl);
    if (aborted) {
        reply.error = "the fetch was stopped";
        reply.body.clear();
    } else if (code == CURLE_OK) {
        reply.ok = true;
    } else {
        reply.error = message[0] ? message : curl_easy_strerror(code);
        reply.body.clear();
    }
    return reply;
}

}  // namespace sawari
