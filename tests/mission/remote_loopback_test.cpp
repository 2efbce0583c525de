// The update prompt against a real HTTPS server on 127.0.0.1: libcurl, TLS with a certificate
// made for the test and trusted for the test alone, and each kind of answer the server can give.
#include <gtest/gtest.h>

#include "mission/remote.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/RemoteConfig.h"
#include "support/LoopbackHttpsServer.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// Runs the update prompt end to end, from HTTPS request to panel visibility, with a loopback
// server of its own for each test. A test scripts the server's reply, then PanelAfterFetch builds
// a fresh scene, waits for the fetch, steps a frame and returns whether the panel is shown,
// leaving the fetch result in lastOk. Version, address and CA file are set through static calls
// that outlive a scene, so they are set before a fetch and reset in TearDown. The certificate test
// skips the helper and talks to RemoteConfig directly.
class UpdatePromptOverHttps : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.ok()) << server.error(); }
    void TearDown() override {
        RemoteConfig::Configure("");
        RemoteConfig::SetCaFile("");
        Application::SetVersionOverride(std::nullopt);
    }
    // A fresh scene running `running`, its panel shown or not, fetching from the server once.
    bool PanelAfterFetch(const char* running, bool shownBefore, float timeoutSeconds = 5.0f) {
        test::TestWorld world;
        Application::SetVersionOverride(std::string(running));
        RemoteConfig::Configure(server.Address(), timeoutSeconds);
        RemoteConfig::SetCaFile(server.caFile());
        GameObject& panel = world.Create("StalePanel");
        panel.SetActive(shownBefore);
        {
            // The inner braces end the build scope once StalePanelObj is set and before the fetch
            // is awaited, so the component has its panel while the scene is still being built.
            Scene::BuildScope build(world.scene());
            auto& r = world.Spawn<remote>("Remote");
            r.StalePanelObj = &panel;
        }
        RemoteConfig& config = world.scene().System<RemoteConfig>();
        bool delivered = false;
        bool ok = false;
        auto listener = [&](const RemoteFetchResult& res) {
            delivered = true;
            ok = res.ok;
        };
        // Nothing here calls FetchConfigs: spawning the remote brings the fetch about. The
        // listener has to be in place before the step below delivers the result.
        config.fetchCompleted.AddListener(listener);
        config.WaitForFetch();
        world.Step();
        // Without this check, a fetch that never reported back would pass every row that expects
        // an unchanged panel.
        EXPECT_TRUE(delivered);
        lastOk = ok;
        return panel.activeSelf();
    }
    test::LoopbackHttpsServer server;
    bool lastOk = false;
};

TEST_F(UpdatePromptOverHttps, ThePanelFollowsEachAnswer) {
    struct Case {
        const char* body;
        int status;
        // fetched tells two kinds of unchanged panel apart: a document without the key is still a
        // good fetch, while garbage is a failed one.
        bool shownBefore, shownAfter, fetched;
        const char* why;
    } cases[] = {
        {R"({"update V": 1.3})", 200, false, true, true, "a newer version is published: shown"},
        {R"({"update V": 1.2})", 200, true, false, true, "the running version: hidden"},
        {R"({"update V": 1.1})", 200, true, true, true, "an older one: left shown"},
        {R"({"update V": 1.1})", 200, false, false, true, "an older one: left hidden"},
        {R"({"other": 4})", 200, true, true, true, "no such key: left as it was"},
        {"<html>oops", 200, true, true, false, "garbage: the fetch fails, nothing changes"},
        {"{", 200, false, false, false, "cut-off JSON: the same"},
        {R"({"update V": 9})", 500, false, false, false, "a server error is no answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The status 500 row carries a valid version 9, which would show the hidden panel if the
        // body were read despite the status.
        server.Answer(c.body, c.status);
        EXPECT_EQ(PanelAfterFetch("1.2", c.shownBefore), c.shownAfter);
        EXPECT_EQ(lastOk, c.fetched);
    }
    // One request for each of the eight rows, so a failed fetch is not retried.
    EXPECT_EQ(server.requests(), 8);
}

TEST_F(UpdatePromptOverHttps, NoAnswerEndsAtTheTimeLimitAndChangesNothing) {
    server.Silent();
    // Both starting states are tried, as a prompt that hides or shows on timeout would match one
    // of them.
    for (bool shown : {true, false}) {
        EXPECT_EQ(PanelAfterFetch("1.2", shown, 0.5f), shown);
        EXPECT_FALSE(lastOk);
    }
}

TEST_F(UpdatePromptOverHttps, AnUntrustedCertificateIsRefused) {
    // Without the test's certificate the system store decides, and it does not know ours.
    server.Answer(R"({"update V": 9})");
    for (const char* caFile : {"", "/nonexistent/loopback-ca.pem"}) {
        SCOPED_TRACE(caFile);
        test::TestWorld world;
        RemoteConfig::Configure(server.Address(), 5.0f);
        RemoteConfig::SetCaFile(caFile);
        RemoteConfig& config = world.scene().System<RemoteConfig>();
        std::string error;
        config.fetchCompleted.AddListener([&](const RemoteFetchResult& res) { error = res.error; });
        // This scene has no remote component, so the fetch is started by hand.
        config.FetchConfigs();
        config.WaitForFetch();
        world.Step();
        EXPECT_NE(error.find("certificate"), std::string::npos) << error;
        EXPECT_FALSE(config.HasKey("update V"));
    }
    EXPECT_EQ(server.requests(), 0);  // refused during the handshake, before any request
}

}  // namespace
}  // namespace sawari
