/*
 * Sends one paid ad impression through a simulated ad network and checks the revenue records that
 * arrive at Firebase, Adjust and AppMetrica. Each row of a table names a network and a format: the
 * test registers ids for both networks, gives the row's format a certain fill and a known revenue,
 * starts the ads, shows the format and then reads the logs. The simulator's answers have to be set
 * before Start(). Two smaller tests cover the conversion of AdMob's micro units and amounts that
 * are not a valid revenue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AdsFixture.h"
#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/admob/AdmobUnits.h"

namespace monetization_test {
namespace {

// One paid impression of a format on a network, and where it must show.
struct RouteCase {
    const char* network;  // "max" or "admob"
    AdKind kind;
    const char* format;     // the revenue record's format name
    const char* source;     // MAX's network name or "Admob_Native"
    const char* placement;  // the show's, or the banner/MREC texts
    const char* adjustSource;
    const char* appMetricaType;
    const char* platform;
};

// Gives the last letter of the unit ids registered below. The test puts "m" or "a" before it, so a
// MAX banner is "mb" and an AdMob app open is "aa". A kind without a case falls through to the
// empty string.
const char* AdKindUnit(AdKind k) {
    switch (k) {
        case AdKind::Interstitial: return "i";
        case AdKind::Rewarded: return "r";
        case AdKind::AppOpen: return "a";
        case AdKind::Banner: return "b";
        case AdKind::MRec: return "m";
    }
    return "";
}

class RevenueRoutes : public AdsFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RevenueRoutes, APaidImpressionReachesFirebaseAdjustAndAppMetrica) {
    const RouteCase& c = GetParam();
    // Going through std::string compares the characters; == on two const char* would compare
    // addresses.
    const bool isMax = std::string(c.network) == "max";
    CreateAnalytics();
    game::monetization::AnalyticsManager::Initialize();  // Firebase too, now its check passed
    // Both networks get an id for every format, and no two ids are alike, so ad_unit_name in the
    // record shows which network and which format was really paid.
    engine.resources().RegisterText("Configurations/AdUnitsSettings",
                                    R"({"ShowAppopenOnLoad":false,)"
                                    R"("Applovin":{"AdUnitsInfo":[{"AdType":0,"AdUnitId":"mi"},{"AdType":1,"AdUnitId":"mr"},{"AdType":2,"AdUnitId":"ma"},{"AdType":3,"AdUnitId":"mb"},{"AdType":4,"AdUnitId":"mm"}]},)"
                                    R"("Admob":{"AdUnitsInfo":[{"AdType":0,"AdUnitId":"ai"},{"AdType":1,"AdUnitId":"ar"},{"AdType":2,"AdUnitId":"aa"},{"AdType":3,"AdUnitId":"ab"},{"AdType":4,"AdUnitId":"am"}]}})");
    if (!isMax) max().answers.startLatency.reset();  // AdMob serves alone
    // Set in the AdMob rows too, where the expected source stays "Admob_Native".
    max().answers.networkName = "Mintegral";
    // The cast gives both arms of the conditional one base type, so the reference binds to the
    // simulator itself and the answers below reach it.
    svc::AdNetworkSim& net = isMax ? static_cast<svc::AdNetworkSim&>(max()) : admob();
    net.answers[c.kind].fillRate = 1;
    // An eighth is exact in binary, so the value keeps its digits when it is written as JSON and
    // compared as text.
    net.answers[c.kind].revenue = 0.125;
    Start();
    Run(10);
    // Banner and MREC shows take no placement, so their rows expect "adaptive" or "none".
    // Interstitial and rewarded pass the text that must come back. App open has no show call here:
    // leaving the app and returning brings it up, under "on_app_pause".
    switch (c.kind) {
        case AdKind::Banner: AdsManager::ShowBanner(); break;
        case AdKind::MRec: AdsManager::ShowMRec(); break;
        case AdKind::Interstitial: AdsManager::ShowInterstitial("JudgeScene_Ad", nullptr); break;
        case AdKind::Rewarded: AdsManager::ShowRewarded("DoubleReward_Ad", [] {}); break;
        case AdKind::AppOpen:
            device.EnterBackground();
            device.EnterForeground();
            break;
    }
    Run(1.2);
    if (Showing()) CloseShown();

    auto impressions = Records(firebase().log(), "event");
    // The log holds other events as well; the default "" lets a record without a name be dropped
    // instead of throwing.
    std::erase_if(impressions, [](auto& r) { return r.value("name", "") != "ad_impression"; });
    // Exactly one: a second record would count the same money twice. ASSERT also keeps the index
    // below from reading an empty list.
    ASSERT_EQ(impressions.size(), 1u);
    // Comparing the whole object as text makes a missing or an extra parameter fail too, not just
    // a wrong value.
    EXPECT_EQ(platform::WriteJson(impressions[0]["parameters"]),
              platform::WriteJson(platform::JsonValue{{"ad_platform", c.platform}, {"ad_source", c.source},
                                                      {"ad_unit_name", std::string(isMax ? "m" : "a") + AdKindUnit(c.kind)},
                                                      {"ad_format", c.format}, {"value", 0.125}, {"currency", "USD"},
                                                      {"ad_placement", c.placement}}));
    auto adjusted = Records(adjust().log(), "ad_revenue");
    ASSERT_EQ(adjusted.size(), 1u);
    EXPECT_EQ(adjusted[0]["source"], c.adjustSource);
    auto metrica = Records(appMetrica().log(), "ad_revenue");
    ASSERT_EQ(metrica.size(), 1u);
    EXPECT_EQ(metrica[0]["adType"], c.appMetricaType);
    // The payload is a single key with the platform as its value: an AdMob row expects
    // {"5.4.0":"Admob"}.
    EXPECT_EQ(platform::WriteJson(metrica[0]["payload"]), std::string(R"({"5.4.0":")") + c.platform + "\"}");
}

// Source, Adjust source and platform follow the network. The AppMetrica type follows the format
// but is not always its name: MRec becomes "Mrec" and AppOpen becomes "Other". The placement
// differs between networks for banners only.
INSTANTIATE_TEST_SUITE_P(
    Table, RevenueRoutes,
    ::testing::Values(
        RouteCase{"max", AdKind::Banner, "Banner", "Mintegral", "adaptive", "applovin_max_sdk", "Banner", "AppLovin"},
        RouteCase{"max", AdKind::MRec, "MRec", "Mintegral", "none", "applovin_max_sdk", "Mrec", "AppLovin"},
        RouteCase{"max", AdKind::Interstitial, "Interstitial", "Mintegral", "JudgeScene_Ad", "applovin_max_sdk", "Interstitial", "AppLovin"},
        RouteCase{"max", AdKind::Rewarded, "Rewarded", "Mintegral", "DoubleReward_Ad", "applovin_max_sdk", "Rewarded", "AppLovin"},
        RouteCase{"max", AdKind::AppOpen, "AppOpen", "Mintegral", "on_app_pause", "applovin_max_sdk", "Other", "AppLovin"},
        RouteCase{"admob", AdKind::Banner, "Banner", "Admob_Native", "none", "admob_sdk", "Banner", "Admob"},
        RouteCase{"admob", AdKind::MRec, "MRec", "Admob_Native", "none", "admob_sdk", "Mrec", "Admob"},
        RouteCase{"admob", AdKind::Interstitial, "Interstitial", "Admob_Native", "JudgeScene_Ad", "admob_sdk", "Interstitial", "Admob"},
        RouteCase{"admob", AdKind::Rewarded, "Rewarded", "Admob_Native", "DoubleReward_Ad", "admob_sdk", "Rewarded", "Admob"},
        RouteCase{"admob", AdKind::AppOpen, "AppOpen", "Admob_Native", "on_app_pause", "admob_sdk", "Other", "Admob"}));

// 16,777,217 is 2^24 + 1, the first whole number a float cannot hold. A conversion through float
// would give 16.777216 and lose the last micro unit.
TEST(AdmobRevenue, EveryMicroUnitCounts) {
    EXPECT_DOUBLE_EQ(game::monetization::AdmobRevenue({16'777'217, "USD"}), 16.777217);
    EXPECT_DOUBLE_EQ(game::monetization::AdmobRevenue({1, "USD"}), 0.000001);
}

TEST_F(AdsFixture, ANegativeOrNonFiniteRevenueIsLoggedAndReportedNowhere) {
    // NaN needs its own round: every ordered comparison with it is false, so a plain check for a
    // value below zero lets it through.
    for (double bad : {-0.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        // Emptied in each round, so the single line counted below belongs to this value.
        engine::Log::TakeCaptured();
        game::monetization::ReportPaidImpression({game::monetization::AdFormat::Banner, "AppLovin", "x", "u", "USD", bad, "adaptive"});
        EXPECT_EQ(TakeCount("impression of AppLovin reported"), 1u);
    }
    EXPECT_TRUE(Records(appMetrica().log(), "ad_revenue").empty());
}

}  // namespace
}  // namespace monetization_test
