#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/monetization/analytics/IAnalyticsNetworks.h"
#include "game/monetization/runtime/CallbackList.h"

namespace game::monetization {

// The one hub of analytics events and ad revenue: fans each call out to every network of
// the fitting list, in list order. Main thread.
class AnalyticsManager {
public:
    // Firebase, AppMetrica (activated here), Adjust and the revenue campaign.
    static void Create();
    // Starts Firebase (when its dependency check has succeeded), then Adjust.
    static void Initialize();
    // AppMetrica, then Firebase; a null map sends the name alone.
    static void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters);
    static void SendEvent(const std::string& eventName);
    // Firebase, the campaign, Adjust, AppMetrica; then OnAdRevenuePaidEvent.
    static void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo);
    template <class T>
    static bool IsNetworkInitialized() {
        for (const auto& n : InitializableNetworks())
            if (auto* t = dynamic_cast<T*>(n.get())) return t->IsInitialized();
        return false;
    }
    // Empties the lists: later sends reach no network.
    static void Dispose();

    static inline CallbackList<const AdRevenueInfo&> OnAdRevenuePaidEvent;

    static std::vector<std::shared_ptr<IAnalyticsInitialization>>& InitializableNetworks();
    static std::vector<std::shared_ptr<IAnalyticsEventsService>>& EventsNetworks();
    static std::vector<std::shared_ptr<IAnalyticsAdRevenueService>>& RevenueNetworks();
};

}  // namespace game::monetization
