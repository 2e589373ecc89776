#include "app/AdCommands.h"

#include "app/Driver.h"
#include "game/monetization/ads/AdsManager.h"

namespace app {

void AddAdCommands(Driver& driver) {
    using game::monetization::AdsManager;
    driver.Add("ads", "ads rewarded grant|withhold|none | ads interstitial ready|none | ads requests",
               [](const CommandLine& c) {
                   const auto& w = c.words;
                   if (w.size() == 2 && w[0] == "rewarded") {
                       if (!AdsManager::SetRewardedAnswer(w[1]))
                           throw CommandError("ads rewarded takes grant, withhold or none");
                       return Driver::Answer{{"rewarded", w[1]}};
                   }
                   if (w.size() == 2 && w[0] == "interstitial") {
                       if (w[1] != "ready" && w[1] != "none") throw CommandError("ads interstitial takes ready or none");
                       AdsManager::SetInterstitialReady(w[1] == "ready");
                       return Driver::Answer{{"interstitial", w[1]}};
                   }
                   if (w.size() == 1 && w[0] == "requests") {
                       Driver::Answer list = Driver::Answer::array();
                       for (const auto& r : AdsManager::requests())
                           list.push_back({{"operation", r.operation}, {"placement", r.placement}});
                       AdsManager::ClearRequests();
                       return Driver::Answer{{"requests", list}};
                   }
                   throw CommandError("ads takes: rewarded grant|withhold|none, interstitial ready|none, requests");
               });
}

}  // namespace app
