#pragma once
#include "game/monetization/consent/IConsentSettingsService.h"

namespace game::monetization {

// Adjust: a data-sharing record of partner "google_dma" ("eea", "ad_personalization",
// "ad_user_data"), no enabled flag.
class AdjustConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(const ConsentInfo& consentInfo) override;
};

// Firebase Analytics: storage granted; ad user data and personalisation by the consent.
class FirebaseConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(const ConsentInfo& consentInfo) override;
};

}  // namespace game::monetization
