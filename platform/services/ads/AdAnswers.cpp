/*
 * Turns the driver's words into answer settings on both simulated networks and gathers their state
 * into one JSON object keyed by network name. A word is checked before any network is touched, so
 * an unknown one changes nothing. The word "none" also expires ready ads, since a fill rate of 0
 * alone affects only new loads.
 */
#include "platform/services/ads/AdAnswers.h"

namespace platform::services {

bool AdAnswers::Rewarded(std::string_view word) {
    if (word != "grant" && word != "withhold" && word != "none") return false;
    ForNetworks("both", [&](AdNetworkSim& n) {
        FormatAnswers& a = n.answers[AdKind::Rewarded];
        // "grant" gives fill 1 with the reward, "withhold" fill 1 without it, and "none" fill 0.
        a.fillRate = word == "none" ? 0 : 1;
        a.reward = word == "grant";
        if (word == "none") n.ExpireReady(AdKind::Rewarded);
    });
    return true;
}

bool AdAnswers::Interstitial(std::string_view word) {
    if (word != "ready" && word != "none") return false;
    ForNetworks("both", [&](AdNetworkSim& n) {
        n.answers[AdKind::Interstitial].fillRate = word == "ready" ? 1 : 0;
        if (word == "none") n.ExpireReady(AdKind::Interstitial);
    });
    return true;
}

void AdAnswers::FillEverything() {
    ForNetworks("both", [](AdNetworkSim& n) {
        // Only the fill rate changes, so an earlier "withhold" still holds back the reward.
        for (auto& f : n.answers.formats) f.fillRate = 1;
    });
}

bool AdAnswers::CloseFullScreen() {
    bool closed = false;
    // The call stands left of the ||, so the second network is closed even when the first already
    // had an ad up.
    ForNetworks("both", [&](AdNetworkSim& n) { closed = n.CloseFullScreen() || closed; });
    return closed;
}

JsonValue AdAnswers::State() {
    JsonValue out = JsonValue::object();
    ForNetworks("both", [&](AdNetworkSim& n) {
        JsonValue views = JsonValue::array();
        for (const auto& v : n.Views())
            views.push_back({{"format", AdKindWord(v.kind)}, {"unit", v.unit}, {"loaded", v.loaded}, {"visible", v.visible},
                             {"refreshing", v.refreshing}, {"anchor", {v.anchor.horizontal, v.anchor.vertical}},
                             {"size", {v.widthDp, v.heightDp}}});
        JsonValue showing = nullptr;
        if (auto s = n.Showing())
            showing = {{"format", AdKindWord(s->kind)}, {"unit", s->unit}, {"placement", s->placement}, {"secondsLeft", s->secondsLeft}};
        out[n.name()] = {{"views", views}, {"showing", showing}};
    });
    return out;
}

}  // namespace platform::services
