#pragma once
// The running application: its version, the network, the system browser, quitting.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sawari {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class Application {
public:
    static std::string version();
    // Fixes the version reported (tests of the update prompt); nullopt restores the build's.
    static void SetVersionOverride(std::optional<std::string> value);

    // Whether any network interface other than loopback is up with an address; looked up at most
    // every two seconds.
    static NetworkReachability internetReachability();
    // Fixes the answer (tests, scripted runs); nullopt goes back to asking the system.
    static void SetReachabilityOverride(std::optional<NetworkReachability> value);

    // Opens an http:// or https:// address in the system browser (xdg-open, no shell). Anything
    // else is refused and logged. False when refused or the browser could not be started.
    static bool OpenURL(std::string_view url);
    // Replaces the browser launch (tests); nullptr restores it.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static bool IsOpenableUrl(std::string_view url);

    // Asks the main loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuit();
};

}  // namespace sawari
