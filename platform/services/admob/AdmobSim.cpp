/*
 * Simulates an AdMob-like ad network on top of AdNetworkSim: game calls are logged and translated
 * into the base's terms, and the base's answers are translated back into the event structs the
 * game subscribed. A sink of callbacks links the two sides, one set when a view is created and one
 * passed along when a full-screen ad is shown. A sink holds the handle and looks up the handlers
 * when an event fires, so handlers subscribed after the sink was made are reached too. The handler
 * list for a handle is made along with the view or load, so that event lookups never insert into
 * the map.
 */
#include "platform/services/admob/AdmobSim.h"

#include <cmath>
#include <memory>

#include "engine/Log.h"

namespace platform::services {
namespace {

// The first number is horizontal, -1 left to 1 right, and the second vertical, -1 bottom to 1 top;
// 0 is the middle. A value outside the enum lands at the bottom, matching the name
// AdmobPositionName gives it.
AdAnchor AnchorOf(AdmobPosition p) {
    switch (p) {
        case AdmobPosition::Top: return {0, 1};
        case AdmobPosition::Bottom: return {0, -1};
        case AdmobPosition::TopLeft: return {-1, 1};
        case AdmobPosition::TopRight: return {1, 1};
        case AdmobPosition::BottomLeft: return {-1, -1};
        case AdmobPosition::BottomRight: return {1, -1};
        case AdmobPosition::Center: return {0, 0};
    }
    return {0, -1};
}

// Converts dollars to micro-units, so 0.0003 becomes 300. Rounding keeps a product that falls just
// below a whole number from losing a unit. Infinity maps to the largest or smallest integer by its
// sign, and NaN to the smallest because it fails the comparison.
AdValue Micros(double revenue) {
    // Out-of-range values go through as they are: the game decides what it reports.
    if (!std::isfinite(revenue)) return {revenue > 0 ? INT64_MAX : INT64_MIN, "USD"};
    return {int64_t(std::llround(revenue * 1'000'000.0)), "USD"};
}

// The handlers of one object, read from the service's thread without touching the map.
template <class E>
const std::vector<E>& Listed(const std::map<int, std::vector<E>>& all, int id) {
    // Static because a reference is returned: an unknown handle gets this shared empty list and
    // the loops over it do nothing.
    static const std::vector<E> none;
    auto it = all.find(id);
    return it == all.end() ? none : it->second;
}

}  // namespace

const char* AdmobPositionName(AdmobPosition p) {
    switch (p) {
        case AdmobPosition::Top: return "Top";
        case AdmobPosition::Bottom: return "Bottom";
        case AdmobPosition::TopLeft: return "TopLeft";
        case AdmobPosition::TopRight: return "TopRight";
        case AdmobPosition::BottomLeft: return "BottomLeft";
        case AdmobPosition::BottomRight: return "BottomRight";
        case AdmobPosition::Center: return "Center";
    }
    return "Bottom";
}

AdmobSim::AdmobSim(uint64_t seed) : AdNetworkSim("admob", 1, seed) {
    answers.startLatency = 0.3;
    // Revenues are in dollars here, not micro-units; Micros turns an interstitial's 0.01 into
    // 10000.
    answers[AdKind::Banner].revenue = 0.0003;
    answers[AdKind::MRec].revenue = 0.0007;
    answers[AdKind::Interstitial].revenue = 0.01;
    answers[AdKind::Rewarded].revenue = 0.018;
    answers[AdKind::AppOpen].revenue = 0.005;
    answers[AdKind::Rewarded].viewTime = 8;
}

void AdmobSim::SetRequestConfiguration(bool underAge, bool childDirected) {
    LogCall("SetRequestConfiguration", {{"tagForUnderAgeOfConsent", underAge}, {"tagForChildDirectedTreatment", childDirected}});
}

void AdmobSim::SetiOSAppPauseOnBackground(bool pause) { LogCall("SetiOSAppPauseOnBackground", {{"pause", pause}}); }

void AdmobSim::SetRaiseAdEventsOnUnityMainThread(bool raise) {
    LogCall("SetRaiseAdEventsOnUnityMainThread", {{"raise", raise}});
}

// Only the first call does more than log: a later call returns early and its onComplete never
// runs. Without a startLatency the first onComplete never runs either, and since the flag is
// already set, calling again does not retry.
void AdmobSim::Initialize(std::function<void()> onComplete) {
    LogCall("Initialize");
    if (initializeCalled_) return;
    initializeCalled_ = true;
    if (!answers.startLatency) return;
    Later(*answers.startLatency, [this, onComplete = std::move(onComplete)] {
        LogEvent("InitializationComplete");
        Deliver(onComplete);
    });
}

void AdmobSim::Record(const AdRequest& request) { requests_.push_back(request.Extras); }

bool AdmobSim::Known(int view, const char* call) const {
    if (HasView(view)) return true;
    engine::Log::Warning("AdMob-like service: {} for the unknown view {} is skipped", call, view);
    return false;
}

int AdmobSim::CreateBannerView(const std::string& unit, AdmobSize size, AdmobPosition position) {
    // The format comes from the size alone: exactly 300 by 250 is an MRec, and other sizes, the
    // adaptive one with width 0 included, are banners.
    const AdKind kind = size.width == 300 && size.height == 250 ? AdKind::MRec : AdKind::Banner;
    LogCall("CreateBannerView", {{"format", AdKindWord(kind)}, {"unit", unit}, {"position", AdmobPositionName(position)},
                                 {"width", size.width}, {"height", size.height}});
    ViewSink sink;
    // The written return type keeps this a reference; a deduced one would copy the handler list at
    // each event.
    auto handlers = [this](int view) -> const std::vector<AdmobViewEvents>& { return Listed(viewEvents_, view); };
    // The callbacks below capture the handle, which exists only after this call, so the sink is
    // filled afterwards and attached with SetViewSink. The game gets the handle on return, so it
    // cannot ask for a load before the sink is in place.
    const int id = CreateView(kind, unit, AnchorOf(position), size.width, size.height, {});
    sink.loaded = [handlers, id] {
        for (const auto& e : handlers(id))
            if (e.OnBannerAdLoaded) e.OnBannerAdLoaded();
    };
    sink.failed = [handlers, id](const std::string& message) {
        for (const auto& e : handlers(id))
            if (e.OnBannerAdLoadFailed) e.OnBannerAdLoadFailed(AdError{message});
    };
    sink.paid = [handlers, id](double revenue) {
        for (const auto& e : handlers(id))
            if (e.OnAdPaid) e.OnAdPaid(Micros(revenue));
    };
    sink.clicked = [handlers, id] {
        for (const auto& e : handlers(id))
            if (e.OnAdClicked) e.OnAdClicked();
    };
    SetViewSink(id, std::move(sink));
    viewKinds_[id] = kind;
    positions_[id] = position;
    viewEvents_[id];  // made here, so the thread only reads the map
    SetViewRefresh(id, true);  // AdMob views refresh by themselves once loaded
    return id;
}

void AdmobSim::SubscribeView(int view, AdmobViewEvents events) {
    // Adds to the handlers already there instead of replacing them. The check keeps an unknown
    // handle from creating an entry in the map.
    if (HasView(view)) viewEvents_[view].push_back(std::move(events));
}

void AdmobSim::LoadView(int view, const AdRequest& request) {
    LogCall("LoadView", {{"view", view}, {"npa", request.Extras.count("npa") ? request.Extras.at("npa") : ""}});
    // Recorded before the handle check, so requests() also holds loads asked for unknown views.
    Record(request);
    if (!Known(view, "LoadView")) return;
    AdNetworkSim::LoadView(view);
}

void AdmobSim::ShowView(int view) {
    LogCall("ShowView", {{"view", view}});
    // The base has to be named: a plain ShowView(view) would call this method again without end.
    if (Known(view, "ShowView")) AdNetworkSim::ShowView(view);
}

void AdmobSim::HideView(int view) {
    LogCall("HideView", {{"view", view}});
    if (Known(view, "HideView")) AdNetworkSim::HideView(view);
}

void AdmobSim::DestroyView(int view) {
    LogCall("DestroyView", {{"view", view}});
    // The handle's entries in the maps here stay behind, which is why viewPosition asks HasView as
    // well.
    AdNetworkSim::DestroyView(view);
}

void AdmobSim::SetViewPosition(int view, AdmobPosition position) {
    LogCall("SetViewPosition", {{"view", view}, {"position", AdmobPositionName(position)}});
    // Unlike showing and hiding, moving an unknown view is skipped without a warning.
    if (!HasView(view)) return;
    positions_[view] = position;
    MoveView(view, AnchorOf(position));
}

std::optional<AdmobPosition> AdmobSim::viewPosition(int view) const {
    auto it = positions_.find(view);
    if (it == positions_.end() || !HasView(view)) return std::nullopt;
    return it->second;
}

void AdmobSim::LoadFullScreenAd(AdKind format, const std::string& unit, const AdRequest& request,
                                std::function<void(int, std::optional<AdError>)> onLoaded) {
    LogCall("LoadFullScreenAd", {{"format", AdKindWord(format)}, {"unit", unit},
                                 {"npa", request.Extras.count("npa") ? request.Extras.at("npa") : ""}});
    Record(request);
    // The answer must carry the handle that LoadFullScreen is still about to return, so the
    // callback shares this box, filled once the call is back. That needs the answer to arrive
    // later: one given inside the call would still read 0.
    auto id = std::make_shared<int>(0);
    *id = LoadFullScreen(format, unit, [id, onLoaded = std::move(onLoaded)](bool filled, const std::string& message) {
        if (!onLoaded) return;
        if (filled) onLoaded(*id, std::nullopt);
        else onLoaded(0, AdError{message});
    });
    // Made whether or not the load will fill, because SubscribeFullScreen accepts only handles
    // that have an entry.
    fullScreenEvents_[*id];
}

bool AdmobSim::CanShowAd(int ad) { return FullScreenReady(ad); }

void AdmobSim::SubscribeFullScreen(int ad, AdmobFullScreenEvents events) {
    if (auto it = fullScreenEvents_.find(ad); it != fullScreenEvents_.end()) it->second.push_back(std::move(events));
}

void AdmobSim::ShowFullScreenAd(int ad, std::function<void()> onEarnedReward) {
    LogCall("ShowFullScreenAd", {{"ad", ad}});
    // Wraps an event without arguments as a sink callback that runs over the ad's handlers. It
    // captures by value, since the result is called after this method has returned.
    auto each = [this, ad](auto call) {
        return [this, ad, call] {
            for (const auto& e : Listed(fullScreenEvents_, ad)) call(e);
        };
    };
    FullScreenSink sink;
    sink.displayed = each([](const AdmobFullScreenEvents& e) {
        if (e.OnAdFullScreenContentOpened) e.OnAdFullScreenContentOpened();
    });
    sink.displayFailed = [this, ad](const std::string& message) {
        for (const auto& e : Listed(fullScreenEvents_, ad))
            if (e.OnAdFullScreenContentFailed) e.OnAdFullScreenContentFailed(AdError{message});
    };
    sink.paid = [this, ad](double revenue) {
        for (const auto& e : Listed(fullScreenEvents_, ad))
            if (e.OnAdPaid) e.OnAdPaid(Micros(revenue));
    };
    // The reward goes straight to the callback given with this show and not through the subscribed
    // events.
    sink.reward = std::move(onEarnedReward);
    sink.hidden = each([](const AdmobFullScreenEvents& e) {
        if (e.OnAdFullScreenContentClosed) e.OnAdFullScreenContentClosed();
    });
    ShowFullScreen(ad, "", std::move(sink));
}

void AdmobSim::DestroyFullScreenAd(int ad) {
    LogCall("DestroyFullScreenAd", {{"ad", ad}});
    DestroyFullScreen(ad);
}

}  // namespace platform::services
