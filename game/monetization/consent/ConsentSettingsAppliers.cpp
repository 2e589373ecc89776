/*
 * Translates one ConsentInfo into the form each outside service expects: text flags for Adjust,
 * typed statuses for Firebase. Neither class keeps state, so every call sends the full set of
 * values again.
 */
#include "game/monetization/consent/ConsentSettingsAppliers.h"

#include "game/monetization/runtime/Message.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {
namespace {
const char* Flag(bool on) { return on ? "1" : "0"; }
}  // namespace

void AdjustConsentSettings::ApplySettings(const ConsentInfo& info) {
    platform::services::AdjustThirdPartySharing sharing;
    // For {IsEuropeArea true, IsPersonalized false} this sends "eea" = "1" and both
    // "ad_personalization" and "ad_user_data" = "0".
    sharing.granularOptions = {{"google_dma", "eea", Flag(info.IsEuropeArea)},
                               {"google_dma", "ad_personalization", Flag(info.IsPersonalized)},
                               {"google_dma", "ad_user_data", Flag(info.IsPersonalized)}};
    platform::services::OutsideServices::Adjust().TrackThirdPartySharing(sharing);
    Message::Log(Tag::Adjust, "Consent Updated!");
}

void FirebaseConsentSettings::ApplySettings(const ConsentInfo& info) {
    using platform::services::ConsentStatus;
    using platform::services::ConsentType;
    // One status serves both AdUserData and AdPersonalization, so the two cannot differ. The
    // storage types below stay granted whatever the answer, and IsEuropeArea plays no part here.
    const ConsentStatus ads = info.IsPersonalized ? ConsentStatus::Granted : ConsentStatus::Denied;
    Message::Log(Tag::Firebase, "Consent Status: {0}", info.IsPersonalized ? "Granted" : "Denied");
    platform::services::OutsideServices::Firebase().SetConsent({{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                                                                {ConsentType::AdStorage, ConsentStatus::Granted},
                                                                {ConsentType::AdUserData, ads},
                                                                {ConsentType::AdPersonalization, ads}});
}

}  // namespace game::monetization
