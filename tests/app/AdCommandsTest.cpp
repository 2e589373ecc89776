#include <gtest/gtest.h>

#include "app/AdCommands.h"
#include "app/ConsentCommands.h"
#include "engine/resources/Resources.h"
#include "platform/services/OutsideServices.h"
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

TEST(ConsentCommands, SetTheServicesAnswersAndRefuseBadArguments) {
    engine::Log::SetEcho(false);
    platform::services::OutsideServices::Reset();
    engine::Engine e;
    app::Driver driver(e);
    app::AddConsentCommands(driver);
    for (const char* good : {"consent region eea", "consent update error The network is down", "consent update never",
                             "consent form purposes 11110010110", "consent form wait", "consent load error no form",
                             "consent show ok", "consent options required", "consent options error closed early",
                             "consent latency 0", "consent geography gdpr"})
        EXPECT_NE(driver.Execute(good).find(R"("ok":true)"), std::string::npos) << good;
    const std::string state = driver.Execute("consent state");
    for (const char* shown : {R"("region":"eea")", R"("update":"never")", R"("updateError":null)", R"("choice":"wait")",
                              R"("loadError":"no form")", R"("showError":null)", R"("optionsStatus":"Required")",
                              R"("optionsError":"closed early")"})
        EXPECT_NE(state.find(shown), std::string::npos) << shown << "\n" << state;
    EXPECT_NE(e.resources().LoadText("Configurations/ConsentDebugging")->find(R"("Geography":1)"), std::string::npos);
    for (const char* bad : {"consent", "consent region moon", "consent update maybe", "consent update error", "consent form yes",
                            "consent form purposes 11x", "consent latency -1", "consent latency 99", "consent geography mars",
                            "consent options sometimes", "consent state now"})
        EXPECT_NE(driver.Execute(bad).find(R"("ok":false)"), std::string::npos) << bad;
    platform::services::OutsideServices::Reset();
}

}  // namespace
}  // namespace apptest
