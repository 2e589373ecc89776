#pragma once
#include "game/monetization/consent/ConsentInfo.h"

namespace game::monetization {

// Passes the stored consent on to one outside service (Adjust, Firebase, an ad network).
// Registered with ConsentManager::AddAndUpdateConsentService when that service starts; it
// then gets the current consent at once and again on every later push. Main thread.
class IConsentSettingsService {
public:
    virtual ~IConsentSettingsService() = default;
    virtual void ApplySettings(const ConsentInfo& consentInfo) = 0;
};

}  // namespace game::monetization
