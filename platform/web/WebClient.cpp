/*
 * Runs GET requests on one curl multi handle that is advanced a little by each Poll, without
 * blocking. Get checks the address, adds a Transfer to the list and starts it; Poll then moves the
 * data, follows redirects hop by hop, completes finished requests and last of all expires those
 * past their deadline. The caller and the Transfer share the WebRequest, so the result stays
 * readable after the Transfer is gone. The engine's poller holds the state only weakly, so
 * destroying the client ends its running requests even if the engine lives on.
 */
#include "platform/web/WebClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <list>
#include <mutex>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Device.h"

namespace platform {
namespace {

WebClient* gCurrent = nullptr;

struct UrlParts {
    std::string scheme, host;
};

// Uses curl's own parser, so the host that gets checked is the host curl will connect to. With no
// flags set, an address without a scheme is rejected instead of guessed at. The parts are copied
// into strings before curl's buffers are freed.
std::optional<UrlParts> ParseUrl(const std::string& url) {
    CURLU* u = curl_url();
    std::optional<UrlParts> out;
    if (u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char *scheme = nullptr, *host = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK)
            out = UrlParts{scheme, host};
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return out;
}

// Address literals only: a name could resolve anywhere.
bool IsLoopbackHost(const std::string& host) {
    // curl keeps the brackets around an IPv6 host, so the comparison includes them.
    if (host == "[::1]") return true;
    in_addr a{};
    return inet_pton(AF_INET, host.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

const char* Reason(long code) {
    switch (code) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "Error";
    }
}

// Sets isDone after the other fields, so a request seen as done already has its result and error.
// The text is left alone: callers that must not expose a partial body clear it first.
void Complete(WebRequest& r, WebResult result, std::string error) {
    r.result = result;
    r.error = std::move(error);
    r.progress = 1;
    r.isDone = true;
    if (result != WebResult::Success) engine::Log::Debug("Web request '{}' failed: {}", r.url, r.error);
}

}  // namespace

struct WebClient::Impl {
    struct Transfer {
        WebRequestPtr request;
        CURL* easy = nullptr;
        std::string address;  // of this hop: the request's, then each redirect's
        int redirects = 0;
        // Set once in Get and not renewed by a redirect, so the time-out covers all hops together.
        double deadline = 0;
        // curl reports an abort from Write as a plain write error; this flag lets Finish name the
        // real cause.
        bool oversize = false;
        size_t maxBytes = 0;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    WebOptions options;
    engine::SteadyStopwatch realTime;
    CURLM* multi = nullptr;
    std::list<Transfer> transfers;  // stable addresses: curl holds pointers to them

    const engine::Stopwatch& Clock() const { return options.clock ? *options.clock : realTime; }

    // The check comes before the append, so the text never grows past maxBytes. With a limit of
    // 1000 and 900 bytes held, a chunk of 100 is accepted, while one of 101 is dropped whole.
    // Returning a number other than n tells curl to fail the transfer.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        if (t->request->text.size() + n > t->maxBytes) {
            t->oversize = true;
            return 0;  // aborts the transfer
        }
        t->request->text.append(data, n);
        return n;
    }

    // Returns the reason for refusing, or an empty string when the address may be fetched. The
    // order matters: loopbackOnly is tested first, so it also refuses HTTPS to other hosts, and
    // the redirect test precedes the plain HTTP allowance, so a redirect to HTTP is refused even
    // on loopback with allowLoopbackHttp set.
    std::string Refusal(const std::string& url, bool redirect = false) const {
        auto parts = ParseUrl(url);
        if (!parts) return "the address is not a valid URL";
        if (options.loopbackOnly && !IsLoopbackHost(parts->host)) return "this run fetches from this machine only";
        if (parts->scheme == "https") return {};
        if (redirect) return "a redirect's protocol must be HTTPS";
        if (parts->scheme == "http" && options.allowLoopbackHttp && IsLoopbackHost(parts->host)) return {};
        return "only HTTPS addresses are fetched";
    }

    // Redirects are followed here, not by curl, so that every hop passes Refusal.
    bool Start(Transfer& t) {
        CURL* e = curl_easy_init();
        if (!e) return false;
        t.easy = e;
        // The parse result is used unchecked, so t.address must have passed Refusal before Start
        // is called.
        const bool plain = ParseUrl(t.address)->scheme == "http";
        curl_easy_setopt(e, CURLOPT_URL, t.address.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, plain ? "http" : "https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Lets curl give up early when the server announces a size that is too large; Write
        // enforces the limit when no size is announced.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.maxBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::Write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "sorvenna/1");
        // Adding the handle only queues it; data moves in Poll. On failure t.easy stays set, and
        // the caller has to release it.
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    static constexpr int kMaxRedirects = 5;

    // The next hop's address when this answer is a redirect to follow; empty otherwise.
    static std::string RedirectOf(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        char* next = nullptr;
        // With curl's own following turned off, this gives the Location target as an absolute
        // address. A redirect status without a Location yields null, so the answer goes to Finish
        // like any other. The string belongs to the easy handle and is copied on return, before
        // that handle is cleaned up.
        if (code != CURLE_OK || !redirect || curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next)
            return {};
        return next;
    }

    // Starts the next hop in place; false (the request completed) when it may not go on.
    bool FollowRedirect(Transfer& t, std::string next) {
        WebRequest& r = *t.request;
        // The status must be read before the handle is destroyed. Setting easy to null afterwards
        // keeps Drop from releasing it twice if the next hop is refused, and clearing the text
        // keeps this hop's body out of the final answer and its size limit.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.responseCode);
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        r.text.clear();
        // The count is raised before the comparison: the fifth redirect gives 5 > 5, which is
        // false, and goes on to Refusal, while the sixth gives 6 > 5 and is refused without
        // looking at its address.
        std::string why = ++t.redirects > kMaxRedirects ? fmt::format("more than {} redirects", kMaxRedirects)
                                                        : Refusal(next, true);
        if (!why.empty()) {
            engine::Log::Error("Web request to '{}' refused at its redirect to '{}': {}", r.url, next, why);
            Complete(r, WebResult::ConnectionError, "refused: " + why);
            return false;
        }
        t.address = std::move(next);
        t.errorText[0] = 0;
        if (Start(t)) return true;
        Complete(r, WebResult::ConnectionError, "the request could not start");
        return false;
    }

    void Finish(Transfer& t, CURLcode code) {
        WebRequest& r = *t.request;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.responseCode);
        // Tested before the general failure, since a transfer aborted by Write also arrives with a
        // code other than CURLE_OK.
        if (t.oversize || code == CURLE_FILESIZE_EXCEEDED) {
            r.text.clear();
            Complete(r, WebResult::ConnectionError, fmt::format("the answer is larger than {} bytes", t.maxBytes));
        } else if (code != CURLE_OK) {
            r.text.clear();
            Complete(r, WebResult::ConnectionError, t.errorText[0] ? t.errorText : curl_easy_strerror(code));
        } else if (r.responseCode >= 400) {
            Complete(r, WebResult::ProtocolError, fmt::format("HTTP/1.1 {} {}", r.responseCode, Reason(r.responseCode)));
        } else {
            Complete(r, WebResult::Success, {});
        }
    }

    // Takes the easy handle out of the multi handle before destroying it, as curl requires.
    // Erasing the entry invalidates the iterator and every pointer to the Transfer, so nothing may
    // use them afterwards.
    void Drop(std::list<Transfer>::iterator it) {
        if (it->easy) {
            curl_multi_remove_handle(multi, it->easy);
            curl_easy_cleanup(it->easy);
        }
        transfers.erase(it);
    }

    void Poll() {
        if (transfers.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied now because the message does not survive the removal of its easy handle,
            // which both FollowRedirect and Drop perform.
            CURLcode code = m->data.result;
            if (std::string next = RedirectOf(*t, code); !next.empty()) {
                // When the next hop has started, the Transfer stays in the list. Otherwise
                // FollowRedirect has already completed the request, and only the Drop below
                // remains to be done.
                if (FollowRedirect(*t, std::move(next))) continue;
            } else {
                Finish(*t, code);
            }
            for (auto it = transfers.begin(); it != transfers.end(); ++it)
                if (&*it == t) {
                    Drop(it);
                    break;
                }
        }
        // Deadlines are checked after finished transfers are handled, so an answer that completes
        // in this same poll wins over the time-out. A request started at second 10 with a 30
        // second limit expires once the clock reads 40 or more.
        const double now = Clock().Seconds();
        for (auto it = transfers.begin(); it != transfers.end();) {
            // Taken before Drop can erase the current entry.
            auto next = std::next(it);
            if (now >= it->deadline) {
                it->request->text.clear();
                Complete(*it->request, WebResult::ConnectionError,
                         fmt::format("timed out after {} s", options.timeoutSeconds));
                Drop(it);
            }
            it = next;
        }
    }

    // Completes what is still running, so that a routine awaiting such a request is not left
    // waiting. The easy handles are gone before the multi handle is cleaned up.
    ~Impl() {
        while (!transfers.empty()) {
            Complete(*transfers.front().request, WebResult::ConnectionError, "the web client stopped");
            Drop(transfers.begin());
        }
        if (multi) curl_multi_cleanup(multi);
    }
};

WebClient::WebClient(engine::Engine& engine, WebOptions options) : impl_(std::make_shared<Impl>()), previous_(gCurrent) {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->options = options;
    impl_->multi = curl_multi_init();
    // The weak pointer lets the poller outlive the client and then do nothing. The lock keeps the
    // state alive for the length of one Poll.
    engine.AddPoller([weak = std::weak_ptr<Impl>(impl_)] {
        if (auto impl = weak.lock()) impl->Poll();
    });
    gCurrent = this;
}

WebClient::~WebClient() {
    // Only the current client hands its place back, so nested clients unwind in the reverse order
    // of their creation.
    if (gCurrent == this) gCurrent = previous_;
}

WebClient* WebClient::Current() { return gCurrent; }

// The returned request is never null; one that is refused, offline or unable to start comes back
// already done. The address is checked before the connection, so a refused address is reported as
// refused even when offline.
WebRequestPtr WebClient::Get(std::string url) {
    auto request = std::make_shared<WebRequest>();
    request->url = std::move(url);
    if (std::string why = impl_->Refusal(request->url); !why.empty()) {
        engine::Log::Error("Web request to '{}' refused: {}", request->url, why);
        Complete(*request, WebResult::ConnectionError, "refused: " + why);
        return request;
    }
    if (!Device::Current().internetReachable()) {
        Complete(*request, WebResult::ConnectionError, "no internet connection");
        return request;
    }
    // The entry goes into the list before Start, because Start gives curl pointers into it.
    auto& t = impl_->transfers.emplace_back();
    t.request = request;
    t.maxBytes = impl_->options.maxBytes;
    t.deadline = impl_->Clock().Seconds() + impl_->options.timeoutSeconds;
    t.address = request->url;
    if (!impl_->Start(t)) {
        Complete(*request, WebResult::ConnectionError, "the request could not start");
        // A handle left here was never added to the multi handle, so cleaning it up is enough.
        if (t.easy) curl_easy_cleanup(t.easy);
        impl_->transfers.pop_back();
    }
    return request;
}

void WebClient::Poll() { impl_->Poll(); }

// Only waits for activity and completes nothing itself, so the caller has to Poll afterwards. It
// also returns true when the wait runs out without any activity.
bool WebClient::WaitForActivity(int maxMilliseconds) {
    if (impl_->transfers.empty()) return false;
    curl_multi_poll(impl_->multi, nullptr, 0, maxMilliseconds, nullptr);
    return true;
}

size_t WebClient::activeCount() const { return impl_->transfers.size(); }
const WebOptions& WebClient::options() const { return impl_->options; }

WebRequestPtr WebGet(std::string url) {
    if (auto* client = WebClient::Current()) return client->Get(std::move(url));
    auto request = std::make_shared<WebRequest>();
    request->url = std::move(url);
    engine::Log::Error("Web request to '{}' failed: no web client is running", request->url);
    Complete(*request, WebResult::ConnectionError, "no web client is running");
    return request;
}

}  // namespace platform
