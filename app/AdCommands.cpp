/*
 * Turns the words of an `ads` script line into changes on the simulated ad networks, or into a
 * report of what they and the ads manager hold. Handle picks the sub-command by its first word and
 * the word count, and most setters go through ForFormats to reach the chosen formats of the chosen
 * networks. A word that doesn't fit ends in a CommandError, which the driver turns into a failed
 * answer. Reading the requests or the toasts also empties that list, so a call reports what came
 * since the previous one.
 */
#include "app/AdCommands.h"

#include <charconv>
#include <cmath>

#include "app/Driver.h"
#include "platform/Device.h"
#include "game/monetization/ads/AdsManager.h"
#include "platform/services/ads/AdAnswers.h"

namespace app {
namespace {

using game::monetization::AdsManager;
using platform::services::AdAnswers;
using platform::services::AdKind;
using platform::services::AdNetworkSim;
using platform::services::FormatAnswers;
using Answer = Driver::Answer;

constexpr const char* kUsage =
    "ads takes: rewarded grant|withhold|none, interstitial ready|none, requests, fill|latency|revenue NETWORK FORMAT "
    "VALUE, fail NETWORK FORMAT load|show MESSAGE|off, source NAME, country CODE, close, click banner|mrec, state";

// The whole word must parse: "0.5x" stops short of the end and is refused. The finite test is
// needed because from_chars also reads "nan", and a NaN passes both range comparisons.
double Number(const std::string& word, double low, double high) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v) || v < low || v > high)
        throw CommandError("'" + word + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
    return v;
}

// Applies `set` to the FORMAT ("all" for every one) of the NETWORK.
template <class F>
void ForFormats(const std::string& network, const std::string& format, F set) {
    // An empty kind means either "all" or a word that is no format, so the two are told apart
    // here, before a network is touched. With "banner" the loop sets one entry per network; with
    // "all" it sets every one of the kAdKinds entries.
    auto kind = platform::services::AdKindFromWord(format);
    if (!kind && format != "all") throw CommandError("unknown ad format '" + format + "'");
    const bool ok = AdAnswers::ForNetworks(network, [&](AdNetworkSim& n) {
        for (int i = 0; i < platform::services::kAdKinds; ++i)
            if (!kind || *kind == AdKind(i)) set(n.answers.formats[size_t(i)]);
    });
    if (!ok) throw CommandError("unknown ad network '" + network + "' (max, admob or both)");
}

Answer Requests() {
    Answer list = Answer::array();
    // The requests are copied into the answer before they are cleared; in the other order the
    // answer would be empty.
    for (const auto& r : AdsManager::requests()) list.push_back({{"operation", r.operation}, {"placement", r.placement}});
    AdsManager::ClearRequests();
    return {{"requests", list}};
}

Answer Latency(const std::vector<std::string>& w) {
    // "start" is no ad format but the delay of the network itself, so it bypasses ForFormats. Only
    // here does "never" count, stored as no value; after a format name the same word is refused by
    // Number.
    if (w[2] == "start") {
        std::optional<double> seconds;
        if (w[3] != "never") seconds = Number(w[3], 0, 3600);
        if (!AdAnswers::ForNetworks(w[1], [&](AdNetworkSim& n) { n.answers.startLatency = seconds; }))
            throw CommandError("unknown ad network '" + w[1] + "' (max, admob or both)");
    } else {
        const double seconds = Number(w[3], 0, 3600);
        ForFormats(w[1], w[2], [&](FormatAnswers& a) { a.loadLatency = seconds; });
    }
    return {{"latency", w[1] + " " + w[2] + " " + w[3]}};
}

Answer Fail(const CommandLine& c) {
    const auto& w = c.words;
    if (w[3] != "load" && w[3] != "show") throw CommandError("ads fail takes load or show");
    // The message is the rest of the line after the four words.
    std::string message = c.rest;
    // Each pass cuts one known word and the spaces behind it off the front, so the message keeps
    // its own inner spacing. From "fail max banner load no  fill" the four passes leave "no
    // fill", which joining the split words would not restore.
    for (int i = 0; i < 4 && !message.empty(); ++i) {
        const auto at = message.find(w[size_t(i)]);
        message = at == std::string::npos ? std::string() : message.substr(at + w[size_t(i)].size());
        while (!message.empty() && message.front() == ' ') message.erase(0, 1);
    }
    if (message.empty()) throw CommandError("ads fail needs a message, or off");
    // "off" is tested on the whole remaining text, so a message that merely begins with that word
    // is kept as an error.
    if (message == "off") message.clear();
    ForFormats(w[1], w[2], [&](FormatAnswers& a) { (w[3] == "load" ? a.loadError : a.showError) = message; });
    return {{"fail", w[1] + " " + w[2] + " " + w[3]}, {"message", message}};
}

Answer Handle(const CommandLine& c) {
    const auto& w = c.words;
    // The word count is part of each match, so a known sub-command with too few or too many words
    // falls through to the usage error at the end.
    const size_t n = w.size();
    if (n == 2 && w[0] == "rewarded") {
        if (!AdAnswers::Rewarded(w[1])) throw CommandError("ads rewarded takes grant, withhold or none");
        return {{"rewarded", w[1]}};
    }
    if (n == 2 && w[0] == "interstitial") {
        if (!AdAnswers::Interstitial(w[1])) throw CommandError("ads interstitial takes ready or none");
        return {{"interstitial", w[1]}};
    }
    if (n == 1 && w[0] == "requests") return Requests();
    if (n == 4 && w[0] == "fill") {
        // The number is checked before ForFormats runs, so a refused value leaves the earlier
        // rates in place.
        const double rate = Number(w[3], 0, 1);
        ForFormats(w[1], w[2], [&](FormatAnswers& a) { a.fillRate = rate; });
        return {{"fill", w[1] + " " + w[2]}, {"rate", rate}};
    }
    if (n == 4 && w[0] == "latency") return Latency(w);
    if (n >= 5 && w[0] == "fail") return Fail(c);
    if (n == 4 && w[0] == "revenue") {
        const double amount = Number(w[3], -1e6, 1e6);  // a negative one tests the game's refusal
        ForFormats(w[1], w[2], [&](FormatAnswers& a) { a.revenue = amount; });
        return {{"revenue", w[1] + " " + w[2]}, {"amount", amount}};
    }
    if (n == 2 && w[0] == "source") {
        platform::services::OutsideServices::Max().answers.networkName = w[1];
        return {{"source", w[1]}};
    }
    if ((n == 1 || n == 2) && w[0] == "country") {
        platform::services::OutsideServices::Max().answers.countryCode = n == 2 ? w[1] : "";
        return {{"country", n == 2 ? w[1] : ""}};
    }
    if (n == 1 && w[0] == "close") {
        if (!AdAnswers::CloseFullScreen()) throw CommandError("no full-screen ad is on screen");
        return {{"closed", true}};
    }
    if (n == 2 && w[0] == "click") {
        auto kind = platform::services::AdKindFromWord(w[1]);
        if (!kind || !platform::services::IsAdView(*kind)) throw CommandError("ads click takes banner or mrec");
        bool clicked = false;
        // The || stops asking once a network has taken the click, so when both show this kind of
        // view only one of them is clicked.
        AdAnswers::ForNetworks("both", [&](AdNetworkSim& net) { clicked = clicked || net.ClickView(*kind); });
        if (!clicked) throw CommandError("no " + w[1] + " is on screen");
        return {{"clicked", w[1]}};
    }
    if (n == 1 && w[0] == "state") return {{"state", AdAnswers::State()}};
    throw CommandError(kUsage);
}

}  // namespace

void AddToastCommand(Driver& driver);

void AddAdCommands(Driver& driver) {
    AddToastCommand(driver);  // the ads' "not available" answers are toasts
    driver.Add("ads", "ads rewarded|interstitial|requests|fill|latency|fail|revenue|source|country|close|click|state ...",
               [&driver](const CommandLine& c) {
                   // The answer is built before the extra step below, and a refused command throws
                   // here, so it runs no step.
                   Answer a = Handle(c);
                   // A click or close hands events over at once; let the game take them.
                   if (!c.words.empty() && (c.words[0] == "close" || c.words[0] == "click")) driver.Steps(1);
                   return a;
               });
}

void FillAllAds() { AdAnswers::FillEverything(); }

void AddToastCommand(Driver& driver) {
    driver.Add("toasts", "toasts", [](const CommandLine&) {
        // The device is looked up at each call instead of being captured at registration.
        auto& device = platform::Device::Current();
        Answer list = Answer::array();
        for (const auto& t : device.toasts) list.push_back({{"text", t.text}, {"long", t.isLong}});
        device.toasts.clear();
        return Answer{{"toasts", list}};
    });
}

}  // namespace app
