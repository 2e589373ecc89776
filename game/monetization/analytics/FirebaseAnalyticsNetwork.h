#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/monetization/analytics/IAnalyticsNetworks.h"
#include "platform/services/firebase/FirebaseApi.h"

namespace game::monetization {

// Firebase Analytics: starts only after its dependency check, caching events until then.
class FirebaseAnalyticsNetwork final : public IAnalyticsInitialization,
                                       public IAnalyticsEventsService,
                                       public IAnalyticsAdRevenueService {
public:
    FirebaseAnalyticsNetwork();

    // Whether the dependency check reported success in this launch.
    static bool DependenciesAvailable() { return dependenciesAvailable_; }
    // The answer continues on the main thread; onComplete runs only when it is Available.
    static void CheckAndFixDependenciesAsync(std::function<void()> onComplete);

    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_; }
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void ReportAdRevenue(const AdRevenueInfo& info) override;

    size_t cachedEventCount() const { return cacheEvents ? cacheEvents->size() : 0; }
    static void ResetDependencies() { dependenciesAvailable_ = false; }

private:
    struct FirebaseEvent {
        std::string name;
        std::optional<AnalyticsParameters> parameters;
        void Dispose() { parameters.reset(); }
    };

    void Log(const std::string& name, const AnalyticsParameters* parameters);
    // Fills fbParams; false when no parameter was usable.
    bool Convert(const AnalyticsParameters& parameters);

    static inline bool dependenciesAvailable_ = false;
    bool isInitialized_ = false;
    bool startFailed_ = false;
    std::vector<platform::services::FirebaseParameter> fbParams;
    std::optional<std::vector<FirebaseEvent>> cacheEvents;
};

}  // namespace game::monetization
