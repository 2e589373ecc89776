#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/monetization/config/ConfigurationAssets.h"
#include "game/monetization/consent/ConsentInfo.h"

namespace game::monetization {

// A consent flow over the consent service. Main thread; results come back on it.
class IUserMessagingPlatformService {
public:
    virtual ~IUserMessagingPlatformService() = default;
    // The older text-result entry: nothing uses it.
    virtual void Initialize(const ConsentConfiguration& settings, std::function<void(const std::string&)> onComplete) = 0;
    // onComplete(nullopt) after a clean close (the new consent already pushed), else the error.
    virtual void ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) = 0;
    virtual bool PrivacyOptionsRequired() const = 0;
};

class IAdvanceUMPService : public IUserMessagingPlatformService {
public:
    using IUserMessagingPlatformService::Initialize;
    // Starts the flow; onComplete may run more than once (a kept consent at once, then the
    // service's own answer; a time-out, then the form's result).
    virtual void Initialize(const ConsentConfiguration& settings, std::function<void(const UMPResult&)> onComplete) = 0;
};

}  // namespace game::monetization
