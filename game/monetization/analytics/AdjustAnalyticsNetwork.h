#pragma once
#include <optional>
#include <string>

#include "game/monetization/analytics/IAnalyticsNetworks.h"

namespace game::monetization {

// Adjust attribution: revenue only; each new attribution goes on to AppMetrica.
class AdjustAnalyticsNetwork final : public IAnalyticsInitialization, public IAnalyticsAdRevenueService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_; }
    void ReportAdRevenue(const AdRevenueInfo& info) override;

    // "applovin_max_sdk" for "AppLovin", "admob_sdk" for "Admob", none otherwise.
    static std::optional<std::string> SourceOf(const std::string& platform);

private:
    bool isInitialized_ = false;
};

}  // namespace game::monetization
