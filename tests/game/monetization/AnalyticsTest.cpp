/*
 * Checks how AnalyticsManager spreads events and ad revenue over Firebase, AppMetrica and Adjust,
 * and how the revenue campaign adds up paid impressions. CreateAnalytics alone gives the state
 * before the start, when AppMetrica already receives events and Firebase's are held back;
 * StartAnalytics adds the Initialize call that releases them. Expectations are read from the log
 * each service keeps. The campaign tests set their switches before the start and follow its
 * running sums through Prefs, where they are stored as text.
 */
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/monetization/MonetizationServices.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/analytics/NumberText.h"
#include "game/monetization/runtime/ThreadDispatcher.h"

namespace monetization_test {
namespace {

using namespace game::monetization;
using platform::JsonValue;

class AnalyticsFixture : public MonetizationFixture {
protected:
    // Created, dependency check answered, then started as at the first consent result.
    void StartAnalytics(svc::DependencyStatus answer = svc::DependencyStatus::Available) {
        CreateAnalytics(answer);
        AnalyticsManager::Initialize();
    }
    std::vector<JsonValue> FirebaseEvents() { return Records(firebase().log(), "event"); }
    // Only value, platform and format vary. The fixed source, unit, currency and placement
    // reappear in the records the routing test expects, so a change here has to be made there too.
    static AdRevenueInfo Revenue(double value, const char* platform = AdPlatforms::APPLOVIN,
                                 AdFormat format = AdFormat::Interstitial) {
        return AdRevenueInfo(format, platform, "Mediated", "unit-1", "USD", value, "GamePlayStart");
    }
};

TEST_F(AnalyticsFixture, EventsBeforeTheStartReachAppMetricaAtOnceAndFirebaseAtItsStartInOrder) {
    // Stops short of Initialize, so both events below are sent while Firebase has not started.
    CreateAnalytics();
    AnalyticsManager::SendEvent("first", {{"n", 1}});
    AnalyticsManager::SendEvent("second");
    EXPECT_EQ(EventNames(appMetrica().log()), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(FirebaseEvents().empty());
    AnalyticsManager::Initialize();
    auto fb = FirebaseEvents();
    ASSERT_EQ(fb.size(), 2u);
    EXPECT_EQ(fb[0]["name"], "first");
    EXPECT_EQ(fb[0]["parameters"], (JsonValue{{"n", 1}}));
    EXPECT_EQ(fb[1]["name"], "second");
    // An event sent without parameters has no such key at all, rather than an empty object.
    EXPECT_FALSE(fb[1].contains("parameters"));
    EXPECT_TRUE(firebase().collectionEnabled());
    // One line for each event released from the cache, which shows that both went through it and
    // not straight to Firebase.
    EXPECT_EQ(TakeCount("[Firebase] Sending cached event '"), 2u);
}

TEST_F(AnalyticsFixture, AFailedFirebaseStartDropsTheCacheAndCachesNoMore) {
    StartAnalytics(svc::DependencyStatus::UnavailableMissingDependency);
    AnalyticsManager::SendEvent("later");
    // Firebase is expected to be the first initializable network; if the order changes, the cast
    // gives null and the assertion below ends the test.
    auto firebaseNetwork = std::dynamic_pointer_cast<FirebaseAnalyticsNetwork>(AnalyticsManager::InitializableNetworks()[0]);
    ASSERT_TRUE(firebaseNetwork);
    // The event was sent after the failed start, so an empty cache shows that nothing is kept for
    // a start that will not come.
    EXPECT_EQ(firebaseNetwork->cachedEventCount(), 0u);
    EXPECT_FALSE(firebaseNetwork->IsInitialized());
    EXPECT_TRUE(FirebaseEvents().empty());
    EXPECT_EQ(EventNames(appMetrica().log()), (std::vector<std::string>{"later"}));
}

TEST_F(AnalyticsFixture, AnAdImpressionEventReachesAppMetricaButNotFirebase) {
    StartAnalytics();
    // Firebase gets its own ad_impression from ReportAdRevenue, as the routing test shows. One
    // sent as an ordinary event is therefore withheld from it and reaches AppMetrica alone.
    MonetizationServices::Analytics::SendEvent("ad_impression", {{"value", 1}});
    EXPECT_EQ(EventNames(appMetrica().log()), (std::vector<std::string>{"ad_impression"}));
    EXPECT_TRUE(FirebaseEvents().empty());
}

TEST_F(AnalyticsFixture, FirebaseGetsIntegersDoublesAndBooleansAsText) {
    StartAnalytics();
    AnalyticsManager::SendEvent("e", {{"a", 5}, {"b", 2.5}, {"c", true}, {"d", "x"}});
    auto fb = FirebaseEvents();
    ASSERT_EQ(fb.size(), 1u);
    const auto& p = fb[0]["parameters"];
    // The kind of number is checked apart from its value, so that a 5 arriving as 5.0 would be
    // noticed.
    EXPECT_TRUE(p["a"].is_number_integer());
    EXPECT_EQ(p["a"], 5);
    EXPECT_TRUE(p["b"].is_number_float());
    EXPECT_EQ(p["b"], 2.5);
    // Booleans arrive as capitalised text, not as a JSON true.
    EXPECT_EQ(p["c"], "True");
    EXPECT_EQ(p["d"], "x");
}

TEST_F(AnalyticsFixture, TheNestedGameEventIsJsonForAppMetricaAndABareNameForFirebase) {
    StartAnalytics();
    // Discards what the start logged, so that the count at the end covers this event only.
    engine::Log::TakeCaptured();
    MonetizationServices::Analytics::SendEvent("Velcrest", {{"MainSelection", {{"MultiPlayermode", "LevelStart"}}}});
    auto am = Records(appMetrica().log(), "event");
    ASSERT_EQ(am.size(), 1u);
    EXPECT_EQ(am[0]["json"], R"({"MainSelection":{"MultiPlayermode":"LevelStart"}})");
    auto fb = FirebaseEvents();
    ASSERT_EQ(fb.size(), 1u);
    EXPECT_EQ(fb[0]["name"], "Velcrest");
    // Firebase takes no nested dictionary: the parameter is dropped with a logged message, and
    // since it was the only one, the name goes out alone.
    EXPECT_FALSE(fb[0].contains("parameters"));
    EXPECT_EQ(TakeCount("[Firebase] Parameter 'MainSelection' is a dictionary, and will be ignored. See error code '21' at "), 1u);
}

// One ad and how two services should label it. adjustSource is a JSON value so that it can also be
// null, the result for a platform that Adjust has no source for.
struct RevenueCase {
    const char* platform;
    AdFormat format;
    JsonValue adjustSource;
    const char* appMetricaType;
};

class RevenueRouting : public AnalyticsFixture, public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(RevenueRouting, EveryStartedNetworkGetsThePaidImpressionThenTheEventIsRaised) {
    StartAnalytics();
    adjust().WaitForCallbacks();
    int raised = 0;
    // The handler runs inside ReportAdRevenue, so its check on AppMetrica's log sees the state at
    // the moment the event is raised.
    AnalyticsManager::OnAdRevenuePaidEvent.Add([&](const AdRevenueInfo& info) {
        ++raised;
        EXPECT_EQ(Records(appMetrica().log(), "ad_revenue").size(), 1u);  // after every network
        EXPECT_EQ(info.AdPlacement, "GamePlayStart");
    });
    AnalyticsManager::ReportAdRevenue(Revenue(0.01, GetParam().platform, GetParam().format));
    EXPECT_EQ(raised, 1);

    auto fb = FirebaseEvents();
    ASSERT_EQ(fb.size(), 1u);
    EXPECT_EQ(fb[0]["name"], "ad_impression");
    // Compared as text, so the way numbers are written counts as well as their values.
    EXPECT_EQ(fb[0]["parameters"].dump(),
              JsonValue({{"ad_platform", GetParam().platform}, {"ad_source", "Mediated"}, {"ad_unit_name", "unit-1"},
                         {"ad_format", AdFormatName(GetParam().format)}, {"value", 0.01}, {"currency", "USD"},
                         {"ad_placement", "GamePlayStart"}})
                  .dump());
    auto aj = Records(adjust().log(), "ad_revenue");
    ASSERT_EQ(aj.size(), 1u);
    EXPECT_EQ(aj[0]["source"], GetParam().adjustSource);
    EXPECT_EQ(aj[0]["network"], "Mediated");
    auto am = Records(appMetrica().log(), "ad_revenue");
    ASSERT_EQ(am.size(), 1u);
    EXPECT_EQ(am[0]["adType"], GetParam().appMetricaType);
    EXPECT_EQ(am[0]["payload"], (JsonValue{{"5.4.0", GetParam().platform}}));
    EXPECT_EQ(am[0]["adPlacementName"], "GamePlayStart");
}

// The rows cover both known platforms and an unknown one. App-open ads have no AppMetrica type of
// their own and become "Other", while a collapsible banner is reported as a plain "Banner".
INSTANTIATE_TEST_SUITE_P(
    Table, RevenueRouting,
    ::testing::Values(RevenueCase{"AppLovin", AdFormat::Interstitial, "applovin_max_sdk", "Interstitial"},
                      RevenueCase{"Admob", AdFormat::Rewarded, "admob_sdk", "Rewarded"},
                      RevenueCase{"AppLovin", AdFormat::AppOpen, "applovin_max_sdk", "Other"},
                      RevenueCase{"Admob", AdFormat::AppOpen, "admob_sdk", "Other"},
                      RevenueCase{"Admob", AdFormat::MRec, "admob_sdk", "Mrec"},
                      RevenueCase{"AppLovin", AdFormat::CollapsibleBanner, "applovin_max_sdk", "Banner"},
                      RevenueCase{"Elsewhere", AdFormat::Banner, nullptr, "Banner"}));

TEST_F(AnalyticsFixture, BeforeTheStartOnlyAppMetricaGetsRevenue) {
    CreateAnalytics();
    // Unlike the ordinary events sent before the start, this impression leaves a record with
    // AppMetrica only.
    AnalyticsManager::ReportAdRevenue(Revenue(0.5));
    EXPECT_TRUE(FirebaseEvents().empty());
    EXPECT_TRUE(Records(adjust().log(), "ad_revenue").empty());
    EXPECT_EQ(Records(appMetrica().log(), "ad_revenue").size(), 1u);
    // No key means that the campaign has not begun a running sum either.
    EXPECT_FALSE(engine::Prefs::HasKey("revenue_add"));
}

TEST_F(AnalyticsFixture, ThreadedAdjustAttributionReachesAppMetricaOnTheMainThread) {
    StartAnalytics();
    // Waits until Adjust's callback has run on its own thread; by then it has only queued its work
    // for the dispatcher.
    adjust().WaitForCallbacks();
    EXPECT_TRUE(Records(appMetrica().log(), "external_attribution").empty());  // still queued
    // Runs the queue on the test's thread, which stands for the main thread here; AppMetrica gets
    // the attribution only now.
    game::monetization::ThreadDispatcher::GetTickable().Tick();
    auto attribution = Records(appMetrica().log(), "external_attribution");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["source"], "adjust");
    EXPECT_EQ(attribution[0]["attribution"]["trackerName"], "Organic");
}

TEST_F(AnalyticsFixture, KeysAndTokensNeverReachALogOrAnEventLog) {
    StartAnalytics();
    AnalyticsManager::SendEvent("e");
    AnalyticsManager::ReportAdRevenue(Revenue(0.2));
    adjust().WaitForCallbacks();
    // Both secrets must really have been handed over, or their absence from the logs would prove
    // nothing.
    EXPECT_TRUE(appMetrica().keyGiven());
    EXPECT_TRUE(adjust().tokenGiven());
    std::string everything;
    for (auto& l : engine::Log::TakeCaptured()) everything += l.text + "\n";
    // The services' own records are searched along with the engine log, since a secret could be
    // written to either.
    for (auto* log : {&firebase().log(), &appMetrica().log(), &adjust().log()})
        for (auto& r : log->All()) everything += r.dump() + "\n";
    EXPECT_EQ(everything.find("placeholder-appmetrica-api-key"), std::string::npos);
    EXPECT_EQ(everything.find("placeholder-adjust-app-token"), std::string::npos);
    // Guards against passing only because nothing was collected.
    EXPECT_FALSE(everything.empty());
}

TEST_F(AnalyticsFixture, ADamagedTokenAssetIsAnErrorThatNeverQuotesIt) {
    // The closing quote and brace are missing, so parsing fails while the token's text is in the
    // input. It has to be registered before the start, which reads it.
    engine.resources().RegisterText("Configurations/AdjustToken", R"({"AppToken": "secret-token-x)");
    StartAnalytics();
    bool named = false;
    for (auto& l : engine::Log::TakeCaptured()) {
        EXPECT_EQ(l.text.find("secret-token-x"), std::string::npos) << l.text;
        // One error that names the asset is enough, while the check above holds for every captured
        // line.
        named = named || (l.level == engine::LogLevel::Error && l.text.find("Configurations/AdjustToken") != std::string::npos);
    }
    EXPECT_TRUE(named);
    EXPECT_FALSE(adjust().tokenGiven());  // started on the asset's defaults
}

// The revenue campaign, with its remote switches as in-app defaults.
class CampaignFixture : public AnalyticsFixture {
protected:
    // The remote service holds no values, so every lookup falls through to these defaults.
    void Configure(bool enabled, float maxValue, int count) {
        // The defaults go in before StartAnalytics, so they are in place from the first impression
        // on.
        RemoteConfigManager::AddOrUpdateValue("Taichi_Enabled", enabled);
        RemoteConfigManager::AddOrUpdateValue("Taichi_MaxValue", maxValue);
        RemoteConfigManager::AddOrUpdateValue("Taichi_AdImpressionCount", count);
        StartAnalytics();
    }
    std::vector<JsonValue> Named(const char* name) {
        std::vector<JsonValue> out;
        for (auto& e : FirebaseEvents())
            if (e["name"] == name) out.push_back(e);
        return out;
    }
    // AppMetrica's record holds the event's parameters as a JSON string, so they are parsed again
    // before they can be compared as values.
    std::vector<JsonValue> Monetization() {
        std::vector<JsonValue> out;
        for (auto& e : Records(appMetrica().log(), "event"))
            if (e["name"] == "Monetization") out.push_back(JsonValue::parse(e["json"].get<std::string>()));
        return out;
    }
};

TEST_F(CampaignFixture, TheRevenueSumSendsItsEventOnReachingTheThreshold) {
    // The impression limit of 20 keeps the counting part of the campaign out of this test.
    Configure(true, 0.15f, 20);
    AnalyticsManager::ReportAdRevenue(Revenue(0.1));
    EXPECT_EQ(engine::Prefs::GetString("revenue_add"), "0.1");
    EXPECT_TRUE(Named("custom_ad_impression").empty());
    // The sum goes from 0.1 to 0.2 and passes 0.15. The whole sum is sent, not just the part above
    // the threshold, and the stored one returns to "0".
    AnalyticsManager::ReportAdRevenue(Revenue(0.1));
    auto sent = Named("custom_ad_impression");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["parameters"], (JsonValue{{"value", 0.2}, {"currency", "USD"}}));
    EXPECT_EQ(engine::Prefs::GetString("revenue_add"), "0");
    EXPECT_EQ(Monetization(), (std::vector<JsonValue>{{{"custom_ad_impression", "0.2"}}}));
}

TEST_F(CampaignFixture, TheSinglePrecisionThresholdLiesJustAboveItsDouble) {
    // As a float, 0.15 widens to about 0.150000006, so a double sum of 0.15 stays below it and is
    // only stored.
    Configure(true, 0.15f, 20);
    AnalyticsManager::ReportAdRevenue(Revenue(0.15));
    EXPECT_TRUE(Named("custom_ad_impression").empty());
    EXPECT_EQ(engine::Prefs::GetString("revenue_add"), "0.15");
    // Clears the stored 0.15, so that 0.16 has to pass the threshold by itself and not as part of
    // 0.31.
    engine::Prefs::SetString("revenue_add", "0");
    AnalyticsManager::ReportAdRevenue(Revenue(0.16));
    EXPECT_EQ(Named("custom_ad_impression").size(), 1u);
}

TEST_F(CampaignFixture, TheTwentiethImpressionSendsTheSumOfTwentyAndResets) {
    // A threshold of 1000 is out of reach here, so only the impression count can send something.
    Configure(true, 1000.0f, 20);
    double sum = 0;
    for (int i = 1; i <= 19; ++i) {
        // Each impression has a different value, so the sum cannot be confused with twenty times
        // the last one: 1.9 after nineteen, 2.1 after the twentieth.
        AnalyticsManager::ReportAdRevenue(Revenue(0.01 * i));
        sum += 0.01 * i;
    }
    EXPECT_TRUE(Named("count_ad_impression").empty());
    EXPECT_EQ(engine::Prefs::GetInt("ImpressionCount"), 19);
    AnalyticsManager::ReportAdRevenue(Revenue(0.2));
    sum += 0.2;
    auto sent = Named("count_ad_impression");
    ASSERT_EQ(sent.size(), 1u);
    // A tolerance is used because adding up decimal fractions may leave differences in the last
    // digits.
    EXPECT_NEAR(sent[0]["parameters"]["value"].get<double>(), sum, 1e-12);
    EXPECT_EQ(engine::Prefs::GetInt("ImpressionCount"), 0);
    // This sum has its own key, apart from the revenue_add one that the threshold uses.
    EXPECT_EQ(engine::Prefs::GetString("revenue_add_OnImpression"), "0");
    auto monetization = Monetization();
    ASSERT_EQ(monetization.size(), 1u);
    // Compared with the text of the value Firebase received, because rounding in the sum may give
    // it more digits than a plain 2.1.
    EXPECT_EQ(monetization[0]["st"], NumberText(sent[0]["parameters"]["value"].get<double>()));
}

TEST_F(CampaignFixture, ASwitchedOffCampaignStoresAndSendsNothing) {
    // With a limit of one impression and a threshold of 0.15, a single payment of 5 would set off
    // both events, so only the switch holds them back.
    Configure(false, 0.15f, 1);
    AnalyticsManager::ReportAdRevenue(Revenue(5));
    EXPECT_FALSE(engine::Prefs::HasKey("revenue_add"));
    EXPECT_FALSE(engine::Prefs::HasKey("ImpressionCount"));
    EXPECT_TRUE(Named("custom_ad_impression").empty());
    EXPECT_TRUE(Monetization().empty());
}

TEST(NumberTextTest, ShortestRoundTripInTheCLocale) {
    EXPECT_EQ(NumberText(0.1 + 0.1), "0.2");
    // A float has to be formatted at its own precision; widened to double first, it would read
    // 0.15000000596046448.
    EXPECT_EQ(NumberText(0.15f), "0.15");
    // The long form is kept because a shorter one would be read back as a different double.
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ParseNumber("0.25"), 0.25);
    // The decimal sign is a point whatever the locale, and text that is not a number gives 0
    // instead of an exception.
    EXPECT_EQ(ParseNumber("0,25"), 0.0);
    EXPECT_EQ(ParseNumber("junk"), 0.0);
}

}  // namespace
}  // namespace monetization_test
