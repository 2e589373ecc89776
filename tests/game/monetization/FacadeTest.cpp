/*
 * Checks the calls that the game makes through MonetizationServices for analytics and ads, and the
 * driver command that sets the rewarded answer. Parameter lists are turned into nested JSON, which
 * is then looked for in the AppMetrica log. Ad calls are checked through the requests that
 * AdsManager records, which are kept even when no network is up to show anything. For rewarded
 * videos the order matters: the answer is set, the networks are brought up, the video is requested
 * and then finished, and only then may the reward arrive.
 */
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "game/monetization/MonetizationServices.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/runtime/DelayedActionManager.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "support/AdNetworksUp.h"

namespace monetization_test {
namespace {

using game::monetization::AdsManager;
using game::monetization::MonetizationServices;

// Each entry becomes the key of an object around the rest, and the last one is the innermost
// value: a, b, c gives {"a":{"b":"c"}}. A single entry has no key and stays a plain JSON string.
struct JsonCase {
    std::vector<std::string> data;
    std::string json;
};

class GetJsonFromParams : public MonetizationFixture, public ::testing::WithParamInterface<JsonCase> {};

TEST_P(GetJsonFromParams, BuildsNestedObjectsThroughTheWriter) {
    // A longer call first: the shared builder must start empty every time.
    MonetizationServices::Analytics::GetJsonFromParams({"p", "q", "r", "s"});
    EXPECT_EQ(MonetizationServices::Analytics::GetJsonFromParams(GetParam().data), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Table, GetJsonFromParams,
                         ::testing::Values(JsonCase{{"a", "b", "c"}, R"({"a":{"b":"c"}})"},
                                           JsonCase{{"x", "y"}, R"({"x":"y"})"},
                                           JsonCase{{"a"}, R"("a")"},
                                           JsonCase{{"say \"hi\"", "back\\slash\n"}, R"({"say \"hi\"":"back\\slash\n"})"},
                                           JsonCase{{}, ""}));

TEST_F(MonetizationFixture, GetJsonFromParamsOfNothingLogsAndSendAppMetricaEventSendsNothing) {
    // Analytics is running, so the missing event is due to the missing parameters and not to a
    // missing network.
    game::monetization::AnalyticsManager::Create();
    MonetizationServices::Analytics::SendAppMetricaEvent("e", {});
    EXPECT_TRUE(Records(appMetrica().log(), "event").empty());
    EXPECT_EQ(TakeCount("no parameters given"), 1u);
}

TEST_F(MonetizationFixture, SendAppMetricaEventSendsOneKeyWithEmptyValueOrTheParsedPath) {
    game::monetization::AnalyticsManager::Create();
    MonetizationServices::Analytics::SendAppMetricaEvent("e", {"only"});
    MonetizationServices::Analytics::SendAppMetricaEvent("f", {"a \"quoted\"", "b", "c"});
    auto events = Records(appMetrica().log(), "event");
    ASSERT_EQ(events.size(), 2u);
    // Differs from GetJsonFromParams, which turns a single entry into a bare string. An event
    // needs an object, so the entry becomes a key with an empty value.
    EXPECT_EQ(events[0]["json"], R"({"only":""})");
    EXPECT_EQ(events[1]["json"], R"({"a \"quoted\"":{"b":"c"}})");
}

// Read on both sides of Create, so that starting analytics cannot change it unnoticed.
TEST_F(MonetizationFixture, LowEndSwitchIsOnBeforeAndAfterTheServicesStart) {
    EXPECT_TRUE(MonetizationServices::Ads::SetLowEndDevices);
    game::monetization::AnalyticsManager::Create();
    EXPECT_TRUE(MonetizationServices::Ads::SetLowEndDevices);
}

TEST_F(MonetizationFixture, UpperCaseMrecCallsActLikeTheMixedCaseOnes) {
    // No network is up here. The status follows what was asked for, not what is on screen.
    MonetizationServices::Ads::ShowMREC();
    EXPECT_TRUE(AdsManager::MRecStatus);
    MonetizationServices::Ads::HideMREC();
    EXPECT_FALSE(AdsManager::MRecStatus);
    MonetizationServices::Ads::ShowMRec();
    EXPECT_TRUE(AdsManager::MRecStatus);
    ASSERT_EQ(AdsManager::requests().size(), 3u);
    // Both spellings are recorded under the mixed-case name, so a reader of the requests needs to
    // look for one name only.
    EXPECT_EQ(AdsManager::requests()[0].operation, "ShowMRec");
    EXPECT_EQ(AdsManager::requests()[1].operation, "HideMRec");
}

// answer is the word given to the simulated network; the rest is what the player must get.
struct RewardedCase {
    const char* answer;
    bool online;
    int rewards;
    const char* toast;  // empty: none
    bool longToast;
};

class RewardedAnswers : public MonetizationFixture, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedAnswers, RewardArrivesOnTheMainThreadAfterTheVideoOrAToastShows) {
    // False for a word it does not know, so a typing error in the table stops the test here.
    ASSERT_TRUE(platform::services::AdAnswers::Rewarded(GetParam().answer));
    game::testing::AdNetworksUp::BringUp(engine);
    // Cut only after the networks are up, so an ad is ready and the lost connection alone refuses
    // it.
    if (!GetParam().online) device.internetReachability = platform::NetworkReachability::NotReachable;
    // Drops what bringing up the networks may have recorded, so that the first request below is
    // the rewarded one.
    AdsManager::ClearRequests();
    int rewards = 0;
    MonetizationServices::Ads::ShowRewarded([&] { ++rewards; }, "SubGrid_ItemUnlock");
    EXPECT_EQ(rewards, 0);  // never inside the request
    game::testing::AdNetworksUp::FinishFullScreen(engine);
    EXPECT_EQ(rewards, GetParam().rewards);
    if (*GetParam().toast) {
        ASSERT_EQ(device.toasts.size(), 1u);
        EXPECT_EQ(device.toasts[0].text, GetParam().toast);
        EXPECT_EQ(device.toasts[0].isLong, GetParam().longToast);
    } else {
        EXPECT_TRUE(device.toasts.empty());
    }
    // Checked in all rows: the request is recorded with its placement even when it is refused.
    ASSERT_FALSE(AdsManager::requests().empty());
    EXPECT_EQ(AdsManager::requests()[0].operation, "ShowRewarded");
    EXPECT_EQ(AdsManager::requests()[0].placement, "SubGrid_ItemUnlock");
}

// "withhold" and "none" both give no reward but differ for the player: the first stays silent, the
// second says that there is no video. The last row has an ad that would grant, yet gives nothing
// without a connection.
INSTANTIATE_TEST_SUITE_P(Table, RewardedAnswers,
                         ::testing::Values(RewardedCase{"grant", true, 1, "", false},
                                           RewardedCase{"withhold", true, 0, "", false},
                                           RewardedCase{"none", true, 0, "Video Ad not Available!", false},
                                           RewardedCase{"grant", false, 0, "Sorry, No Internet Connection!", true}));

TEST_F(MonetizationFixture, InterstitialsAreRecordedWithTheirPlacementAndNothingShowsWithoutANetwork) {
    EXPECT_FALSE(MonetizationServices::Ads::HasInterstitial());
    MonetizationServices::Ads::ShowInterstitial("GamePlayStart");
    // The request counts as made although there was nothing to show.
    ASSERT_EQ(AdsManager::requests().size(), 1u);
    EXPECT_EQ(AdsManager::requests()[0].operation, "ShowInterstitial");
    EXPECT_EQ(AdsManager::requests()[0].placement, "GamePlayStart");
    EXPECT_FALSE(platform::services::AdAnswers::Rewarded("maybe"));
}

}  // namespace
}  // namespace monetization_test

#include "game/monetization/MonetizationRun.h"

namespace monetization_test {
namespace {

TEST_F(MonetizationFixture, TheDriversAdsCommandSetsTheRewardedAnswerAndRefusesOtherWords) {
    using game::monetization::MonetizationRun;
    // Reads the rate from the simulated network itself, so the test sees the effect of the command
    // and not only its reply.
    auto fill = [] { return platform::services::OutsideServices::Max().answers[platform::services::AdKind::Rewarded].fillRate; };
    EXPECT_EQ(MonetizationRun::AdsCommand({"rewarded", "grant"}).dump(), R"({"rewarded":"grant"})");
    EXPECT_EQ(fill(), 1);
    // Nothing, a missing answer, an unknown answer and an unknown kind of ad are all refused. The
    // rate checked afterwards must still be 1, so a refused command leaves the earlier answer in
    // place.
    for (const auto& words : std::vector<std::vector<std::string>>{{}, {"rewarded"}, {"rewarded", "maybe"}, {"banner", "none"}})
        EXPECT_THROW(MonetizationRun::AdsCommand(words), std::invalid_argument);
    EXPECT_EQ(fill(), 1);
}

}  // namespace
}  // namespace monetization_test
