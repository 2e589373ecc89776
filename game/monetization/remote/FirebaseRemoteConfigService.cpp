/*
 * Answers typed lookups of remote settings, converting the service's text to the asked type and
 * falling back to in-app defaults. Initialize chains three asynchronous steps, handing over the
 * defaults, fetching and activating, each started from the answer to the one before, and
 * FetchComplete turns the outcome into events. Lookup does not wait for that chain: it tries the
 * service, then the local defaults, then an empty value. The defaults are copied when Initialize
 * runs, so a key added later is known only to the local list until Initialize runs again.
 */
#include "game/monetization/remote/FirebaseRemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/Log.h"
#include "game/monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "game/monetization/analytics/NumberText.h"
#include "game/monetization/runtime/Message.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {
namespace {
using Kind = BaseRemoteConfigService::Kind;
platform::services::FirebaseApi& Firebase() { return platform::services::OutsideServices::Firebase(); }

std::string Lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Case does not matter, so "Yes" reads as true. Anything outside the two lists throws, including
// empty text and text with spaces around it, so a typing error is not taken for false.
bool ReadBool(const std::string& text) {
    const std::string t = Lower(text);
    if (t == "true" || t == "t" || t == "yes" || t == "y" || t == "on" || t == "1") return true;
    if (t == "false" || t == "f" || t == "no" || t == "n" || t == "off" || t == "0") return false;
    throw std::invalid_argument("'" + text + "' is not a boolean");
}

// The whole text must be one decimal integer. For "12px" parsing stops at the "p", so ptr is not
// end and it throws; a value too large for 64 bits is reported through ec.
int64_t ReadLong(const std::string& text) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc{} || ptr != end || text.empty()) throw std::invalid_argument("'" + text + "' is not an integer");
    return v;
}

// from_chars ignores the device locale, so "1.5" reads the same everywhere, while "1,5" stops at
// the comma and throws.
double ReadDouble(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc{} || ptr != end || text.empty()) throw std::invalid_argument("'" + text + "' is not a number");
    return v;
}

// Throws instead of clamping or guessing; Lookup catches it and turns to the defaults.
// "3000000000" asked as Int is above 2147483647 and throws, but asked as Int64 it is returned.
RemoteDefault Convert(const std::string& text, Kind kind) {
    switch (kind) {
        case Kind::Bool: return ReadBool(text);
        case Kind::Int: {
            const int64_t v = ReadLong(text);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                throw std::out_of_range("'" + text + "' is out of the range of a 32-bit integer");
            return int(v);
        }
        case Kind::Int64: return ReadLong(text);
        case Kind::Float: return float(ReadDouble(text));
        case Kind::Double: return ReadDouble(text);
        case Kind::Text: return text;
    }
    return text;
}

// Compares by position, so Kind and the alternatives of RemoteDefault must keep the same order:
// Kind::Float is 3 and float has index 3. The match is exact; an int default does not count as
// Int64.
bool Holds(const RemoteDefault& v, Kind kind) { return v.index() == size_t(kind); }

// The exact literal types matter: each picks the variant alternative that GetRemoteValue later
// asks for with get_if.
RemoteDefault Empty(Kind kind) {
    switch (kind) {
        case Kind::Bool: return false;
        case Kind::Int: return 0;
        case Kind::Int64: return int64_t(0);
        case Kind::Float: return 0.0f;
        case Kind::Double: return 0.0;
        case Kind::Text: return std::string();
    }
    return std::string();
}

std::string ValueText(const RemoteDefault& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // bool is tested first because to_string would print it as 1 or 0.
            if constexpr (std::is_same_v<T, bool>) return x ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) return x;
            else if constexpr (std::is_floating_point_v<T>) return NumberText(x);
            else return std::to_string(x);
        },
        v);
}

// Formats in UTC, so 0 gives "1970-01-01 00:00:00".
std::string FetchTimeText(int64_t utcSeconds) {
    std::time_t t = std::time_t(utcSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}
}  // namespace

const char* FetchSourceName(FetchSource s) {
    switch (s) {
        case FetchSource::StaticValue: return "StaticValue";
        case FetchSource::RemoteValue: return "RemoteValue";
        case FetchSource::DefaultValue: return "DefaultValue";
    }
    return "StaticValue";
}

void BaseRemoteConfigService::InvokeOnFetchComplete() const {
    if (!OnFetchComplete.empty()) OnFetchComplete.Raise();
}

void BaseRemoteConfigService::InvokeOnFetchCompleteWithhSuccess(bool success, const std::string& message) const {
    if (!OnFetchCompleteWithSuccess.empty()) OnFetchCompleteWithSuccess.Raise(success, message);
}

std::string FirebaseRemoteConfigService::DefaultText(const RemoteDefault& value) {
    // Lower case here, unlike the "True" and "False" that ValueText writes for the log.
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return ValueText(value);
}

void FirebaseRemoteConfigService::Initialize() {
    engine::Log::Debug("Enabling firebase RemoteConfig");
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(defaults.size());
    for (const auto& [key, value] : defaults) texts.emplace_back(key, DefaultText(value));
    // The callbacks hold a plain this, which may be gone when an answer arrives. life_ ends with
    // the service, so each callback checks the weak pointer before it touches a member.
    std::weak_ptr<int> alive = life_;
    Firebase().SetDefaultsAsync(std::move(texts), [this, alive] {
        if (alive.expired()) return;
        engine::Log::Debug("RemoteConfig Fetching remote data...");
        Firebase().FetchAsync(0, [this, alive](bool completed) {
            if (!alive.expired()) FetchComplete(completed);
        });
    });
}

// Failure raises only the event that carries a success flag; OnFetchComplete listeners hear of
// successful fetches alone.
void FirebaseRemoteConfigService::FetchComplete(bool completed) {
    if (!completed) {
        const std::string message = "RemoteConfig Retrieval hasn't finished.";
        engine::Log::Error("{}", message);
        InvokeOnFetchCompleteWithhSuccess(false, message);
        return;
    }
    const auto info = Firebase().Info();
    if (info.lastFetchStatus == platform::services::LastFetchStatus::Success) {
        std::weak_ptr<int> alive = life_;
        // Fetched values take effect only on activation, so the events wait for it and listeners
        // can look up the new values. The activation's own result is ignored: success is raised
        // either way.
        Firebase().ActivateAsync([this, alive, fetchTime = info.fetchTimeUtcSeconds](bool) {
            if (alive.expired()) return;
            const std::string message =
                fmt::format("RemoteConfig data loaded and ready for use. Last fetch time {0}.", FetchTimeText(fetchTime));
            engine::Log::Debug("{}", message);
            InvokeOnFetchComplete();
            InvokeOnFetchCompleteWithhSuccess(true, message);
        });
        return;
    }
    const std::string message = fmt::format("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : {0}",
                                            platform::services::LastFetchStatusName(info.lastFetchStatus));
    engine::Log::Error("{}", message);
    InvokeOnFetchCompleteWithhSuccess(false, message);
}

const RemoteDefault* FirebaseRemoteConfigService::FindDefault(const std::string& key) const {
    for (const auto& [k, v] : defaults)
        if (k == key) return &v;
    return nullptr;
}

void FirebaseRemoteConfigService::AddOrUpdateValue(const std::string& key, RemoteDefault value) {
    auto it = std::find_if(defaults.begin(), defaults.end(), [&](const auto& d) { return d.first == key; });
    if (it != defaults.end()) {
        Message::LogWarning(Tag::Firebase, "RemoteKey Updated : " + key);
        // Replaces the value together with its type and keeps the key's place in the order.
        it->second = std::move(value);
    } else {
        Message::Log(Tag::Firebase, "RemoteKey Added : " + key);
        defaults.emplace_back(key, std::move(value));
    }
    engine::Log::Debug("defaults length {}", defaults.size());
}

RemoteValue<RemoteDefault> FirebaseRemoteConfigService::Lookup(const std::string& key, Kind kind) {
    if (FirebaseAnalyticsNetwork::DependenciesAvailable()) {
        try {
            const auto remote = Firebase().GetValue(key);
            // The cast relies on both source enums having the same numbers. If Convert throws, as
            // for "abc" asked as Int, the error is logged and the search goes on with the
            // defaults; Text accepts whatever came, so that answer is final.
            RemoteValue<RemoteDefault> found{Convert(remote.text, kind), FetchSource(int(remote.source))};
            Message::Log(Tag::Firebase, "1st RemoteValue of key '{0}' is '{1}' with source '{2}'", key, ValueText(found.Value),
                         FetchSourceName(found.Source));
            return found;
        } catch (const std::exception& e) {
            Message::LogError(Tag::Firebase, "1st RemoteValue of key '" + key + "' failed!");
            Message::LogException(Tag::Firebase, e);
        }
    }
    if (const RemoteDefault* d = FindDefault(key)) {
        if (!Holds(*d, kind)) {
            // Registered with another type: an error, and the caller gets the empty value.
            Message::LogError(Tag::Firebase, "RemoteValue of key '" + key + "' is registered with another type");
            return {Empty(kind), FetchSource::StaticValue};
        }
        Message::Log(Tag::Firebase, "2nd RemoteValue of key '{0}' is '{1}' with source '{2}'", key, ValueText(*d),
                     FetchSourceName(FetchSource::DefaultValue));
        return {*d, FetchSource::DefaultValue};
    }
    // The source tells this apart from a registered default that happens to be zero or empty.
    RemoteValue<RemoteDefault> none{Empty(kind), FetchSource::StaticValue};
    Message::Log(Tag::Firebase, "3rd RemoteValue of key '{0}' is '{1}' with source '{2}'", key, ValueText(none.Value),
                 FetchSourceName(none.Source));
    return none;
}

}  // namespace game::monetization
