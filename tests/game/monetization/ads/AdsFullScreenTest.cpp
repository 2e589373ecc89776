/*
 * Checks when interstitials and rewarded ads may be shown, how failed loads are repeated, and what
 * the player gets at the end. Answers are set first, Start brings the networks up, a show request
 * follows, and CloseShown plays the part of the player closing the ad. Interstitials must keep a
 * gap of ten seconds, so tests either run past it or reset it. A rewarded ad ends in a reward, in
 * nothing, or in a toast.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "AdsFixture.h"
#include "game/monetization/MonetizationServices.h"
#include "game/monetization/ads/applovin/ApplovinUnits.h"

namespace monetization_test {
namespace {

using Services = game::MonetizationServices;

TEST_F(AdsFixture, InterstitialsWaitTenUnscaledSecondsAfterTheBuildAndEachCloseAtTimeScaleZeroToo) {
    Fill(AdKind::Interstitial, 1);
    Start();  // built at 2 s: refused until 12 s
    // Game time stands still from here on, so the gap can run out only if it is measured in
    // unscaled time.
    engine.clocks().timeScale = 0;
    Run(3);  // 7 s
    const size_t loadsBefore = Records(max().log(), "call").size();
    // Throws away what was logged so far, so the count below sees just the refusal. At 7 s, with
    // the gap ending at 12 s, the time left is 5.00.
    engine::Log::TakeCaptured();
    AdsManager::ShowInterstitial("GamePlayStart", nullptr);
    EXPECT_EQ(Count(TakeLog(), "ReadyForNextInterstitial : False, TimeLeft : 5.00"), 1u);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Records(max().log(), "call").size(), loadsBefore) << "no load is started";
    Run(5.1);
    int closed = 0;
    AdsManager::ShowInterstitial("GamePlayStart", [&] { ++closed; });
    Run(0.05);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Showing()->placement, "GamePlayStart");
    CloseShown();
    EXPECT_EQ(closed, 1);
    Run(1.2);  // reloaded, but the gap counts from the close
    AdsManager::ShowInterstitial("JudgeScene_Ad", nullptr);
    EXPECT_FALSE(Showing());
    // 1.2 + 9 = 10.2 s after the close, just past the gap that the close began.
    Run(9);
    AdsManager::ShowInterstitial("JudgeScene_Ad", nullptr);
    Run(0.05);
    EXPECT_TRUE(Showing());
}

TEST_F(AdsFixture, TheFirstInterstitialOfARunNamesItsNetworkOnce) {
    struct Case {
        bool maxFills;
        const char* index;
    };
    for (Case c : {Case{true, "0"}, Case{false, "1"}}) {
        SCOPED_TRACE(c.index);
        // A new launch makes the next interstitial the first of its run again. The analytics
        // created by the fixture's constructor belonged to the launch before, hence the new one.
        Relaunch();
        game::monetization::AnalyticsManager::Create();
        // With no fill from MAX the interstitial comes from AdMob, so the reported index changes
        // from 0 to 1.
        max().answers[AdKind::Interstitial].fillRate = c.maxFills ? 1 : 0;
        admob().answers[AdKind::Interstitial].fillRate = 1;
        Start();
        Run(8.1);
        // Empties the log of start-up events, so the loop at the end sees what the two
        // interstitials caused.
        appMetrica().log().Drain();
        for (int i = 0; i < 2; ++i) {
            // Lifts the ten-second gap; otherwise the second interstitial would be refused and
            // prove nothing about a repeated report.
            AdsManager::ResetInterstitialTime();
            AdsManager::ShowInterstitial("x", nullptr);
            CloseShown();
            Run(1.2);
        }
        std::vector<std::string> extras;
        for (auto& r : appMetrica().log().Drain())
            if (r.value("name", "") == "Extras") extras.push_back(r["json"]);
        // Two ads were shown but one entry is expected, so the comparison also fails if the second
        // ad reports again.
        EXPECT_EQ(extras, std::vector<std::string>{std::string(R"({"FirstInterstitialNetworkIndex":")") + c.index + "\"}"});
    }
}

TEST_F(AdsFixture, MaxReloadsAFailedInterstitialAfterDoublingDelaysCappedAt64AndAgainFrom2AfterASuccess) {
    max().answers[AdKind::Interstitial].loadError = "No fill";
    max().answers[AdKind::Interstitial].loadLatency = 0;
    AdsManager::Initialize();
    Run(2.1);
    // The cast reaches the retry counter, which the general ad unit type does not offer here, and
    // gives null if index 0 is not MAX.
    auto* unit = dynamic_cast<game::monetization::ApplovinInterstitial*>(
        AdsManager::adNetworks[0]->GetAdType2<game::monetization::IntersitialAdUnit>());
    ASSERT_NE(unit, nullptr);
    while (unit->retries() == 0 && Now() < 10) engine.Step();  // the first failure
    // From each failure to the next: the reload's delay.
    std::vector<int> retries;
    // With a load latency of 0, the time between two failures is the reload delay plus at most a
    // few frames, which the rounding removes.
    std::vector<double> gaps;
    double failedAt = Now();
    int seen = unit->retries();
    // Eight gaps add up to 254 s, well inside the 600 s limit that ends the loop if reloading
    // stops. The counter must keep rising after the delay has reached 64, since a change in it is
    // how a failure is noticed.
    while (retries.size() < 8 && Now() < 600) {
        engine.Step();
        if (unit->retries() != seen) {
            gaps.push_back(std::round(Now() - failedAt));
            failedAt = Now();
            seen = unit->retries();
            retries.push_back(seen);
        }
    }
    EXPECT_EQ(gaps, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
    max().answers[AdKind::Interstitial].loadError.clear();
    max().answers[AdKind::Interstitial].fillRate = 1;
    // One second more than the longest delay, so the pending reload takes place, succeeds and sets
    // the counter back to 0.
    Run(65);
    EXPECT_EQ(unit->retries(), 0);
}

TEST_F(AdsFixture, AnAdmobFullScreenLoadErrorIsNeverRetried) {
    max().answers.startLatency.reset();
    admob().answers[AdKind::Interstitial].loadError = "no";
    admob().answers[AdKind::Rewarded].loadError = "no";
    Start();
    // From here on a load would succeed, so an ad that turns up later could come only from a
    // retry.
    admob().answers[AdKind::Interstitial].loadError.clear();
    admob().answers[AdKind::Rewarded].loadError.clear();
    Fill(AdKind::Interstitial, 1);
    Fill(AdKind::Rewarded, 1);
    // Without the reset the gap might refuse the request, and the test would not show that
    // requesting an ad starts no load either.
    AdsManager::ResetInterstitialTime();
    AdsManager::ShowInterstitial("x", nullptr);
    AdsManager::ShowRewarded("y", [] {});
    Run(30);
    EXPECT_FALSE(AdsManager::HasInterstitial());
    EXPECT_FALSE(AdsManager::HasRewardedAd());
    size_t loads = 0;
    // App-open loads are left out; the two that remain are the first interstitial and the first
    // rewarded load.
    for (auto& r : Records(admob().log(), "call")) loads += r["call"] == "LoadFullScreenAd" && r["format"] != "appopen";
    EXPECT_EQ(loads, 2u);
}

struct RewardCase {
    const char* answer;
    bool online;
    int rewards;
    const char* toast;
    bool longToast;
};

class Rewarded : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(Rewarded, GrantRewardsOnceOnTheMainThreadWithholdNothingElseAToast) {
    svc::AdAnswers::Rewarded(GetParam().answer);
    Start();
    // The connection is cut after Start, when the first loads have been answered, so it is the
    // show request that meets the missing internet.
    if (!GetParam().online) device.internetReachability = platform::NetworkReachability::NotReachable;
    int rewards = 0;
    const auto mainThread = std::this_thread::get_id();
    bool offThread = false;
    Services::Ads::ShowRewarded(
        [&] {
            ++rewards;
            // Once set, the flag stays set, so a later call on the right thread cannot cover up an
            // earlier one on the wrong thread.
            offThread = offThread || std::this_thread::get_id() != mainThread;
        },
        "SubGrid_ItemUnlock");
    CloseShown();
    Run(0.2);
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_FALSE(offThread);
    if (*GetParam().toast) {
        ASSERT_EQ(device.toasts.size(), 1u);
        EXPECT_EQ(device.toasts[0].text, GetParam().toast);
        EXPECT_EQ(device.toasts[0].isLong, GetParam().longToast);
    } else {
        EXPECT_TRUE(device.toasts.empty());
    }
}

// In the last row the ad would grant a reward, yet being offline wins: no reward, and a long toast
// instead of the short one for a missing ad.
INSTANTIATE_TEST_SUITE_P(Table, Rewarded,
                         ::testing::Values(RewardCase{"grant", true, 1, "", false}, RewardCase{"withhold", true, 0, "", false},
                                           RewardCase{"none", true, 0, "Video Ad not Available!", false},
                                           RewardCase{"grant", false, 0, "Sorry, No Internet Connection!", true}));

TEST_F(AdsFixture, ARewardPostponesTheNextInterstitialOnlyWhileTheRemoteSwitchIsOn) {
    for (bool delay : {true, false}) {
        SCOPED_TRACE(delay);
        Relaunch();
        game::monetization::AnalyticsManager::Create();
        RemoteAds(delay ? R"({"DelayInterstitialOnRewardedAd":true})" : R"({"DelayInterstitialOnRewardedAd":false})");
        Fill(AdKind::Interstitial, 1);
        svc::AdAnswers::Rewarded("grant");
        Start();
        // Start ends about 2 s after the build, so 9 s more passes the ten-second gap and leaves
        // the reward as the one thing that can hold the interstitial back.
        Run(9);  // past the first gap
        AdsManager::ShowRewarded("r", [] {});
        CloseShown();
        AdsManager::ShowInterstitial("i", nullptr);
        Run(0.05);
        EXPECT_EQ(bool(Showing()), !delay);
        // Closes the ad shown in a round without the delay, so no full-screen ad is left open at
        // its end.
        if (Showing()) CloseShown();
    }
}

TEST_F(AdsFixture, MaxRetriesAFailedRewardedLoadOnceThenLoadsOnlyOnARequest) {
    max().answers[AdKind::Rewarded].loadError = "No fill";
    max().answers[AdKind::Rewarded].loadLatency = 0.5;
    AdsManager::Initialize();
    // Far longer than the single retry needs, so a second timed retry would show up in the count.
    Run(20);
    auto loads = [&] {
        size_t n = 0;
        for (auto& r : Records(max().log(), "call")) n += r["call"] == "LoadAd" && r["format"] == "rewarded";
        return n;
    };
    EXPECT_EQ(loads(), 2u) << "the first load and one retry 2 s after its failure";
    // The request finds no ad, so it shows the toast and starts a load at once: the count is 3
    // without a step in between.
    AdsManager::ShowRewarded("r", [] {});
    EXPECT_EQ(loads(), 3u);
    EXPECT_EQ(device.toasts.back().text, "Video Ad not Available!");
}

}  // namespace
}  // namespace monetization_test
