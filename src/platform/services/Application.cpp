/*
 * Answers questions about the running program and passes addresses to the desktop's browser. One
 * function-local AppState holds the overrides, the cached network answer and the quit flag, so the
 * static methods share it without an instance. Overrides are consulted first, and clearing one
 * brings back the real lookup or launch. The quit flag is atomic; the rest of the state has no
 * lock.
 */
#include "platform/services/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace sawari {

namespace {
struct AppState {
    std::optional<NetworkReachability> reachabilityOverride;
    NetworkReachability lastReachability = NetworkReachability::NotReachable;
    std::chrono::steady_clock::time_point lastCheck{};
    bool checked = false;
    std::function<bool(const std::string&)> opener;
    std::atomic<bool> quit{false};
};
AppState& G() {
    static AppState s;
    return s;
}

// No host is contacted: one running non-loopback interface with an IPv4 or IPv6 address is enough,
// so a network with no way out still counts as reachable.
NetworkReachability AskSystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    NetworkReachability r = NetworkReachability::NotReachable;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, which must be skipped before its
        // family is read.
        if (!a->ifa_addr) continue;
        int family = a->ifa_addr->sa_family;
        bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        if (up && !(a->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6)) {
            r = NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
    }
    freeifaddrs(list);
    return r;
}

// True means the process started, not that a page opened. The address travels as a single
// argument, so characters such as & and ; keep no shell meaning.
bool LaunchBrowser(const std::string& url) {
    pid_t pid = 0;
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
    // Reap it without holding up the frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}
}  // namespace

namespace {
std::optional<std::string>& VersionOverride() {
    static std::optional<std::string> value;
    return value;
}
}  // namespace

std::string Application::version() {
    return VersionOverride() ? *VersionOverride() : std::string(SAWARI_VERSION);
}

void Application::SetVersionOverride(std::optional<std::string> value) {
    VersionOverride() = std::move(value);
}

NetworkReachability Application::internetReachability() {
    AppState& s = G();
    if (s.reachabilityOverride) return *s.reachabilityOverride;
    auto now = std::chrono::steady_clock::now();
    // With a lookup at 0 s, a call at 1.5 s reuses the answer and one at 2.1 s asks again. The
    // checked flag forces the first lookup whatever the clock reads.
    if (!s.checked || now - s.lastCheck > std::chrono::seconds(2)) {
        s.lastReachability = AskSystem();
        s.lastCheck = now;
        s.checked = true;
    }
    return s.lastReachability;
}

void Application::SetReachabilityOverride(std::optional<NetworkReachability> value) {
    G().reachabilityOverride = value;
}

bool Application::IsOpenableUrl(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    if (url.size() > 2048) return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;  // no spaces or control characters
    }
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("Not opening '", Debug::Escape(url),
                          "': only http:// and https:// addresses open");
        return false;
    }
    std::string u(url);
    bool ok = G().opener ? G().opener(u) : LaunchBrowser(u);
    if (!ok) Debug::LogWarning("Could not open '", Debug::Escape(u), "' in a browser");
    return ok;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    G().opener = std::move(opener);
}

void Application::Quit() {
    G().quit.store(true);
}
bool Application::quitRequested() {
    return G().quit.load();
}
void Application::ClearQuit() {
    G().quit.store(false);
}

}  // namespace sawari
