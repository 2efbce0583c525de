#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class ComponentRegistry;

struct RemoteFetchResult;

// Tells the player a newer version is out (the published "update V" above the running one)
// and shows a no-internet indicator while the device is offline.
class remote : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    struct UserAtt {};
    struct AppAtt {};

    Ref<GameObject> InternetAv;     // the no-internet indicator
    Ref<GameObject> StalePanelObj;  // the update-available panel
    float CurrentVersion = 0;
    bool stalePanel = false;  // held for the scene
    int adssec = 0;           // held for the scene
    float Latestversion = 0;
    std::string storeUrl;  // the game's store page, set by the scene

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Panel(const RemoteFetchResult& res);
    void updateButton();

    // "major.minor" of a version string as a number: "1.3" is 1.3 and "0.1.0" is 0.1, so a
    // three-part version compares by its first two parts; anything else is 0.
    static float ParseVersion(std::string_view version);
};

}  // namespace sawari
