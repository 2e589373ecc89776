#pragma once
#include "game/monetization/consent/IConsentSettingsService.h"

namespace game::monetization {

// Passes the consent to MAX: do-not-sell unless personalised, user consent when it is.
class ApplovinConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(const ConsentInfo& consentInfo) override;
};

}  // namespace game::monetization
