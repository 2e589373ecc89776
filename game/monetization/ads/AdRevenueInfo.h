/*
 * Carries the details of one paid impression from an ad network to analytics. Values are kept as
 * given; ReportPaidImpression checks the revenue before passing the record on.
 */
#pragma once
#include <string>

#include "game/monetization/ads/AdFormat.h"

namespace game::monetization {

// One paid impression.
struct AdRevenueInfo {
    // The currency comes before the revenue here, though the members are declared the other way
    // round. The enum is written with its namespace because the member AdFormat hides its name.
    AdRevenueInfo(monetization::AdFormat adFormat, std::string platform, std::string adSource, std::string adUnitName,
                  std::string currency, double revenue, std::string adPlacement)
        : AdFormat(adFormat),
          Platform(std::move(platform)),
          AdSource(std::move(adSource)),
          AdUnitName(std::move(adUnitName)),
          Revenue(revenue),
          Currency(std::move(currency)),
          AdPlacement(std::move(adPlacement)) {}

    monetization::AdFormat AdFormat;
    std::string Platform;
    std::string AdSource;
    std::string AdUnitName;
    double Revenue;
    std::string Currency;
    std::string AdPlacement;

    std::string ToString() const;
};

}  // namespace game::monetization
