/*
 * Follows remote values from registered defaults through the simulated Firebase fetch and
 * activation to typed lookups and the rebuilt RemoteConfiguration. A lookup tries the service,
 * then the registered defaults, then the empty value of the type, and its Source and log line tell
 * which stage answered. Server values, fetch answers and listeners have to be set before
 * RegisterDefaultsAndCheck, since that call starts the chain which RunFetch then steps through.
 * The last tests need no service and check the settings object's JSON on its own.
 */
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/remote/RemoteConfiguration.h"
#include "game/monetization/runtime/MonetizationHost.h"

namespace monetization_test {
namespace {

using namespace game::monetization;

// Shares the start-up sequence between tests. The two helpers are separate so that a test can also
// look at the state before the fetch has run.
class RemoteFixture : public MonetizationFixture {
protected:
    // The defaults the start-up registers, then the dependency check with this answer.
    void RegisterDefaultsAndCheck(svc::DependencyStatus answer) {
        // All defaults go in before the check, because Initialize is its callback and hands them
        // to the service. The ads settings are registered as one JSON text, the others as single
        // typed values.
        RemoteConfigManager::AddOrUpdateValue("AdsSettings", RemoteConfiguration{}.ToJson());
        RemoteConfigManager::AddOrUpdateValue("Taichi_Enabled", false);
        RemoteConfigManager::AddOrUpdateValue("Taichi_MaxValue", 0.15f);
        RemoteConfigManager::AddOrUpdateValue("Taichi_AdImpressionCount", 20);
        firebase().dependencyAnswer = answer;
        FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(&RemoteConfigManager::Initialize);
    }
    // Dependency answer, defaults handed over, fetch, activation: a step each.
    void RunFetch() { Steps(4); }
};

TEST_F(RemoteFixture, BeforeTheDependencyCheckLookupsAnswerFromTheDefaults) {
    RemoteConfigManager::AddOrUpdateValue("Taichi_Enabled", false);
    auto known = RemoteConfigManager::GetRemoteValue<bool>("Taichi_Enabled");
    EXPECT_FALSE(known.Value);
    EXPECT_EQ(known.Source, FetchSource::DefaultValue);
    auto unknown = RemoteConfigManager::GetRemoteValue<std::string>("Nope");
    EXPECT_EQ(unknown.Value, "");
    EXPECT_EQ(unknown.Source, FetchSource::StaticValue);
    // The ordinal names the stage that answered: 2nd is the registered defaults, 3rd the empty
    // value. No "1st" line appears, because the service is not asked before the dependency check
    // has passed.
    auto lines = TakeLinesWith("RemoteValue of key");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Firebase] 2nd RemoteValue of key 'Taichi_Enabled' is 'False' with source 'DefaultValue'");
    EXPECT_EQ(lines[1], "[Firebase] 3rd RemoteValue of key 'Nope' is '' with source 'StaticValue'");
}

TEST_F(RemoteFixture, AfterTheCheckTheServiceAnswersFirstAndAnUnknownBoolFallsThrough) {
    RegisterDefaultsAndCheck(svc::DependencyStatus::Available);
    RunFetch();
    // Throws away the lines logged during start-up and fetch, leaving only those of the lookup
    // below.
    engine::Log::TakeCaptured();
    auto unknown = RemoteConfigManager::GetRemoteValue<bool>("Nope");
    EXPECT_FALSE(unknown.Value);
    EXPECT_EQ(unknown.Source, FetchSource::StaticValue);
    auto lines = TakeLinesWith("RemoteValue of key 'Nope'");
    // Two lines, not three: the service stage reports its failure, while a key missing from the
    // defaults is passed over without a line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Firebase] 1st RemoteValue of key 'Nope' failed!");
    EXPECT_EQ(lines[1], "[Firebase] 3rd RemoteValue of key 'Nope' is 'False' with source 'StaticValue'");

    // Served by the assets' remote-settings file, activated.
    auto enabled = RemoteConfigManager::GetRemoteValue<bool>("Taichi_Enabled");
    // The registered default is false, so true can only have come from the fetched values.
    EXPECT_TRUE(enabled.Value);
    EXPECT_EQ(enabled.Source, FetchSource::RemoteValue);
}

// A failed fetch does not take the service out of use: it answers with the defaults it was handed,
// and the source stays DefaultValue instead of turning into RemoteValue.
TEST_F(RemoteFixture, ADefaultHandedOverAnswersFromTheServiceWithItsDefaultSource) {
    firebase().fetchAnswer = svc::FirebaseSim::FetchAnswer::Failure;
    RegisterDefaultsAndCheck(svc::DependencyStatus::Available);
    RunFetch();
    auto count = RemoteConfigManager::GetRemoteValue<int>("Taichi_AdImpressionCount");
    EXPECT_EQ(count.Value, 20);
    EXPECT_EQ(count.Source, FetchSource::DefaultValue);
    auto threshold = RemoteConfigManager::GetRemoteValue<float>("Taichi_MaxValue").Value;
    EXPECT_EQ(threshold, 0.15f);
    // 0.15f is about 0.150000006 once widened to double, slightly above the double 0.15. Code that
    // compares this threshold with doubles has to allow for that.
    EXPECT_GT(double(threshold), 0.15);  // the single-precision value widened
}

TEST_F(RemoteFixture, AFetchedAdsSettingsOverwritesOnlyItsMembers) {
    firebase().SetServerValues({{"AdsSettings", R"({"AdTimer":45})"}});
    // This default is replaced when RegisterDefaultsAndCheck registers the class defaults, where
    // ShowStartAd is true. The settings object was already built by then, so it keeps false, and
    // the fetched {"AdTimer":45} changes the timer alone.
    RemoteConfigManager::AddOrUpdateValue("AdsSettings", R"({"ShowStartAd":false})");
    EXPECT_FALSE(RemoteConfigManager::Configuration().ShowStartAd);  // built from the default first
    RegisterDefaultsAndCheck(svc::DependencyStatus::Available);
    RunFetch();
    const auto& c = RemoteConfigManager::Configuration();
    EXPECT_EQ(c.AdTimer, 45);
    EXPECT_FALSE(c.ShowStartAd);  // never reset to the class defaults once built
    EXPECT_EQ(c.NextInterstitialDelay, 10);
}

// The plain completion event is kept for success, so its count stays 0, while the event with a
// result fires once with false and the status text. The settings are still rebuilt after a
// failure.
TEST_F(RemoteFixture, AFailedFetchRebuildsOnceAndRaisesOnlyTheResultEvent) {
    firebase().fetchAnswer = svc::FirebaseSim::FetchAnswer::Failure;
    int complete = 0;
    std::vector<std::pair<bool, std::string>> results;
    RemoteConfigManager::AddOnFetchComplete([&] { ++complete; });
    RemoteConfigManager::AddOnFetchCompleteWithSuccess([&](bool ok, const std::string& m) { results.emplace_back(ok, m); });
    RegisterDefaultsAndCheck(svc::DependencyStatus::Available);
    RunFetch();
    EXPECT_EQ(complete, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].first);
    EXPECT_EQ(results[0].second, "RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : Failure");
    // A rebuild looks up AdsSettings, so the number of these lines is the number of rebuilds.
    EXPECT_EQ(TakeCount("1st RemoteValue of key 'AdsSettings' is"), 1u);  // the one rebuild
}

TEST_F(RemoteFixture, OfflineTheFetchFailsWithTheServedValuesUnread) {
    firebase().SetServerValues({{"Taichi_AdImpressionCount", "7"}});
    // The fetch answer is left alone, so the failure comes from reachability. The served 7 is
    // never picked up, and the lookup gives the registered 20.
    device.internetReachability = platform::NetworkReachability::NotReachable;
    std::vector<bool> results;
    RemoteConfigManager::AddOnFetchCompleteWithSuccess([&](bool ok, const std::string&) { results.push_back(ok); });
    RegisterDefaultsAndCheck(svc::DependencyStatus::Available);
    RunFetch();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(firebase().Info().lastFetchStatus, svc::LastFetchStatus::Failure);
    EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("Taichi_AdImpressionCount").Value, 20);
}

// An unfinished fetch still raises the result event, with a message of its own that sets it apart
// from a failure.
TEST_F(RemoteFixture, AFetchThatDoesNotFinishIsReportedAsSuch) {
    firebase().fetchAnswer = svc::FirebaseSim::FetchAnswer::Incomplete;
    std::vector<std::string> messages;
    RemoteConfigManager::AddOnFetchCompleteWithSuccess([&](bool, const std::string& m) { messages.push_back(m); });
    RegisterDefaultsAndCheck(svc::DependencyStatus::Available);
    RunFetch();
    EXPECT_EQ(messages, (std::vector<std::string>{"RemoteConfig Retrieval hasn't finished."}));
}

// When the check fails, Initialize does not get to start a fetch, so not even a failed result is
// raised. RunFetch takes the same steps as elsewhere, which rules out that the event was merely
// late.
TEST_F(RemoteFixture, WithoutTheDependenciesNoFetchStarts) {
    int results = 0;
    RemoteConfigManager::AddOnFetchCompleteWithSuccess([&](bool, const std::string&) { ++results; });
    RegisterDefaultsAndCheck(svc::DependencyStatus::UnavailableOther);
    RunFetch();
    EXPECT_EQ(results, 0);
    EXPECT_EQ(TakeCount("[Firebase] DependencyStatus: UnavailableOther"), 1u);
    EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("Taichi_AdImpressionCount").Source, FetchSource::DefaultValue);
}

TEST_F(RemoteFixture, RegisteringTwiceWarnsAndTheLaterValueWins) {
    RemoteConfigManager::AddOrUpdateValue("k", 1);
    RemoteConfigManager::AddOrUpdateValue("k", 2);
    EXPECT_TRUE(engine::Log::Contains("[Firebase] RemoteKey Added : k", engine::LogLevel::Debug));
    EXPECT_TRUE(engine::Log::Contains("[Firebase] RemoteKey Updated : k", engine::LogLevel::Warning));
    EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("k").Value, 2);
}

// The registered type must match the requested one: the text "7" is not parsed into the int 7. The
// lookup logs an error and gives 0 with StaticValue, as if the key had no default.
TEST_F(RemoteFixture, ADefaultOfAnotherTypeIsAnErrorAndTheEmptyValue) {
    RemoteConfigManager::AddOrUpdateValue("k", std::string("7"));
    auto v = RemoteConfigManager::GetRemoteValue<int>("k");
    EXPECT_EQ(v.Value, 0);
    EXPECT_EQ(v.Source, FetchSource::StaticValue);
    EXPECT_TRUE(engine::Log::Contains("registered with another type", engine::LogLevel::Error));
}

// Dispose drops both the built settings and the registered defaults: AdTimer goes from 99 to the
// class value 30, and the key's lookup falls through to StaticValue. Reading Configuration
// afterwards is allowed and builds new settings.
TEST_F(RemoteFixture, AfterDisposeTheSettingsAreTheClassDefaultsOnAFreshService) {
    RemoteConfigManager::AddOrUpdateValue("AdsSettings", R"({"AdTimer":99})");
    EXPECT_EQ(RemoteConfigManager::Configuration().AdTimer, 99);
    RemoteConfigManager::Dispose();
    EXPECT_EQ(RemoteConfigManager::Configuration().AdTimer, 30);
    EXPECT_EQ(RemoteConfigManager::GetRemoteValue<std::string>("AdsSettings").Source, FetchSource::StaticValue);
}

TEST_F(RemoteFixture, ActivatedValuesPersistIntoTheNextLaunch) {
    firebase().SetServerValues({{"Taichi_AdImpressionCount", "7"}});
    RegisterDefaultsAndCheck(svc::DependencyStatus::Available);
    RunFetch();
    // Relaunch keeps the data folder, and with it the activated 7. The second launch registers the
    // default 20 again and its fetch fails, yet 7 answers, still marked RemoteValue.
    Relaunch();
    // Has to follow Relaunch, which resets the simulated services.
    firebase().fetchAnswer = svc::FirebaseSim::FetchAnswer::Failure;  // offline this time
    RegisterDefaultsAndCheck(svc::DependencyStatus::Available);
    RunFetch();
    auto count = RemoteConfigManager::GetRemoteValue<int>("Taichi_AdImpressionCount");
    EXPECT_EQ(count.Value, 7);
    EXPECT_EQ(count.Source, FetchSource::RemoteValue);
}

// One JSON text and the two values expected after applying it to settings that start at 12 and
// false.
struct ApplyCase {
    const char* json;
    int adTimer;
    bool showStartAd;
};

class AdsSettingsApply : public MonetizationFixture, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(AdsSettingsApply, OnlyWellTypedMembersChangeAndBadTextChangesNothing) {
    RemoteConfiguration c;
    // 12 and false both differ from the class defaults 30 and true, so a reset to defaults would
    // show up as clearly as a wrong value.
    c.AdTimer = 12;
    c.ShowStartAd = false;
    c.Apply(GetParam().json);
    EXPECT_EQ(c.AdTimer, GetParam().adTimer);
    EXPECT_EQ(c.ShowStartAd, GetParam().showStartAd);
    EXPECT_EQ(c.NextInterstitialDelay, 10);
}

// Types are not converted: the text "45" and the number 1 leave 12 and false. 1e12, beyond a
// 32-bit int, is refused as well. A missing closing brace or an array at the top rejects the whole
// text, while an unknown member is skipped and its neighbour still applies.
INSTANTIATE_TEST_SUITE_P(Table, AdsSettingsApply,
                         ::testing::Values(ApplyCase{R"({"AdTimer":45,"ShowStartAd":true})", 45, true},
                                           ApplyCase{R"({"AdTimer":"45","ShowStartAd":1})", 12, false},
                                           ApplyCase{R"({"AdTimer":1e12})", 12, false},
                                           ApplyCase{R"({"AdTimer":45)", 12, false},
                                           ApplyCase{R"([{"AdTimer":45}])", 12, false},
                                           ApplyCase{"", 12, false},
                                           ApplyCase{R"({"Unknown":3,"ShowStartAd":true})", 12, true}));

// The text is compared whole, so adding, renaming or reordering a member fails here. The two
// adjacent literals join into one string.
TEST(RemoteConfigurationJson, WritesAllEightMembersInDeclarationOrder) {
    EXPECT_EQ(RemoteConfiguration{}.ToJson(),
              R"({"ShowInternetPopup":true,"UseAdmobCollapsible":true,"DelayInterstitialOnRewardedAd":true,)"
              R"("DisableMaxOn2GBDevices":true,"NextInterstitialDelay":10,"AdTimer":30,"ShowStartAd":true,"ShowAppOpen":true})");
}

}  // namespace
}  // namespace monetization_test
