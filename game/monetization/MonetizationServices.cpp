/*
 * Forwards the game's calls to the managers that own the state: ads, analytics, remote values,
 * internet panel, privacy policy and startup. The one piece with logic of its own is the analytics
 * part, which turns a flat list of texts into nested JSON, parses that into a parameter map and
 * sends it. That path shares one static string buffer, which ties it to the main thread.
 */
#include "game/monetization/MonetizationServices.h"

#include "engine/Log.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/internet/InternetPanelManager.h"
#include "game/monetization/privacy/PrivacyPolicyPanel.h"
#include "game/monetization/runtime/ThreadDispatcher.h"
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"
#include "platform/json/Json.h"

namespace game::monetization {
namespace {
std::string& SharedBuilder() {
    // Reusing one string keeps its capacity between calls. Each user has to clear it first,
    // because the text of the previous call is still in it.
    static std::string builder;  // main thread only, like every facade call but Dispatcher::Add
    return builder;
}

void AppendQuoted(std::string& out, const std::string& text) { out += platform::WriteJson(platform::JsonValue(text)); }
}  // namespace

using Ads = MonetizationServices::Ads;
using Analytics = MonetizationServices::Analytics;

void Ads::ShowBanner() { AdsManager::ShowBanner(); }
void Ads::HideBanner() { AdsManager::HideBanner(); }
void Ads::DestroyBanner() { AdsManager::DestroyBanner(); }
void Ads::ShowMRec() { AdsManager::ShowMRec(); }
void Ads::HideMRec() { AdsManager::HideMRec(); }
void Ads::DestroyMRec() { AdsManager::DestroyMRec(); }
void Ads::ShowMREC() { AdsManager::ShowMRec(); }
void Ads::HideMREC() { AdsManager::HideMRec(); }
bool Ads::HasInterstitial() { return AdsManager::HasInterstitial(); }
void Ads::ShowInterstitial(const std::string& placementName) { AdsManager::ShowInterstitial(placementName, nullptr); }
void Ads::ExtendInterstitialTime() { AdsManager::ExtendInterstitialTime(); }
bool Ads::HasRewarded() { return AdsManager::HasRewardedAd(); }
void Ads::ShowRewarded(std::function<void()> onRewarded, const std::string& placementName) {
    // The argument order turns round here: the facade takes the callback first, the manager the
    // placement.
    AdsManager::ShowRewarded(placementName, std::move(onRewarded));
}
void Ads::ExtendAppOpenTime() { AdsManager::ExtendAppOpenTime(); }

void Analytics::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    AnalyticsManager::SendEvent(eventName, parameters);
}
void Analytics::SendEvent(const std::string& eventName) { AnalyticsManager::SendEvent(eventName); }

// Treats each text but the last as a key whose value is everything after it. For a, b, c the loop
// writes {"a":{"b": and then the last text and the closing braces follow.
std::string Analytics::GetJsonFromParams(const std::vector<std::string>& data) {
    std::string& builder = SharedBuilder();
    builder.clear();
    // Without this exit, data.back() would be undefined and data.size() - 1 would wrap to a huge
    // brace count.
    if (data.empty()) {
        engine::Log::Error("GetJsonFromParams: no texts given; nothing to build");
        // Returned by value, so the caller gets a copy that later use of the shared buffer does
        // not change.
        return builder;
    }
    // Each text goes through the JSON writer, so quotes and control characters are escaped.
    for (size_t i = 0; i + 1 < data.size(); ++i) {
        builder += '{';
        AppendQuoted(builder, data[i]);
        builder += ':';
    }
    AppendQuoted(builder, data.back());
    // Closes as many braces as the loop opened: three texts need two, and a single text needs
    // none, which leaves a bare JSON string.
    builder.append(data.size() - 1, '}');
    return builder;
}

// Sends a path of names as nested parameters: "Level", "3", "Win" arrive as {"Level":{"3":"Win"}}.
// It goes through AnalyticsManager::SendEvent like the other events, not to one network alone.
void Analytics::SendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
    if (parameters.empty()) {
        engine::Log::Error("SendAppMetricaEvent '{}': no parameters given; nothing sent", eventName);
        return;
    }
    // One text would build a bare JSON string, which has no key to put in a map, so it is sent as
    // a key with an empty value: "Play" becomes {"Play":""}.
    if (parameters.size() == 1) {
        AnalyticsManager::SendEvent(eventName, {{parameters[0], ""}});
        return;
    }
    // The built text is parsed back under the default JsonLimits. When no map comes back, the
    // event is dropped whole instead of being sent without its parameters.
    auto map = platform::ParseJson(GetJsonFromParams(parameters), platform::JsonLimits{}, "SendAppMetricaEvent parameters");
    if (!map) return;
    AnalyticsManager::SendEvent(eventName, *map);
}

void MonetizationServices::Dispatcher::Add(std::function<void()> action) { ThreadDispatcher::Enqueue(std::move(action)); }

bool MonetizationServices::Internet::IsAvaialble() { return InternetPanelManager::InternetAvailable(); }
void MonetizationServices::Internet::ShowPanelIfRequired() { InternetPanelManager::ShowIfNoInternetAvailable(); }

// The id is the only handle for removal, so a caller whose callback captures an object should keep
// it and unregister before that object goes away.
CallbackId MonetizationServices::Remote::AddOnFetchComplete(std::function<void()> callback) {
    return RemoteConfigManager::AddOnFetchComplete(std::move(callback));
}
void MonetizationServices::Remote::RemoveOnFetchComplete(CallbackId id) { RemoteConfigManager::RemoveOnFetchComplete(id); }
void MonetizationServices::Remote::AddOrUpdateValue(const std::string& key, RemoteDefault value) {
    RemoteConfigManager::AddOrUpdateValue(key, std::move(value));
}

// Since the callback can run inside this call, it must not rely on the caller already holding the
// returned id.
CallbackId MonetizationServices::SDK::AddOnPolicyAccepted(std::function<void()> callback) {
    return PrivacyPolicyPanel::AddOnPolicyAccepted(std::move(callback));
}
void MonetizationServices::SDK::RemoveOnPolicyAccepted(CallbackId id) { PrivacyPolicyPanel::RemoveOnPolicyAccepted(id); }
void MonetizationServices::SDK::Initialize() { MonetizationInitializeOnLoad::Initialize(); }
void MonetizationServices::SDK::VisitPrivacyPolicy() { MonetizationInitializeOnLoad::VisitPrivacyPolicy(); }

}  // namespace game::monetization
