/*
 * Translates MAX-style calls into operations of the AdNetworkSim base and turns the base's
 * callbacks into events for the subscribers. Views are created once per format and unit and found
 * again through views_; full-screen ads have their ids in loaded_, while loading_ marks a request
 * in flight. The callbacks look up the subscribers when an event happens, so a handler added after
 * a load began still hears its result. Calls that act on ads are logged before they are checked,
 * so ignored ones appear in the log too.
 */
#include "platform/services/max/MaxSim.h"

#include "engine/Log.h"

namespace platform::services {
namespace {

// The pair is horizontal, then vertical, each from -1 to 1: left is -1 and top is 1, so
// BottomRight gives {1, -1} and Centered {0, 0}.
AdAnchor AnchorOf(MaxAdViewPosition p) {
    switch (p) {
        case MaxAdViewPosition::TopLeft: return {-1, 1};
        case MaxAdViewPosition::TopCenter: return {0, 1};
        case MaxAdViewPosition::TopRight: return {1, 1};
        case MaxAdViewPosition::Centered: return {0, 0};
        case MaxAdViewPosition::CenterLeft: return {-1, 0};
        case MaxAdViewPosition::CenterRight: return {1, 0};
        case MaxAdViewPosition::BottomLeft: return {-1, -1};
        case MaxAdViewPosition::BottomCenter: return {0, -1};
        case MaxAdViewPosition::BottomRight: return {1, -1};
    }
    // A value outside the enumerators lands at the bottom centre, in line with the name
    // MaxAdViewPositionName gives it.
    return {0, -1};
}

}  // namespace

const char* MaxAdViewPositionName(MaxAdViewPosition p) {
    switch (p) {
        case MaxAdViewPosition::TopLeft: return "TopLeft";
        case MaxAdViewPosition::TopCenter: return "TopCenter";
        case MaxAdViewPosition::TopRight: return "TopRight";
        case MaxAdViewPosition::Centered: return "Centered";
        case MaxAdViewPosition::CenterLeft: return "CenterLeft";
        case MaxAdViewPosition::CenterRight: return "CenterRight";
        case MaxAdViewPosition::BottomLeft: return "BottomLeft";
        case MaxAdViewPosition::BottomCenter: return "BottomCenter";
        case MaxAdViewPosition::BottomRight: return "BottomRight";
    }
    return "BottomCenter";
}

MaxSim::MaxSim(uint64_t seed) : AdNetworkSim("max", 0, seed) {
    // Starting values only: the network name is read each time an ad info is built, so a later
    // change shows in the events that follow.
    answers.networkName = "AppLovin";
    answers[AdKind::Banner].revenue = 0.0004;
    answers[AdKind::MRec].revenue = 0.0008;
    answers[AdKind::Interstitial].revenue = 0.012;
    answers[AdKind::Rewarded].revenue = 0.02;
    answers[AdKind::AppOpen].revenue = 0.006;
    answers[AdKind::Rewarded].viewTime = 8;
}

MaxAdInfo MaxSim::Info(const std::string& unit, const std::string& placement, double revenue) const {
    return {unit, answers.networkName, placement, revenue};
}

void MaxSim::SubscribeSdkInitialized(std::function<void(const MaxSdkConfiguration&)> handler) {
    // Empty handlers are dropped here because InitializeSdk calls the stored ones without a test,
    // and calling an empty std::function throws.
    if (handler) sdkInitialized_.push_back(std::move(handler));
}

// Handlers inside the set may be missing; each callback tests the one it needs before calling it.
void MaxSim::Subscribe(AdKind format, MaxFormatEvents events) { Subscribers(format).push_back(std::move(events)); }

void MaxSim::SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids) {
    testDevices_ = ids.size();
    LogCall("SetTestDeviceAdvertisingIdentifiers", {{"count", ids.size()}});  // the ids themselves stay private
}

void MaxSim::SetVerboseLogging(bool enabled) { LogCall("SetVerboseLogging", {{"enabled", enabled}}); }

void MaxSim::SetInvokeEventsOnUnityMainThread(bool enabled) {
    LogCall("SetInvokeEventsOnUnityMainThread", {{"enabled", enabled}});
}

void MaxSim::SetDoNotSell(bool value) {
    doNotSell_ = value;
    LogCall("SetDoNotSell", {{"value", value}});
}

void MaxSim::SetHasUserConsent(bool value) {
    hasUserConsent_ = value;
    LogCall("SetHasUserConsent", {{"value", value}});
}

void MaxSim::InitializeSdk() {
    LogCall("InitializeSdk");
    // Repeated calls are logged but do not report readiness again. The flag is set before the
    // latency is examined, so a first call without a latency also uses up the only start.
    if (initializeCalled_) return;
    initializeCalled_ = true;
    if (!answers.startLatency) return;  // this device never reports ready
    Later(*answers.startLatency, [this] {
        // Built when the latency is over, so it carries the country code set at that moment.
        const MaxSdkConfiguration config{answers.countryCode, true};
        LogEvent("SdkInitialized", {{"countryCode", config.CountryCode}});
        // Each delivery owns copies of its handler and the configuration, so it does not depend on
        // this loop or on the vector staying unchanged.
        for (const auto& h : sdkInitialized_) Deliver([h, config] { h(config); });
    });
}

// The callbacks outlive this call, so format and unit are captured by value.
AdNetworkSim::ViewSink MaxSim::ViewSinkFor(AdKind format, const std::string& unit) {
    ViewSink sink;
    sink.loaded = [this, format, unit] {
        for (const auto& e : Subscribers(format))
            if (e.OnAdLoadedEvent) e.OnAdLoadedEvent(unit, Info(unit));
    };
    sink.failed = [this, format, unit](const std::string& message) {
        for (const auto& e : Subscribers(format))
            if (e.OnAdLoadFailedEvent) e.OnAdLoadFailedEvent(unit, MaxErrorInfo{204, message});
    };
    // The amount comes from the base with each payment. Views have no placement, so that field is
    // left empty.
    sink.paid = [this, format, unit](double revenue) {
        for (const auto& e : Subscribers(format))
            if (e.OnAdRevenuePaidEvent) e.OnAdRevenuePaidEvent(unit, Info(unit, {}, revenue));
    };
    sink.clicked = [this, format, unit] {
        for (const auto& e : Subscribers(format))
            if (e.OnAdClickedEvent) e.OnAdClickedEvent(unit, Info(unit));
    };
    return sink;
}

void MaxSim::CreateAdView(AdKind format, const std::string& unit, MaxAdViewPosition position) {
    LogCall("CreateAdView", {{"format", AdKindWord(format)}, {"unit", unit}, {"position", MaxAdViewPositionName(position)}});
    const Key key{format, unit};
    // A second creation is ignored along with its position; UpdateAdViewPosition is the call that
    // moves an existing view.
    if (views_.count(key)) return;
    const bool mrec = format == AdKind::MRec;
    const int id = CreateView(format, unit, AnchorOf(position), mrec ? 300 : 320, mrec ? 250 : 50, ViewSinkFor(format, unit));
    // Recorded before the first load starts, so a call made in response to that load's events
    // finds the view.
    views_[key] = id;
    positions_[key] = position;
    LoadView(id);
}

void MaxSim::SetBannerWidth(const std::string& unit, float width) {
    LogCall("SetBannerWidth", {{"unit", unit}, {"width", width}});
    widths_[unit] = width;
    // The view gets whole units, so 320.7 becomes 320, while bannerWidth still returns the float
    // as given. The height stays at 50.
    if (auto it = views_.find({AdKind::Banner, unit}); it != views_.end()) ResizeView(it->second, int(width), 50);
}

void MaxSim::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    LogCall("SetBannerExtraParameter", {{"unit", unit}, {"key", key}, {"value", value}});
    extras_[unit][key] = value;
    // Other keys and values are only stored. Setting this key back to "false" does not resize the
    // view again.
    if (key == "adaptive_banner" && value == "true")
        if (auto it = views_.find({AdKind::Banner, unit}); it != views_.end()) ResizeView(it->second, 0, 50);
}

// Shared path of the view calls below: log, look up the id, then act on it. An unknown unit gives
// a warning and no event. The template is defined here, so it can be instantiated only from this
// file.
template <class F>
void MaxSim::OnView(const char* call, AdKind format, const std::string& unit, F act) {
    LogCall(call, {{"format", AdKindWord(format)}, {"unit", unit}});
    if (auto it = views_.find({format, unit}); it != views_.end()) act(it->second);
    else engine::Log::Warning("MAX-like service: {} for the unknown {} unit '{}' is skipped", call, AdKindWord(format), unit);
}

// Format and unit together form the key, so the same unit id under another format is a different
// view and is not affected.
void MaxSim::StartAdViewAutoRefresh(AdKind f, const std::string& u) {
    OnView("StartAdViewAutoRefresh", f, u, [this](int id) { SetViewRefresh(id, true); });
}
void MaxSim::StopAdViewAutoRefresh(AdKind f, const std::string& u) {
    OnView("StopAdViewAutoRefresh", f, u, [this](int id) { SetViewRefresh(id, false); });
}
// Asks for another load of an existing view; CreateAdView has already started the first one.
void MaxSim::LoadAdView(AdKind f, const std::string& u) {
    OnView("LoadAdView", f, u, [this](int id) { LoadView(id); });
}
void MaxSim::ShowAdView(AdKind f, const std::string& u) {
    OnView("ShowAdView", f, u, [this](int id) { ShowView(id); });
}
// The entry in views_ stays, so ShowAdView can find the same view again.
void MaxSim::HideAdView(AdKind f, const std::string& u) {
    OnView("HideAdView", f, u, [this](int id) { HideView(id); });
}

void MaxSim::UpdateAdViewPosition(AdKind format, const std::string& unit, MaxAdViewPosition position) {
    LogCall("UpdateAdViewPosition", {{"format", AdKindWord(format)}, {"unit", unit}, {"position", MaxAdViewPositionName(position)}});
    auto it = views_.find({format, unit});
    if (it == views_.end()) {
        engine::Log::Warning("MAX-like service: UpdateAdViewPosition for the unknown {} unit '{}' is skipped", AdKindWord(format), unit);
        return;
    }
    // Stored only for a view that exists, so viewPosition does not report a place for a unit that
    // was skipped above.
    positions_[{format, unit}] = position;
    MoveView(it->second, AnchorOf(position));
}

// An unknown unit answers BottomCenter, which cannot be told apart from a view really placed
// there.
MaxAdViewPosition MaxSim::viewPosition(AdKind format, const std::string& unit) const {
    auto it = positions_.find({format, unit});
    return it == positions_.end() ? MaxAdViewPosition::BottomCenter : it->second;
}

std::map<std::string, std::string> MaxSim::bannerExtras(const std::string& unit) const {
    auto it = extras_.find(unit);
    return it == extras_.end() ? std::map<std::string, std::string>{} : it->second;
}

// Zero means no width was set for the unit.
float MaxSim::bannerWidth(const std::string& unit) const {
    auto it = widths_.find(unit);
    return it == widths_.end() ? 0.0f : it->second;
}

void MaxSim::LoadAd(AdKind format, const std::string& unit) {
    LogCall("LoadAd", {{"format", AdKindWord(format)}, {"unit", unit}});
    const Key key{format, unit};
    // An ignored call produces no event, so a caller must not wait for one. The count test comes
    // first because indexing loaded_ with a missing key would insert an id of 0.
    if (loading_[key] || (loaded_.count(key) && FullScreenReady(loaded_[key]))) return;  // one at a time
    // Here the earlier ad is neither loading nor ready; it is destroyed before its id is
    // overwritten, as the id is what is needed to release it.
    if (loaded_.count(key)) DestroyFullScreen(loaded_[key]);
    // Set before LoadFullScreen, whose callback clears it; in the other order the flag could stay
    // true and block later loads of this unit.
    loading_[key] = true;
    loaded_[key] = LoadFullScreen(format, unit, [this, format, unit](bool filled, const std::string& message) {
        // Cleared before the handlers run, so one that calls LoadAd to try again is not turned
        // away as a duplicate.
        loading_[{format, unit}] = false;
        for (const auto& e : Subscribers(format)) {
            if (filled && e.OnAdLoadedEvent) e.OnAdLoadedEvent(unit, Info(unit));
            if (!filled && e.OnAdLoadFailedEvent) e.OnAdLoadFailedEvent(unit, MaxErrorInfo{204, message});
        }
    });
}

bool MaxSim::IsAdReady(AdKind format, const std::string& unit) {
    // Uses find so that asking about a unit never loaded does not add an entry for it.
    auto it = loaded_.find({format, unit});
    return it != loaded_.end() && FullScreenReady(it->second);
}

void MaxSim::ShowAd(AdKind format, const std::string& unit, const std::string& placement) {
    LogCall("ShowAd", {{"format", AdKindWord(format)}, {"unit", unit}, {"placement", placement}});
    auto it = loaded_.find({format, unit});
    // Id 0 stands for no ad under this key. The request still goes to ShowFullScreen with its
    // callbacks instead of ending here.
    const int id = it == loaded_.end() ? 0 : it->second;
    // Turns a call for one subscriber into a callback without arguments that runs it for all of
    // the format's subscribers. It copies the call, since the callback outlives ShowAd. The two
    // callbacks that receive an argument write the loop themselves.
    auto each = [this, format](auto call) {
        return [this, format, call] {
            for (const auto& e : Subscribers(format)) call(e);
        };
    };
    FullScreenSink sink;
    sink.displayed = each([this, unit, placement](const MaxFormatEvents& e) {
        if (e.OnAdDisplayedEvent) e.OnAdDisplayedEvent(unit, Info(unit, placement));
    });
    sink.displayFailed = [this, format, unit, placement](const std::string& message) {
        for (const auto& e : Subscribers(format))
            if (e.OnAdDisplayFailedEvent) e.OnAdDisplayFailedEvent(unit, MaxErrorInfo{-23, message}, Info(unit, placement));
    };
    sink.paid = [this, format, unit, placement](double revenue) {
        for (const auto& e : Subscribers(format))
            if (e.OnAdRevenuePaidEvent) e.OnAdRevenuePaidEvent(unit, Info(unit, placement, revenue));
    };
    sink.reward = each([this, unit, placement](const MaxFormatEvents& e) {
        if (e.OnAdReceivedRewardEvent) e.OnAdReceivedRewardEvent(unit, Info(unit, placement));
    });
    sink.hidden = each([this, unit, placement](const MaxFormatEvents& e) {
        if (e.OnAdHiddenEvent) e.OnAdHiddenEvent(unit, Info(unit, placement));
    });
    // The id stays in loaded_ after showing; a later LoadAd that finds the ad no longer ready
    // destroys and replaces it.
    ShowFullScreen(id, placement, std::move(sink));
}

}  // namespace platform::services
