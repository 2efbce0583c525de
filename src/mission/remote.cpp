/*
 * Compares the running version with a remotely published one and reports lost connectivity. Awake
 * subscribes Panel and then requests the config; when the fetch completes, Panel stores both
 * numbers and opens or closes the update panel. Update tracks reachability separately on every
 * frame, and updateButton opens the store page.
 */
#include "mission/remote.h"

#include <cctype>
#include <charconv>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"
#include "platform/services/RemoteConfig.h"

namespace sawari {

float remote::ParseVersion(std::string_view version) {
    // Digits, then at most one dot and digits: the rest of a longer version is left out.
    size_t end = 0;
    while (end < version.size() && std::isdigit(static_cast<unsigned char>(version[end]))) ++end;
    // No leading digit, as in an empty string or "v1.3", gives 0.
    if (end == 0) return 0;
    if (end < version.size() && version[end] == '.') {
        size_t fraction = end + 1;
        while (fraction < version.size() &&
               std::isdigit(static_cast<unsigned char>(version[fraction]))) {
            ++fraction;
        }
        // A dot without digits after it is not taken in: "1." is read as 1.
        if (fraction > end + 1) end = fraction;
    }
    // "1.3.7" stops at the second dot and gives 1.3, while "1.3b" gives 0.
    bool trailingOk = end == version.size() || version[end] == '.';
    if (!trailingOk) return 0;
    float value = 0;
    auto [ptr, ec] = std::from_chars(version.data(), version.data() + end, value);
    return ec == std::errc() ? value : 0;
}

void remote::Awake() {
    RemoteConfig& config = scene().System<RemoteConfig>();
    // Removing first keeps one subscription if Awake runs again, and subscribing before the fetch
    // means a quick result is not missed.
    config.fetchCompleted.RemoveListener(this, &remote::Panel);
    config.fetchCompleted.AddListener(this, &remote::Panel);
    config.FetchConfigs(UserAtt{}, AppAtt{});
}

void remote::OnDestroy() {
    // The system may already be gone at teardown, hence the lookup that can return null.
    if (RemoteConfig* config = scene().FindSystem<RemoteConfig>()) {
        config->fetchCompleted.RemoveListener(this, &remote::Panel);
    }
}

void remote::Panel(const RemoteFetchResult& /*res*/) {
    RemoteConfig& config = scene().System<RemoteConfig>();
    Latestversion = config.GetFloat("update V", 0);
    CurrentVersion = ParseVersion(Application::version());
    GameObject* panel = StalePanelObj.get();
    if (!panel) {
        Debug::LogErrorOnce(this, "remote: StalePanelObj is not set");
        return;
    }
    // A running version above the published one leaves the panel as it was.
    if (CurrentVersion < Latestversion) panel->SetActive(true);
    if (CurrentVersion == Latestversion) panel->SetActive(false);
}

void remote::Update() {
    GameObject* indicator = InternetAv.get();
    if (!indicator) return;
    bool offline = Application::internetReachability() == NetworkReachability::NotReachable;
    if (indicator->activeSelf() != offline) indicator->SetActive(offline);
}

void remote::updateButton() {
    if (storeUrl.empty()) {
        Debug::LogWarning("remote: no store page address is set");
        return;
    }
    Application::OpenURL(storeUrl);
}

void remote::RegisterFields(ComponentRegistry& r) {
    r.Register<remote>("remote")
        .Reference("InternetAv", &remote::InternetAv, "GameObject")
        .Reference("StalePanelObj", &remote::StalePanelObj, "GameObject")
        .Field("storeUrl", &remote::storeUrl);
}

}  // namespace sawari
