#include <gtest/gtest.h>

#include "app/AdCommands.h"
#include "app/Driver.h"
#include "engine/Engine.h"
#include "game/monetization/MonetizationServices.h"
#include "game/monetization/ads/AdsManager.h"

namespace apptest {
namespace {

using game::monetization::AdsManager;

TEST(AdCommands, SetTheAnswersAndListTheRequestsOnce) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    AdsManager::Reset();
    app::Driver driver(e);
    app::AddAdCommands(driver);
    EXPECT_EQ(driver.Execute("ads rewarded grant"), R"({"ok":true,"cmd":"ads","rewarded":"grant"})");
    EXPECT_EQ(AdsManager::rewardedAnswer(), AdsManager::RewardedAnswer::Grant);
    EXPECT_EQ(driver.Execute("ads interstitial ready"), R"({"ok":true,"cmd":"ads","interstitial":"ready"})");
    EXPECT_TRUE(game::MonetizationServices::Ads::HasInterstitial());
    game::MonetizationServices::Ads::ShowInterstitial("JudgeScene_Ad");
    EXPECT_EQ(driver.Execute("ads requests"),
              R"({"ok":true,"cmd":"ads","requests":[{"operation":"ShowInterstitial","placement":"JudgeScene_Ad"}]})");
    EXPECT_EQ(driver.Execute("ads requests"), R"({"ok":true,"cmd":"ads","requests":[]})");
    for (const char* bad : {"ads rewarded maybe", "ads interstitial soon", "ads", "ads fly away"})
        EXPECT_NE(driver.Execute(bad).find(R"("ok":false)"), std::string::npos) << bad;
    AdsManager::Reset();
}

}  // namespace
}  // namespace apptest
