/*
 * Splits a network's abilities into three interfaces, so that each network implements only what it
 * supports and AnalyticsManager can keep one list per ability.
 */
#pragma once
#include <string>

#include "game/monetization/ads/AdRevenueInfo.h"
#include "game/monetization/analytics/AnalyticsParameters.h"

namespace game::monetization {

class IAnalyticsInitialization {
public:
    virtual ~IAnalyticsInitialization() = default;
    virtual void Initialize() = 0;
    // Networks may drop or cache calls while this is false, so callers need not check it first.
    virtual bool IsInitialized() const = 0;
};

class IAnalyticsEventsService {
public:
    virtual ~IAnalyticsEventsService() = default;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

class IAnalyticsAdRevenueService {
public:
    virtual ~IAnalyticsAdRevenueService() = default;
    virtual void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) = 0;
};

}  // namespace game::monetization
