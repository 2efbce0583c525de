/*
 * Exercises remote configuration fetches and the Application calls for links, reachability and
 * quitting. Most fetch tests set an address and a substitute fetcher, call FetchConfigs, wait for
 * the worker thread and then step the world; that step is when fetchCompleted reaches the
 * listener. The shutdown test instead lets a real transfer hang on a loopback socket. Address,
 * fetcher, opener, override and quit flag are static state that outlives a test, so they are put
 * back at the end.
 */
#include "platform/services/RemoteConfig.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "platform/services/Application.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class UpdateCheck : public Behaviour {
public:
    // Results are appended, not overwritten, so a test can tell one delivery from none or two.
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
        // Fetchers set by the tests may capture locals of a test body that has already ended by
        // now, so none may stay installed.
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
    // Stays false only if a refused address is turned down before any transfer starts.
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
        // The second frame gives a wrongly queued second result time to show up, so a count of
        // exactly 1 also proves that the repeated request was dropped.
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
    // The fetcher fills the captured locals on another thread, so they may be read only after this
    // wait. The fetch is then finished, yet its result is held back until the next Step.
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
        // Three stages can fail: the transfer, the parsing, and the shape of the document, as
        // [1.4] is valid JSON but has no keys.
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

TEST_F(RemoteFetch, NumbersOutOfRangeReadAsTheDefault) {
    RemoteConfig::Configure("https://config.example/sawari.json");
    // The whole numbers sit at the edges of integer types: 4294967297 is 2^32 + 1, and -2147483649
    // is one below the lowest int.
    RemoteConfig::SetFetcher([](const std::string&, float) {
        return HttpReply{true,
                         R"({"update V": 1e40, "low V": -1e40, "past32": 4294967297,
                             "belowInt": -2147483649, "int64": 9223372036854775807,
                             "u64": 18446744073709551615, "fine": 1.5, "whole": -7})",
                         ""};
    });
    config().FetchConfigs();
    config().WaitForFetch();
    world.Step();
    ASSERT_EQ(check->results.size(), 1u);
    EXPECT_EQ(config().GetFloat("update V", -1), -1);  // past the largest float
    EXPECT_EQ(config().GetFloat("low V", -1), -1);
    EXPECT_EQ(config().GetInt("past32", -1), -1);  // would wrap to 1
    EXPECT_EQ(config().GetInt("belowInt", 1), 1);
    // Cut to 32 bits, this value and the next would both become -1, so the default is 1 here to
    // tell a refusal from a wrap.
    EXPECT_EQ(config().GetInt("int64", 1), 1);
    EXPECT_EQ(config().GetInt("u64", 1), 1);
    // A float cannot hold this number exactly; the literal rounds the same way, to 4294967296, so
    // plain equality works.
    EXPECT_EQ(config().GetFloat("past32"), 4294967297.0f);  // still a fine float
    EXPECT_EQ(config().GetFloat("fine"), 1.5f);
    EXPECT_EQ(config().GetInt("whole"), -7);
}

// Accepts connections on loopback and never says a word: a fetch to it waits for ever.
class SilentServer {
public:
    // The zeroed address asks for port 0, so the system picks a free port and getsockname reads
    // back which one. The socket already listens when the constructor returns, so a client can
    // connect before Accept is called.
    SilentServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener_, 4);
        socklen_t len = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() {
        if (client_ >= 0) close(client_);
        close(listener_);
    }
    int port() const { return port_; }
    // Waits (at most `ms`) for the game to connect.
    bool Accept(int ms) {
        pollfd p{listener_, POLLIN, 0};
        // A bare accept would block for ever if nobody connected; poll gives 0 on timeout and -1
        // on error, and both count as failure.
        if (poll(&p, 1, ms) != 1) return false;
        client_ = accept(listener_, nullptr, nullptr);
        return client_ >= 0;
    }
    // Whether the game has hung up (after whatever it sent, such as its TLS hello).
    bool ClientClosed() {
        char buffer[4096];
        ssize_t n;
        // The end of the stream shows only after the buffered bytes are drained. Then recv gives 0
        // if the peer closed, or -1 if the connection is open with nothing to read, which counts
        // as not closed. Needs a successful Accept first.
        while ((n = recv(client_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
        }
        return n == 0;
    }

private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

TEST(RemoteShutdown, DestroyingTheSceneAbortsAFetchUnderWay) {
    SilentServer server;
    // The limit is far past the test: only an abort ends this transfer.
    RemoteConfig::Configure("https://127.0.0.1:" + std::to_string(server.port()) + "/c.json", 600);
    // Held by pointer so that the test can destroy the scene at a chosen moment, while the server
    // is still alive. The config reference below is dead after the reset.
    auto world = std::make_unique<test::TestWorld>();
    RemoteConfig& config = world->scene().System<RemoteConfig>();
    config.FetchConfigs();
    // Waiting for the connection proves that the transfer is really under way before the scene
    // goes.
    ASSERT_TRUE(server.Accept(10000));
    ASSERT_TRUE(config.fetching());
    auto before = std::chrono::steady_clock::now();
    world.reset();
    // A guard against a hang, far from any speed: before the abort this took the full limit.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30));
    // This check does not wait, so the connection must already be closed when the reset returns.
    EXPECT_TRUE(server.ClientClosed());
    RemoteConfig::Configure("");
}

TEST_F(RemoteFetch, ListenerDestroyedBeforeDeliveryIsSkipped) {
    RemoteConfig::Configure("");
    config().FetchConfigs();
    // The request has been made but its result not delivered, so the listener dies in between. The
    // fixture's check pointer must not be used from here on.
    world.scene().Destroy(check->gameObject());
    world.Step(2);  // delivery after the owner is gone must not touch it
    EXPECT_EQ(config().fetchCompleted.listenerCount(), 0u);
}

TEST(Application, OnlyWebAddressesReachTheBrowser) {
    test::TestWorld world;
    std::vector<std::string> opened;
    // Records the address instead of starting a browser. It reports success each time, so a false
    // from OpenURL comes from the address check.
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
    // A refused address cannot forge a line of its own in the log.
    size_t lines = world.log().size();
    Application::OpenURL("x\nerror: forged\r\x1b[2K");
    // Counted against the earlier size because the log may already hold entries from the refused
    // cases above.
    ASSERT_EQ(world.log().size(), lines + 1);
    const std::string& logged = world.log().back();
    EXPECT_EQ(logged.find_first_of("\n\r\x1b"), std::string::npos) << logged;
    // Control characters appear spelled out: the newline as a backslash and an n, the escape byte
    // as the four characters \x1b.
    EXPECT_NE(logged.find("x\\nerror: forged\\r\\x1b[2K"), std::string::npos) << logged;
    // The opener refers to the local vector, so it must be removed before the test returns.
    Application::SetUrlOpener(nullptr);
}

TEST(Application, ReachabilityOverrideAndQuitFlag) {
    Application::SetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Application::internetReachability(),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    // An empty optional takes the override off again.
    Application::SetReachabilityOverride(std::nullopt);
    EXPECT_FALSE(Application::version().empty());
    EXPECT_FALSE(Application::quitRequested());
    // Quit raises a flag and returns, so the test can go on to read it and then clear it for later
    // tests.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::ClearQuit();
}

}  // namespace
}  // namespace sawari
