#include "platform/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include "platform/services/Application.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class UpdateCheck : public Behaviour {
public:
    std::vector<RemoteFetchResult> results;
    void Panel(const RemoteFetchResult& r) { results.push_back(r); }
};

class RemoteFetch : public ::testing::Test {
protected:
    void SetUp() override {
        check = &world.Spawn<UpdateCheck>();
        config().fetchCompleted.AddListener(check, &UpdateCheck::Panel);
    }
    void TearDown() override {
        RemoteConfig::Configure("");
        RemoteConfig::SetFetcher(nullptr);
    }
    RemoteConfig& config() { return world.scene().System<RemoteConfig>(); }
    test::TestWorld world;
    UpdateCheck* check = nullptr;
};

TEST_F(RemoteFetch, WithoutUsableAddressFailsCleanlyOnTheNextFrame) {
    struct Case {
        const char* address;
        const char* error;
    } cases[] = {
        {"", "no remote configuration address"},         // nothing configured
        {"http://example.com/config.json", "https://"},  // plain http is refused
        {"file:///etc/passwd", "https://"},              // so is everything else
    };
    bool fetcherCalled = false;
    RemoteConfig::SetFetcher([&](const std::string&, float) {
        fetcherCalled = true;
        return HttpReply{};
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        check->results.clear();
        RemoteConfig::Configure(c.address);
        config().FetchConfigs(RemoteConfig::UserAttributes{}, RemoteConfig::AppAttributes{});
        config().FetchConfigs();              // one at a time: ignored
        EXPECT_TRUE(check->results.empty());  // never from inside the call
        world.Step(2);
        ASSERT_EQ(check->results.size(), 1u);
        EXPECT_FALSE(check->results[0].ok);
        EXPECT_NE(check->results[0].error.find(c.error), std::string::npos);
        EXPECT_EQ(config().GetFloat("update V", 0), 0);
    }
    EXPECT_FALSE(fetcherCalled);
}

TEST_F(RemoteFetch, DocumentIsParsedAndDeliveredOnTheMainThread) {
    std::string seenAddress;
    float seenTimeout = 0;
    std::thread::id fetchThread, deliverThread;
    RemoteConfig::Configure("https://config.example/sawari.json", 4);
    RemoteConfig::SetFetcher([&](const std::string& address, float timeout) {
        seenAddress = address;
        seenTimeout = timeout;
        fetchThread = std::this_thread::get_id();
        return HttpReply{true, R"({"update V": 1.3, "count": 2, "note": "hi"})", ""};
    });
    config().FetchConfigs();
    config().WaitForFetch();
    EXPECT_TRUE(check->results.empty());
    world.Step();
    ASSERT_EQ(check->results.size(), 1u);
    EXPECT_TRUE(check->results[0].ok);
    EXPECT_NE(fetchThread, std::this_thread::get_id());
    EXPECT_EQ(seenAddress, "https://config.example/sawari.json");
    EXPECT_EQ(seenTimeout, 4);
    EXPECT_FLOAT_EQ(config().GetFloat("update V"), 1.3f);
    EXPECT_EQ(config().GetInt("count"), 2);
    EXPECT_EQ(config().GetString("note"), "hi");
    EXPECT_EQ(config().GetFloat("missing", -1), -1);

    // A bad second answer is a failure and keeps what the first one brought.
    struct Case {
        const char* what;
        HttpReply reply;
    } failures[] = {
        {"transfer failed", {false, "", "timed out"}},
        {"not JSON", {true, "<html>oops</html>", ""}},
        {"not an object", {true, "[1.4]", ""}},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.what);
        check->results.clear();
        RemoteConfig::SetFetcher([&](const std::string&, float) { return c.reply; });
        config().FetchConfigs();
        config().WaitForFetch();
        world.Step();
        ASSERT_EQ(check->results.size(), 1u);
        EXPECT_FALSE(check->results[0].ok);
        EXPECT_FLOAT_EQ(config().GetFloat("update V"), 1.3f);
    }
}

TEST_F(RemoteFetch, ListenerDestroyedBeforeDeliveryIsSkipped) {
    RemoteConfig::Configure("");
    config().FetchConfigs();
    world.scene().Destroy(check->gameObject());
    world.Step(2);  // delivery after the owner is gone must not touch it
    EXPECT_EQ(config().fetchCompleted.listenerCount(), 0u);
}

TEST(Application, OnlyWebAddressesReachTheBrowser) {
    test::TestWorld world;
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},  // the scheme is case-insensitive
        {"https://", false},            // nothing after the scheme
        {"ftp://example.com", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://a.com/ x", false},        // no spaces: they split arguments elsewhere
        {"https://a.com/\n--help", false},  // no control characters
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(opened.size(), 3u);
    Application::SetUrlOpener(nullptr);
}

TEST(Application, ReachabilityOverrideAndQuitFlag) {
    Application::SetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Application::internetReachability(),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    Application::SetReachabilityOverride(std::nullopt);
    EXPECT_FALSE(Application::version().empty());
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::ClearQuit();
}

}  // namespace
}  // namespace sawari
