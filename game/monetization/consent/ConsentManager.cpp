/*
 * Joins the stored consent to the services that must follow it. InitializeAsync waits for the
 * internet, loads the configuration and passes the callback on to the consent flow.
 * UpdateAllServices builds one ConsentInfo from the stored preferences and gives it to the
 * registered appliers, then to the event's listeners. The flow, the applier list and the event are
 * function-local statics without locks, created on first use.
 */
#include "game/monetization/consent/ConsentManager.h"

#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "game/monetization/consent/NewAdmobConsent.h"
#include "game/monetization/internet/InternetPanelManager.h"
#include "game/monetization/runtime/Message.h"

namespace game::monetization {
namespace {
std::unique_ptr<IAdvanceUMPService>& UmpSlot() {
    static std::unique_ptr<IAdvanceUMPService> ump;
    return ump;
}
}  // namespace

// The slot is empty at first and again after Reset, so the next call builds a new flow object.
IAdvanceUMPService& ConsentManager::UMP() {
    auto& slot = UmpSlot();
    if (!slot) slot = std::make_unique<NewAdmobConsent>();
    return *slot;
}

std::vector<std::shared_ptr<IConsentSettingsService>>& ConsentManager::ConsentServices() {
    static std::vector<std::shared_ptr<IConsentSettingsService>> list = [] {
        std::vector<std::shared_ptr<IConsentSettingsService>> l;
        l.reserve(4);
        return l;
    }();
    return list;
}

CallbackList<const ConsentInfo&>& ConsentManager::OnConsentUpdated() {
    static CallbackList<const ConsentInfo&> event;
    return event;
}

void ConsentManager::InitializeAsync(std::function<void(const UMPResult&)> onComplete) {
    InternetPanelManager::WaitForInternetAsync([onComplete = std::move(onComplete)] { FetchUmpInfo(onComplete); });
}

void ConsentManager::FetchUmpInfo(std::function<void(const UMPResult&)> onComplete) {
    const auto settings = LoadConfiguration<ConsentConfiguration>(MonetizationConfigurationsPath::Consent);
    UMP().Initialize(settings, std::move(onComplete));
}

void ConsentManager::AddAndUpdateConsentService(std::shared_ptr<IConsentSettingsService> service) {
    if (!service) return;
    // Told before it joins the list: an UpdateAllServices made from inside this call does not
    // reach the same service a second time.
    service->ApplySettings(CreateConsentInfo());
    ConsentServices().push_back(std::move(service));
}

void ConsentManager::UpdateAllServices() {
    Message::Log(Tag::UMP, "Updating all consent services");
    const ConsentInfo info = CreateConsentInfo();
    // A copy: an applier may register another while it is told.
    const auto services = ConsentServices();
    for (const auto& service : services) service->ApplySettings(info);
    OnConsentUpdated().Raise(info);
}

ConsentInfo ConsentManager::CreateConsentInfo() {
    return {MonetizationPreferences::ConsentEuropeanArea.Get(), PersonalizedAdsAllowed()};
}

bool ConsentManager::HasUserConsent() { return MonetizationPreferences::HasUserConsent_UMP.Get(); }

// Both marks must be set: a stored personalised answer of true with no consent received still
// gives false.
bool ConsentManager::PersonalizedAdsAllowed() { return HasUserConsent() && MonetizationPreferences::PersonalizedAds.Get(); }

void ConsentManager::Dispose() { ConsentServices().clear(); }

void ConsentManager::Reset() {
    Dispose();
    OnConsentUpdated().Clear();
    // Destroying the flow object marks its current run as not live, so answers that arrive later
    // are dropped.
    UmpSlot().reset();
}

}  // namespace game::monetization
