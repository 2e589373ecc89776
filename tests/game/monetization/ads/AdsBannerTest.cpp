/*
 * Checks which network's banner is on screen, when a banner is loaded again, and where it is
 * placed, with MAX and AdMob both simulated. A test sets the networks' answers, calls Start to
 * bring them up, then alternates show or hide requests with Run, which advances engine time, and
 * reads the result from view snapshots. Showing is a lasting wish: it may be made before a network
 * exists, and loads, refreshes and retries that come later must respect it.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace monetization_test {
namespace {

// The network numbers that View and Visible take: 0 reads MAX's views, 1 reads AdMob's.
constexpr int kMax = 0, kAdmob = 1;

TEST_F(AdsFixture, OnlyAdmobReadyShowsAdmobsUntilMaxsHasLoadedThenMaxsWins) {
    admob().answers[AdKind::Banner].fillRate = 1;
    max().answers[AdKind::Banner].loadLatency = 10;  // MAX's first banner comes late
    max().answers[AdKind::Banner].fillRate = 1;
    Start();
    AdsManager::ShowBanner();
    // Long enough for AdMob's banner but not for MAX's with its 10 s latency, so AdMob fills in
    // for the time being.
    Run(1.2);
    EXPECT_TRUE(Visible(kAdmob, AdKind::Banner));
    EXPECT_FALSE(Visible(kMax, AdKind::Banner));
    Run(9);
    EXPECT_TRUE(Visible(kMax, AdKind::Banner));
    EXPECT_FALSE(Visible(kAdmob, AdKind::Banner));
    // Both ready now: a new request keeps MAX's on screen and AdMob's hidden.
    ASSERT_TRUE(View(kAdmob, AdKind::Banner)->loaded);
    AdsManager::ShowBanner();
    Run(0.1);
    EXPECT_TRUE(Visible(kMax, AdKind::Banner));
    EXPECT_FALSE(Visible(kAdmob, AdKind::Banner));
}

TEST_F(AdsFixture, ABannerThatLoadsOrRefreshesAfterAHideStaysHidden) {
    Fill(AdKind::Banner, 1);
    max().answers[AdKind::Banner].loadLatency = 3;
    AdsManager::ShowBanner();  // before any network: only wanted
    AdsManager::HideBanner();
    Start();
    Run(2);
    // The optional is tested before it is read. The loaded flag matters: without it, a banner that
    // had not arrived yet would pass as hidden.
    ASSERT_TRUE(View(kMax, AdKind::Banner) && View(kMax, AdKind::Banner)->loaded);
    EXPECT_FALSE(Visible(kMax, AdKind::Banner));
    Run(34);  // a refresh while hidden
    EXPECT_FALSE(Visible(kMax, AdKind::Banner));
    // At least two loads prove that a refresh really happened during the hidden time, so the check
    // above was put to the test.
    EXPECT_GE(TakeCount("[Applovin] BANNER IS LOADED"), 2u);
}

TEST_F(AdsFixture, AMaxBannerFailureHidesStopsRefreshingAndRetriesOnlyWhileWanted) {
    max().answers[AdKind::Banner].loadError = "Server on fire";
    AdsManager::ShowBanner();
    Start();
    // The log can be taken once, so it is kept for both counts below.
    const auto log = TakeLog();
    EXPECT_EQ(Count(log, "[Applovin] BANNER FAILED TO LOAD : Server on fire"), 1u);
    EXPECT_FALSE(View(kMax, AdKind::Banner)->refreshing);
    EXPECT_FALSE(Visible(kMax, AdKind::Banner));
    EXPECT_EQ(Count(log, "Added action 'Retry MAX banner'"), 1u);
    max().answers[AdKind::Banner].loadError.clear();
    max().answers[AdKind::Banner].fillRate = 1;
    Run(3.1);  // the retry: still wanted, so it loads, shows and refreshes again
    Run(1.1);
    EXPECT_TRUE(Visible(kMax, AdKind::Banner));
    EXPECT_TRUE(View(kMax, AdKind::Banner)->refreshing);
    // Not wanted at the retry: nothing loads.
    max().answers[AdKind::Banner].loadError = "again";
    Run(31);  // the next refresh fails
    AdsManager::HideBanner();
    // Marks where the log stands after the hide. The log only grows, so the entries from this
    // index on are the calls made during the next 3.5 s, longer than the 3.1 s in which the retry
    // above came.
    const size_t loadsBefore = Records(max().log(), "call").size();
    Run(3.5);
    size_t loads = 0;
    auto calls = Records(max().log(), "call");
    // Each comparison adds 0 or 1, so loads counts the LoadAdView calls and skips other calls.
    for (size_t i = loadsBefore; i < calls.size(); ++i) loads += calls[i]["call"] == "LoadAdView";
    EXPECT_EQ(loads, 0u);
}

TEST_F(AdsFixture, AdmobLoadsItsFirstBannerAtTheFirstShowAndRetriesOnlyAtTheNext) {
    max().answers.startLatency.reset();  // MAX never starts
    admob().answers[AdKind::Banner].loadError = "no";
    Start();
    EXPECT_FALSE(View(kAdmob, AdKind::Banner)) << "no view before the first show request";
    AdsManager::ShowBanner();
    Run(1.2);
    EXPECT_EQ(TakeCount("[Admob] Banner failed to load."), 1u);
    Run(10);
    // The earlier TakeCount has already used up the line of the first load, so zero here speaks
    // for the last ten seconds alone.
    EXPECT_EQ(TakeCount("Banner is loading with size"), 0u) << "no timed retry";
    admob().answers[AdKind::Banner].loadError.clear();
    admob().answers[AdKind::Banner].fillRate = 1;
    AdsManager::ShowBanner();
    Run(1.2);
    EXPECT_TRUE(Visible(kAdmob, AdKind::Banner));
}

struct PlaceCase {
    int position;  // the asset's BannerPosition and MrecPosition
    svc::AdAnchor maxBanner, maxMrec, admobBanner, admobMrec;
};

// Runs the test below once for each PlaceCase, with a new fixture and so a new launch each time.
class Positions : public AdsFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Positions, EachNetworkMapsTheConfiguredPositions) {
    const int p = GetParam().position;
    // For p = 7 the asset gets BannerPosition 3 and MrecPosition 7, which is why cases 7 and 8
    // expect the same banner anchors.
    const int bannerPosition = p > 6 ? 3 : p;  // a banner has no CenterLeft/Right
    // Registered before Start so that the networks are built from it. Both get a unit for either
    // format, since the checks read all four views.
    engine.resources().RegisterText("Configurations/AdUnitsSettings",
                                    R"({"ShowAppopenOnLoad":false,"BannerSettings":{"bannerSize":1,"BannerPosition":)" +
                                        std::to_string(bannerPosition) + R"(,"MrecPosition":)" + std::to_string(p) +
                                        R"(},"Applovin":{"AdUnitsInfo":[{"AdType":3,"AdUnitId":"b"},{"AdType":4,"AdUnitId":"m"}]},)"
                                        R"("Admob":{"AdUnitsInfo":[{"AdType":3,"AdUnitId":"ab"},{"AdType":4,"AdUnitId":"am"}]}})");
    Start();
    // AdMob makes its banner view at the first show request, so without these calls the snapshots
    // read below could be missing.
    AdsManager::ShowBanner();
    AdsManager::ShowMRec();
    Run(0.1);
    EXPECT_EQ(View(kMax, AdKind::Banner)->anchor, GetParam().maxBanner);
    EXPECT_EQ(View(kMax, AdKind::MRec)->anchor, GetParam().maxMrec);
    EXPECT_EQ(View(kAdmob, AdKind::Banner)->anchor, GetParam().admobBanner);
    EXPECT_EQ(View(kAdmob, AdKind::MRec)->anchor, GetParam().admobMrec);
    // Sizes: a simple banner is 320 x 50 on both; an MREC 300 x 250.
    EXPECT_EQ(View(kMax, AdKind::Banner)->widthDp, 320);
    EXPECT_EQ(View(kAdmob, AdKind::Banner)->widthDp, 320);
    EXPECT_EQ(View(kAdmob, AdKind::MRec)->heightDp, 250);
}

// The networks differ in cases 7 and 8: MAX puts the MREC at the side, {-1, 0} or {1, 0}, while
// AdMob falls back to {0, -1}, the same anchor as its banner.
INSTANTIATE_TEST_SUITE_P(Table, Positions,
                         ::testing::Values(PlaceCase{0, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
                                           PlaceCase{5, {1, -1}, {1, -1}, {1, -1}, {1, -1}},
                                           PlaceCase{6, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                                           PlaceCase{7, {0, -1}, {-1, 0}, {0, -1}, {0, -1}},
                                           PlaceCase{8, {0, -1}, {1, 0}, {0, -1}, {0, -1}}));

TEST_F(AdsFixture, RepositionMovesMaxsBannerToCentred) {
    Fill(AdKind::Banner, 1);
    Start();
    // No show request comes first: the new position reaches MAX's view even while the banner is
    // not wanted on screen.
    AdsManager::RepositionBanner(game::monetization::BannerPosition::Center);
    EXPECT_EQ(max().viewPosition(AdKind::Banner, "placeholder-max-banner"), svc::MaxAdViewPosition::Centered);
}

TEST_F(AdsFixture, AnAdaptiveMaxBannerAsksForTheAdaptiveExtra) {
    Start();  // the shipped asset's banner is adaptive
    EXPECT_EQ(max().bannerExtras("placeholder-max-banner").at("adaptive_banner"), "true");
    EXPECT_EQ(TakeCount("BANNER IS CREATED & LOADING, SIZE : Adaptive, Position : Bottom"), 1u);
}

}  // namespace
}  // namespace monetization_test
