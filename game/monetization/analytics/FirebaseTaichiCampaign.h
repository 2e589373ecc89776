#pragma once
#include "game/monetization/analytics/IAnalyticsNetworks.h"

namespace game::monetization {

// Keeps two stored running sums of ad revenue and sends its own Firebase events when the
// remote thresholds ("Taichi_MaxValue", "Taichi_AdImpressionCount") are reached.
class FirebaseTaichiCampaign final : public IAnalyticsAdRevenueService {
public:
    void ReportAdRevenue(const AdRevenueInfo& info) override;

private:
    void SumRevenue(double rev);
    void CountImpression(double rev);

    bool firebaseInitialized = false;
    double custom_revenue = 0;
    double currentAccumulatedRevenue = 0;
    double custom_revenue_forImpressrion = 0;
    double currentAccumulatedRevenue_OnImpression = 0;
    int impressionCount = 0;
};

}  // namespace game::monetization
