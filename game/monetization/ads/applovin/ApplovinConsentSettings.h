#pragma once
#include "game/monetization/consent/ConsentManager.h"

namespace game::monetization {

// Passes the stored consent to MAX: do-not-sell unless personalised, user consent when it is.
class ApplovinConsentSettings final : public IConsentService {
public:
    void UpdateConsent() override;
};

}  // namespace game::monetization
