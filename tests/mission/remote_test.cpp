/*
 * Checks the update panel, the offline indicator and the store button of the remote component with
 * the network replaced by hooks. Start sets the running version, installs a fetcher that returns a
 * fixed document and adds the component with its two objects; Deliver waits for that fetch and
 * steps one frame so the answer reaches the panel. The overrides are static, so TearDown clears
 * them for the next test.
 */
#include "mission/remote.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/RemoteConfig.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class UpdatePrompt : public ::testing::Test {
protected:
    void TearDown() override {
        RemoteConfig::Configure("");
        RemoteConfig::SetFetcher(nullptr);
        Application::SetVersionOverride(std::nullopt);
        Application::SetReachabilityOverride(std::nullopt);
        Application::SetUrlOpener(nullptr);
    }
    // A scene whose panel starts shown or hidden, fetching a document that says `published`.
    remote& Start(const std::string& running, const std::string& document, bool panelShown) {
        Application::SetVersionOverride(running);
        RemoteConfig::Configure("https://config.example/sawari.json");
        // The lambda keeps its own copy of the document because the fetcher outlives this call. It
        // ignores the address and the time limit, so the address above is never contacted.
        RemoteConfig::SetFetcher([document](const std::string&, float) {
            return HttpReply{true, document, ""};
        });
        panel.SetActive(panelShown);
        GameObject& o = world.Create("Remote");
        Scene::BuildScope build(world.scene());
        auto& r = o.AddComponent<remote>();
        r.StalePanelObj = &panel;
        r.InternetAv = &indicator;
        return r;
    }
    void Deliver() {
        world.scene().System<RemoteConfig>().WaitForFetch();
        world.Step();
    }
    // world must stay declared before the two references, which are initialised from it in
    // declaration order.
    test::TestWorld world;
    GameObject& panel = world.Create("StalePanel");
    GameObject& indicator = world.Create("NoInternet");
};

TEST_F(UpdatePrompt, ThePanelFollowsThePublishedVersion) {
    struct Case {
        const char* running;
        const char* document;
        bool shownBefore;
        bool shownAfter;
        const char* why;
    } cases[] = {
        {"1.2", R"({"update V": 1.3})", false, true, "older: shown"},
        {"1.3", R"({"update V": 1.3})", true, false, "the same: hidden"},
        {"1.4", R"({"update V": 1.3})", true, true, "newer: left as it was (shown)"},
        {"1.4", R"({"update V": 1.3})", false, false, "newer: left as it was (hidden)"},
        {"1.2", R"({"other": 2})", true, true, "no key reads 0: nothing changes"},
        {"0.1.0", R"({"update V": 0.1})", true, false, "three parts compare by two"},
        {"0.1.0", R"({"update V": 0.2})", false, true, "three parts: older is still older"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Example: "0.1.0" parses to 0.1, which equals a published 0.1 and hides the panel, but is
        // below 0.2 and shows it. A missing key reads 0, so 1.2 counts as newer and the panel is
        // left alone.
        remote& r = Start(c.running, c.document, c.shownBefore);
        Deliver();
        EXPECT_EQ(panel.activeSelf(), c.shownAfter);
        // The world is shared by the rows, so the old remote has to go before the next Start, or
        // two of them would drive the same panel.
        world.scene().DestroyImmediate(r.gameObject());
    }
}

// A part that is not wholly numeric makes the whole result 0: "1.3b" does not fall back to 1.3.
TEST_F(UpdatePrompt, VersionStringsParseByTheirFirstTwoParts) {
    EXPECT_FLOAT_EQ(remote::ParseVersion("1.3"), 1.3f);
    EXPECT_FLOAT_EQ(remote::ParseVersion("2"), 2.0f);
    EXPECT_FLOAT_EQ(remote::ParseVersion("0.1.0"), 0.1f);
    EXPECT_EQ(remote::ParseVersion("beta"), 0);
    EXPECT_EQ(remote::ParseVersion("1.3b"), 0);
    EXPECT_EQ(remote::ParseVersion(""), 0);
}

TEST_F(UpdatePrompt, TheIndicatorShowsWhileOfflineFromTheNextFrame) {
    Start("1.3", "{}", false);
    // Local network and carrier data both count as online. The change shows only after a step,
    // since the component picks it up during a frame.
    Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    world.Step();
    EXPECT_FALSE(indicator.activeSelf());
    Application::SetReachabilityOverride(NetworkReachability::NotReachable);
    world.Step();
    EXPECT_TRUE(indicator.activeSelf());
    Application::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    world.Step();
    EXPECT_FALSE(indicator.activeSelf());
}

TEST_F(UpdatePrompt, TheUpdateButtonOpensTheStorePage) {
    remote& r = Start("1.3", "{}", false);
    std::string opened;
    // The opener records the address instead of opening it. It refers to a local, so it must not
    // be called once this body ends; TearDown removes it.
    Application::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    // Set after Start, which shows that the button reads the address when pressed.
    r.storeUrl = "https://store.example/sawari";
    r.updateButton();
    EXPECT_EQ(opened, "https://store.example/sawari");
}

}  // namespace
}  // namespace sawari
