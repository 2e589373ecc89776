#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace engine {
class Engine;
class Stopwatch;
}  // namespace engine

namespace platform {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError };

// One GET. Await it in a routine: `co_await engine::WaitForOperation{request};`.
// A network error (refused, unreachable, timed out, too large) is a ConnectionError; an
// answer with a status of 400 or more is a ProtocolError (its body is kept in `text`).
class WebRequest final : public engine::AsyncOperation {
public:
    std::string url;
    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string text;
    std::string error;

    bool isNetworkError() const { return result == WebResult::ConnectionError; }
    bool isHttpError() const { return result == WebResult::ProtocolError; }
    bool succeeded() const { return result == WebResult::Success; }
};
using WebRequestPtr = std::shared_ptr<WebRequest>;

struct WebOptions {
    double timeoutSeconds = 30;
    size_t maxBytes = size_t(4) << 20;
    // Plain HTTP to 127.0.0.1 / [::1] only; for tests with a local server.
    bool allowLoopbackHttp = false;
    // Every host but this machine refused, at every redirect too, so a test run never leaves it.
    bool loopbackOnly = false;
    // The certificate authorities to trust, a PEM file; empty: the system's.
    std::string caFile;
    // Measures the time-out; real time when null. Tests pass the engine's step stopwatch.
    const engine::Stopwatch* clock = nullptr;
};

// GET requests over HTTPS (TLS 1.2 or later, peer and host verified; at most 5 redirects,
// each to an HTTPS address and checked like the first address), driven from the
// engine's frame step on the main thread: no worker thread, no lock. While the device is
// offline every request fails at once as a network error. The newest client is current.
class WebClient {
public:
    explicit WebClient(engine::Engine& engine, WebOptions options = {});
    ~WebClient();  // running requests end as network errors
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    static WebClient* Current();

    WebRequestPtr Get(std::string url);
    void Poll();  // the step calls it; harmless to call by hand
    // Blocks on the running transfers' sockets for at most this long (tests use it instead
    // of spinning); false when nothing is running.
    bool WaitForActivity(int maxMilliseconds);
    size_t activeCount() const;
    const WebOptions& options() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
    WebClient* previous_ = nullptr;
};

// A GET through the current client; a network error when no client is running.
WebRequestPtr WebGet(std::string url);

}  // namespace platform
