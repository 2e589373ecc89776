/*
 * Runs the web client against servers on this machine and checks how answers, failures, refusals
 * and redirects are reported. A request advances as the engine steps, so tests alternate between
 * stepping and waiting for socket activity until isDone is set. Addresses the client does not
 * accept are finished by Get itself, before any step. Timeouts are measured on the engine's
 * stopwatch, which lets a test reach one by running frames. Tests build further clients beside the
 * fixture's own when they need other options.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Device.h"
#include "platform/web/WebClient.h"
#include "platform/TempDir.h"
#include "support/LoopbackServer.h"
#include "support/TlsLoopbackServer.h"

namespace {

using platform::WebResult;

using testsupport::LoopbackServer;

// Binding to port 0 lets the system choose a free port, which getsockname then reads back. The
// socket is closed again, so nothing listens there and a connection is turned down.
int UnusedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

struct WebFixture : ::testing::Test {
    engine::Engine e;
    platform::Device device;
    LoopbackServer server{{
        {"/ok", {"200 OK", "{\"version\":\"1\"}"}},
        {"/big", {"200 OK", std::string(5000, 'x')}},
        {"/bigunsized", {"200 OK", std::string(5000, 'x'), false}},
    }};
    // The limit of 1000 bytes is below the 5000 of the two big answers and above the small ones.
    platform::WebClient client{e, {.timeoutSeconds = 30, .maxBytes = 1000, .allowLoopbackHttp = true, .clock = &e.stopwatch()}};

    void SetUp() override {
        // Set here and not in the list above because the address contains the port, known once the
        // server runs.
        server.Set("/tohttp", {"302 Found", "", true, "Location: " + server.Url("/ok") + "\r\n"});
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Steps until the request ends, waiting on its socket between steps instead of spinning.
    bool Finish(const platform::WebRequestPtr& r) {
        // The count is bounded so that a request that never ends fails the test instead of hanging
        // it.
        for (int i = 0; i < 600 && !r->isDone; ++i) {
            e.Step();
            if (!r->isDone) client.WaitForActivity(100);
        }
        return r->isDone;
    }
};

// A 404 is an HTTP error and keeps its body. An oversized answer or a refused redirect counts as a
// connection error: the status code already received stays, but the text is empty. Some expected
// words lack their first letter so that either case matches.
TEST_F(WebFixture, AnswersTellSuccessFromHttpAndNetworkErrors) {
    struct Case {
        std::string url;
        WebResult result;
        long code;
        std::string text;
        std::string error;
    } const cases[] = {
        {server.Url("/ok"), WebResult::Success, 200, "{\"version\":\"1\"}", ""},
        {server.Url("/missing"), WebResult::ProtocolError, 404, "nope", "HTTP/1.1 404 Not Found"},
        {server.Url("/big"), WebResult::ConnectionError, 200, "", "larger than 1000 bytes"},
        {server.Url("/bigunsized"), WebResult::ConnectionError, 200, "", "larger than 1000 bytes"},
        {server.Url("/tohttp"), WebResult::ConnectionError, 302, "", "rotocol"},
        {"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/ok", WebResult::ConnectionError, 0, "", "onnect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = client.Get(c.url);
        ASSERT_TRUE(Finish(r));
        EXPECT_EQ(r->result, c.result);
        EXPECT_EQ(r->isNetworkError(), c.result == WebResult::ConnectionError);
        EXPECT_EQ(r->isHttpError(), c.result == WebResult::ProtocolError);
        EXPECT_EQ(r->responseCode, c.code);
        EXPECT_EQ(r->text, c.text);
        EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
    }
    // Finished requests must not stay in the client, whichever way they ended.
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(WebFixture, ASilentServerTimesOutOnTheClientsClock) {
    platform::WebClient quick{e, {.timeoutSeconds = 0.5, .allowLoopbackHttp = true, .clock = &e.stopwatch()}};
    auto r = quick.Get(server.Url("/silent"));
    // With frames of a sixtieth of a second, 29 frames are about 0.483 s, just short of the 0.5 s
    // limit, and 31 are about 0.517 s.
    e.RunFrames(29);
    EXPECT_FALSE(r->isDone);
    e.RunFrames(2);
    ASSERT_TRUE(r->isDone);
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_NE(r->error.find("timed out"), std::string::npos);
}

// Plain HTTP needs both the client's option and a literal loopback address: the name "localhost"
// is refused although the port is the running server's.
TEST_F(WebFixture, OnlyHttpsLeavesTheMachine) {
    platform::WebClient strict{e, {}};
    struct Case {
        platform::WebClient* via;
        std::string url;
    } const cases[] = {
        {&strict, server.Url("/ok")},  // loopback, but this client does not allow plain HTTP
        {&client, "http://example.com/names.json"},
        {&client, "http://localhost:" + std::to_string(server.port()) + "/ok"},
        {&client, "ftp://127.0.0.1/x"},
        {&client, "file:///etc/passwd"},
        {&client, "not a url"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = c.via->Get(c.url);
        // No step has run since Get, so the refusal must come from Get itself.
        EXPECT_TRUE(r->isDone);  // refused at once, nothing sent
        EXPECT_TRUE(r->isNetworkError());
        EXPECT_NE(r->error.find("refused"), std::string::npos);
    }
    EXPECT_TRUE(engine::Log::Contains("refused", engine::LogLevel::Error));
}

// The server is running and the address works in other tests, so the failure comes from the
// device's state alone.
TEST_F(WebFixture, AnOfflineDeviceFailsEveryRequest) {
    device.internetReachability = platform::NetworkReachability::NotReachable;
    auto r = client.Get(server.Url("/ok"));
    EXPECT_TRUE(r->isDone);
    EXPECT_TRUE(r->isNetworkError());
}

// Uses the client as game code would: WebGet takes no client, and the routine sleeps until the
// request is done. The address must be set before the first step, since Start reads it.
struct Fetcher final : engine::Behaviour {
    std::string url;
    std::string got;
    bool finished = false;
    void Start() override { StartCoroutine(Fetch()); }
    engine::Routine Fetch() {
        auto r = platform::WebGet(url);
        co_await engine::WaitForOperation{r};
        got = r->succeeded() ? r->text : r->error;
        finished = true;
    }
};

TEST_F(WebFixture, ARoutineAwaitsTheAnswerOnTheMainThread) {
    auto& f = e.CreateObject("Loader")->AddComponent<Fetcher>();
    f.url = server.Url("/ok");
    // Waits on the routine's own flag, not the request's, because the routine has to resume before
    // got is filled.
    for (int i = 0; i < 600 && !f.finished; ++i) {
        e.Step();
        if (!f.finished) client.WaitForActivity(100);
    }
    EXPECT_EQ(f.got, "{\"version\":\"1\"}");
}

}  // namespace

namespace {

// Adds an HTTPS server whose authority file is written into dir, so dir is declared first and
// removed last.
struct SecureWeb : WebFixture {
    TempDir dir;
    testsupport::TlsLoopbackServer tls{{{"/names", {"200 OK", "{\"version\":\"tls\"}"}}}, dir / "ca.pem"};

    // Takes the client as a parameter because the request's socket belongs to that client; waiting
    // on the fixture's would not notice its activity.
    bool FinishOn(platform::WebClient& via, const platform::WebRequestPtr& r) {
        for (int i = 0; i < 600 && !r->isDone; ++i) {
            e.Step();
            if (!r->isDone) via.WaitForActivity(100);
        }
        return r->isDone;
    }
};

// The two clients differ in caFile alone, so the different outcomes come from the authority file.
TEST_F(SecureWeb, AnHttpsServerIsTrustedThroughTheAuthorityFileTheRunGives) {
    platform::WebClient trusting{e, {.loopbackOnly = true, .caFile = tls.caFile().string(), .clock = &e.stopwatch()}};
    auto ok = trusting.Get(tls.Url("/names"));
    ASSERT_TRUE(FinishOn(trusting, ok));
    EXPECT_TRUE(ok->succeeded()) << ok->error;
    EXPECT_EQ(ok->text, "{\"version\":\"tls\"}");

    platform::WebClient system{e, {.loopbackOnly = true, .clock = &e.stopwatch()}};
    auto refused = system.Get(tls.Url("/names"));
    ASSERT_TRUE(FinishOn(system, refused));
    EXPECT_TRUE(refused->isNetworkError());  // the system's authorities do not know this one
}

// The client is given this server's own authority file, which leaves the protocol version as the
// reason for the failure.
TEST_F(SecureWeb, AServerOlderThanTls12IsRefused) {
    TempDir other;
    testsupport::TlsLoopbackServer old{{{"/names", {"200 OK", "old"}}}, other / "ca.pem", TLS1_1_VERSION};
    platform::WebClient trusting{e, {.loopbackOnly = true, .caFile = old.caFile().string(), .clock = &e.stopwatch()}};
    auto r = trusting.Get(old.Url("/names"));
    ASSERT_TRUE(FinishOn(trusting, r));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_TRUE(r->text.empty());
}

TEST_F(WebFixture, EveryRedirectIsCheckedLikeTheFirstAddress) {
    platform::WebClient local{e, {.allowLoopbackHttp = true, .loopbackOnly = true, .clock = &e.stopwatch()}};
    server.Set("/away", {"302 Found", "", true, "Location: https://localhost:1/names\r\n"});
    server.Set("/far", {"301 Moved Permanently", "", true, "Location: https://203.0.113.9/names\r\n"});
    server.Set("/loop", {"302 Found", "", true, "Location: " + server.Url("/loop") + "\r\n"});
    struct Case {
        std::string path, error;
    } const cases[] = {
        {"/away", "this machine only"},
        {"/far", "this machine only"},
        {"/tohttp", "protocol must be HTTPS"},
        {"/loop", "protocol must be HTTPS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = local.Get(server.Url(c.path));
        // Written out because Finish waits on the fixture's client and this request belongs to
        // local.
        for (int i = 0; i < 600 && !r->isDone; ++i) {
            e.Step();
            if (!r->isDone) local.WaitForActivity(100);
        }
        ASSERT_TRUE(r->isDone);
        EXPECT_TRUE(r->isNetworkError());
        EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
    }
    EXPECT_TRUE(engine::Log::Contains("refused at its redirect", engine::LogLevel::Error));
}

// Here the targets are HTTPS on this machine, so the address check passes and the number of
// redirects is what ends /loop: five are followed and the next one fails the request.
TEST_F(SecureWeb, RedirectsBetweenHttpsAddressesOfThisMachineAreFollowedUpToFive) {
    tls.Set("/moved", {"302 Found", "", true, "Location: " + tls.Url("/names") + "\r\n"});
    tls.Set("/loop", {"307 Temporary Redirect", "", true, "Location: " + tls.Url("/loop") + "\r\n"});
    platform::WebClient trusting{e, {.loopbackOnly = true, .caFile = tls.caFile().string(), .clock = &e.stopwatch()}};
    auto moved = trusting.Get(tls.Url("/moved"));
    ASSERT_TRUE(FinishOn(trusting, moved));
    EXPECT_TRUE(moved->succeeded()) << moved->error;
    EXPECT_EQ(moved->text, "{\"version\":\"tls\"}");
    auto loop = trusting.Get(tls.Url("/loop"));
    ASSERT_TRUE(FinishOn(trusting, loop));
    EXPECT_TRUE(loop->isNetworkError());
    EXPECT_NE(loop->error.find("more than 5 redirects"), std::string::npos) << loop->error;
}

}  // namespace
