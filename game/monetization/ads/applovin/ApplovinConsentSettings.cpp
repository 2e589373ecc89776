/*
 * Turns one consent answer into MAX's two opposite flags: a personalised player gets do-not-sell
 * false and user consent true, any other gets the reverse.
 */
#include "game/monetization/ads/applovin/ApplovinConsentSettings.h"

#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "game/monetization/runtime/Message.h"

namespace game::monetization {

void ApplovinConsentSettings::ApplySettings(const ConsentInfo& consentInfo) {
    const bool personalized = consentInfo.IsPersonalized;
    MaxSdk().SetDoNotSell(!personalized);
    MaxSdk().SetHasUserConsent(personalized);
    Message::Log(Tag::Applovin, "DoNotSell : {0}", personalized ? "False" : "True");
    Message::Log(Tag::Applovin, "HasUserConsent : {0}", personalized ? "True" : "False");
}

}  // namespace game::monetization
