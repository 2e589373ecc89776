#pragma once
#include "game/monetization/analytics/IAnalyticsNetworks.h"
#include "platform/services/appmetrica/AppMetricaApi.h"

namespace game::monetization {

// AppMetrica: activated when it is created (before consent), events as JSON, ad revenue.
class AppMetricaAnalyticsNetwork final : public IAnalyticsEventsService, public IAnalyticsAdRevenueService {
public:
    AppMetricaAnalyticsNetwork();

    bool IsInitialized() const { return isInitialized_; }
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void ReportAdRevenue(const AdRevenueInfo& info) override;

    static platform::services::AppMetricaAdType AdTypeOf(AdFormat format);

private:
    bool isInitialized_ = false;
};

}  // namespace game::monetization
