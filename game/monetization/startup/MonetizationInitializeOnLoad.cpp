/*
 * Carries the launch from session count to running ads as a chain of callbacks. Initialize creates
 * the host, starts the remote settings and opens the privacy step without waiting for the fetch;
 * acceptance starts a short routine that leads to the consent flow, and its results arrive in
 * OnComplete. Two static flags keep the chain from starting twice and the networks from being
 * started again by later consent results.
 */
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"

#include <string>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "game/monetization/config/ConfigurationAssets.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/privacy/PrivacyPolicyPanel.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "platform/Device.h"
#include "platform/OpenUrl.h"
#include "platform/json/Json.h"

namespace game::monetization {
namespace {

engine::Routine AcceptedSequence() {
    Message::Log(Tag::SDK, "On Privacy Policy panel accepted.");
    // Measured on the engine's stopwatch, so the second also passes while the time scale is 0.
    co_await engine::WaitForStopwatch{1.0};
    // Waits for the internet (every 2 s) before the flow starts; results come to OnComplete.
    ConsentManager::InitializeAsync(&MonetizationInitializeOnLoad::OnComplete);
}

// Sends the fetched settings as one analytics event, nested under "RemoteSettings". A failed
// fetch, an empty value or text that does not parse sends nothing.
void ReportRemoteSettings(bool success, const std::string&) {
    if (!success) return;
    const auto settings = RemoteConfigManager::GetRemoteValue<std::string>(RemoteConfigManager::REMOTE_KEY).Value;
    if (settings.empty()) return;
    auto map = platform::ParseJson(settings, platform::JsonLimits{}, "remote \"AdsSettings\"");
    if (!map) return;
    AnalyticsManager::SendEvent("Monetization", {{"RemoteSettings", *map}});
}

}  // namespace

void MonetizationInitializeOnLoad::Activate() {
    const auto& count = MonetizationPreferences::SessionCount;
    // The count rises with each Activate call: a stored 4 becomes 5, and 5 is what the log shows.
    count.Set(count.Get() + 1);
    Message::Log(Tag::SDK, "Session Count : " + std::to_string(count.Get()));
    AnalyticsManager::Create();
}

void MonetizationInitializeOnLoad::OnGameInitialized() {
    if (LoadConfiguration<SDKConfiguration>(MonetizationConfigurationsPath::SDK).AutoInitialize) Initialize();
}

void MonetizationInitializeOnLoad::Initialize() {
    // A second start would make a second host, panel, fetch and consent flow.
    if (initialized_) {
        Message::LogWarning(Tag::SDK, "Initialize was already called in this launch; the second call does nothing");
        return;
    }
    // Set before the work starts, so a call made from within one of the steps below is turned away
    // as well.
    initialized_ = true;
    SDKsFlag = false;
    Message::Log(Tag::SDK, "Initializing BVMonetization v5.4.0");
    auto* host = engine::Engine::Current().CreateObject("MonetizationObject");
    // The host comes before the later steps because its Update runs the dispatcher and the delayed
    // actions.
    host->AddComponent<MonetizationHost>();
    platform::Device::Current().sleepTimeout = platform::SleepTimeout::NeverSleep;
    InitializeRemoteConfig();
    LoadPrivacyPolicyPanel();
}

void MonetizationInitializeOnLoad::InitializeRemoteConfig() {
    const auto defaults = LoadConfiguration<RemoteConfiguration>(MonetizationConfigurationsPath::Remote);
    // The defaults go in before the fetch is set up, so a reader finds a value for these keys even
    // when the fetch is late or fails.
    RemoteConfigManager::AddOrUpdateValue(RemoteConfigManager::REMOTE_KEY, defaults.ToJson());
    RemoteConfigManager::AddOrUpdateValue("Taichi_Enabled", false);
    RemoteConfigManager::AddOrUpdateValue("Taichi_MaxValue", 0.15f);
    RemoteConfigManager::AddOrUpdateValue("Taichi_AdImpressionCount", 20);
    // Registered before the dependency check that leads to RemoteConfigManager::Initialize, so a
    // quick fetch cannot finish unheard.
    RemoteConfigManager::AddOnFetchCompleteWithSuccess(ReportRemoteSettings);
    FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(&RemoteConfigManager::Initialize);
}

void MonetizationInitializeOnLoad::LoadPrivacyPolicyPanel() {
    // A returning player who has accepted goes straight on, with no panel and no subscription.
    if (MonetizationPreferences::PrivacyPolicy.Get()) {
        OnAccepted();
        return;
    }
    const auto privacy = LoadConfiguration<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
    auto& engine = engine::Engine::Current();
    // A missing template does not stop the launch: the subscription below is made either way, and
    // the chain goes on when the acceptance is signalled from elsewhere.
    if (engine.resources().HasTemplate(privacy.PanelPath)) engine.Instantiate(engine.resources().LoadTemplate(privacy.PanelPath));
    else engine::Log::Warning("Privacy panel template '{}' is not registered; waiting for the acceptance alone", privacy.PanelPath);
    PrivacyPolicyPanel::AddOnPolicyAccepted(&MonetizationInitializeOnLoad::OnAccepted);
}

void MonetizationInitializeOnLoad::OnAccepted() { engine::Engine::Current().routines().Start(AcceptedSequence(), nullptr); }

void MonetizationInitializeOnLoad::OnComplete(const UMPResult& result) {
    Message::Log(Tag::UMP, "{0}: {1}", UMPStatusName(result.Status), result.Message);
    // The status is not looked at here, so the first result starts the networks whatever it says.
    // The flag is set after both calls and still reads false while they run.
    if (!SDKsFlag) {
        AnalyticsManager::Initialize();
        AdsManager::Initialize();
        SDKsFlag = true;
    }
    // Comes after the block above, so when the first result is ShowSuccess the networks are
    // initialised before the consent is pushed to them.
    if (result.Status == UMPStatus::ShowSuccess) ConsentManager::UpdateAllServices();
}

// Resets the two flags and nothing else; an existing host object, the callbacks and the stored
// preferences stay as they are.
void MonetizationInitializeOnLoad::ResetLaunch() {
    SDKsFlag = false;
    initialized_ = false;
}

void MonetizationInitializeOnLoad::VisitPrivacyPolicy() {
    // Called before the link opens: coming back to the app is a foreground change, which
    // MonetizationHost answers by asking for an app-open ad.
    AdsManager::ExtendAppOpenTime();
    platform::OpenURL(LoadConfiguration<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy).PrivacyPolicyLink);
}

}  // namespace game::monetization
