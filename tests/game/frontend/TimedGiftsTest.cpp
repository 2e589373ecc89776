/*
 * Moves a manual clock through the gift box countdown, the daily reward and the welcome panel, and
 * reads the results from texts, preferences and debug lines. Advance() changes the wall clock, and
 * the countdown texts follow at the next frame, while Step() plays the panels' animations. The
 * stamps live in the preferences, so Relaunch() resumes them with fresh statics. Opening the gift
 * box renews its stamp, and collecting the welcome gift renews the day's.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/frontend/TimedGiftPanels.h"
#include "tests/game/frontend/TimedGiftsFixture.h"

namespace game::testing {
namespace {

using Countdowns = TimedGiftsFixture;

// The daily reward logs its path as single digits. Other lines are dropped and the order is kept,
// so a test can compare the branches taken.
std::vector<std::string> Digits(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines)
        if (l.size() == 1 && l[0] >= '1' && l[0] <= '5') out.push_back(l);
    return out;
}

TEST_F(Countdowns, AFirstWakeStoresNowAndTheTextsFollowFromTheNextFrame) {
    Load("EventSelection");
    // Adding 2^63 gives 639343908000000000, the fixture's 09:00 in units of 100 ns, which agrees
    // with the 63934390800000 ms of the daily stamp.
    EXPECT_EQ(Str("GiftBoxStamp"), "-8584028128854775808");
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "");  // written from the frame after the wake
    Frames(1);
    // Eight hours are 28800 s, yet the count starts at 28799 with the clock unmoved.
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "07:59:59");
    EXPECT_EQ(Int("GiftBoxLock"), 0);
    EXPECT_FALSE(Shown("GiftOpenBtn"));
}

TEST_F(Countdowns, AtTheEndTheBoxUnlocksOnce) {
    OpenHub();
    Logged();
    // 28798 s gone from a count of 28799 leave one second.
    Advance(7 * 3600 + 59 * 60 + 58);
    Frames(1);
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "00:00:01");
    Advance(1);
    Frames(1);
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "00:00:00");
    EXPECT_EQ(Int("GiftBoxLock"), 1);
    EXPECT_TRUE(Shown("GiftOpenBtn"));
    auto lines = Logged();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Unlocking Here"), 3);  // the box's two and the day's
    EXPECT_TRUE(TimerControl2::GiftTimeComplete);
    // The countdowns stop at the end, so later frames must not log the unlocking again.
    Frames(3);
    lines = Logged();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Unlocking Here"), 0);
    auto* first = engine().Find("GiftBoxCorner")->GetComponent<TimerControl1>();
    EXPECT_FALSE(first->StartTimer);
}

TEST_F(Countdowns, ARelaunchResumesAndAWakeAfterTheEndStoresZeroThenOne) {
    OpenHub();
    // An hour off 28799 s leaves 25199 s, shown as 06:59:59. The stamp is in the store, so the new
    // process counts on from it.
    Relaunch(k0900Z + 3600);
    OpenHub();
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "06:59:59");
    Relaunch(k0900Z + 9 * 3600);
    Load("EventSelection");  // the lock is stored 0 then 1 in the wake
    EXPECT_EQ(Int("GiftBoxLock"), 1);
    EXPECT_TRUE(engine().Find("GiftOpenBtn"));
}

TEST_F(Countdowns, SetTimerKeepsTheStampResetTimerRenewsIt) {
    OpenHub();
    auto* corner = engine().Find("GiftBoxCorner");
    auto* first = corner->GetComponent<TimerControl1>();
    auto* second = corner->GetComponent<TimerControl2>();
    Advance(8 * 3600);
    Frames(1);
    const std::string stamp = Str("GiftBoxStamp");
    // SetTimer locks the box but leaves the used-up stamp in place; ResetTimer is what starts
    // another eight hours.
    first->SetTimer();
    EXPECT_EQ(Int("GiftBoxLock"), 0);
    EXPECT_EQ(Str("GiftBoxStamp"), stamp);
    second->ResetTimer();
    EXPECT_NE(Str("GiftBoxStamp"), stamp);
    EXPECT_FALSE(TimerControl2::GiftTimeComplete);
    Frames(1);
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "07:59:59");
    EXPECT_EQ(second->TimerText[1]->text, "07:59:59");  // the gift panel's, hidden
}

TEST_F(Countdowns, AStampDeletedElsewhereFinishesAtTheNextFrame) {
    OpenHub();
    engine::Prefs::DeleteKey("GiftBoxStamp");
    Frames(1);
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "00:00:00");
    EXPECT_TRUE(Shown("GiftOpenBtn"));
    // The same missing key has another outcome here: lost while the hub is open it ends the count,
    // lost before the wake it is written afresh.
    Relaunch(k0900Z + 60);
    engine::Prefs::DeleteKey("GiftBoxStamp");
    OpenHub();  // the next wake starts afresh
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "07:59:59");
}

TEST_F(Countdowns, ADamagedStampIsWarnedOnceAndCountsAsFinished) {
    // It starts like a number, so a parser that stopped at the first odd character would take it
    // for 1.
    engine::Prefs::SetString("GiftBoxStamp", "1e5");
    OpenHub();
    Frames(5);
    int warnings = 0;
    // Reads the captured entries directly, because Logged() drops their level.
    for (auto& l : engine::Log::TakeCaptured())
        warnings += l.level == engine::LogLevel::Warning && l.text.find("'GiftBoxStamp'") != std::string::npos;
    EXPECT_EQ(warnings, 2);  // once for each countdown on the stamp
    EXPECT_TRUE(Shown("GiftOpenBtn"));
}

TEST_F(Countdowns, TheDayTimerIsBare) {
    OpenHub();
    auto* day = engine().Find("DayTimer")->GetComponent<DayControler>();
    EXPECT_TRUE(day->StartTimer);
    EXPECT_EQ(day->temp, 8 * 3600 - 1);
    Advance(8 * 3600);
    Frames(1);
    EXPECT_FALSE(day->StartTimer);
}

using Daily = TimedGiftsFixture;

TEST_F(Daily, TheFirstTapShowsThePanelASecondNothing) {
    OpenHub();
    Logged();
    Tap("DailyGiftBtn");
    // Compared with the other sequences in these tests, 2 goes with recording the first day and 5
    // with showing the panel. A second tap on the same day logs neither.
    EXPECT_EQ(Digits(Logged()), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Int("dailyRewardFirstDaySave"), 1);
    EXPECT_EQ(Str("dailyRewardSAveMilliSecondPref"), "63934390800000");
    EXPECT_EQ(Int("dailyRewardDaySave0"), 1);
    EXPECT_TRUE(Shown("WelcomeBackPanel"));
    // Hidden by hand, so that a second showing would be noticed.
    engine().Find("WelcomeBackPanel")->SetActive(false);
    Tap("DailyGiftBtn");
    EXPECT_EQ(Digits(Logged()), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_FALSE(Shown("WelcomeBackPanel"));
}

TEST_F(Daily, DaysAre24HourPeriodsAndASetBackClockHasItsOwnKey) {
    OpenHub();
    auto* daily = engine().Find("DailyReward")->GetComponent<DailyRewardHandler>();
    daily->checkIsRewardReadyForGiven();
    Advance(24 * 3600 - 1);
    daily->checkIsRewardReadyForGiven();
    EXPECT_EQ(daily->currentDay, 0);
    Advance(1);
    daily->checkIsRewardReadyForGiven();
    EXPECT_EQ(Int("dailyRewardDaySave1"), 1);
    // The clock is now 24 h - 25 h = -1 h from the first stamp. Rounding down gives day -1;
    // rounding towards zero would give 0 and share the key of the real first day.
    Advance(-25 * 3600);
    daily->checkIsRewardReadyForGiven();
    EXPECT_EQ(Int("dailyRewardDaySave-1"), 1);
}

TEST_F(Daily, ADamagedFirstDayStampIsRecordedAnew) {
    for (const char* bad : {"", "abc", "-5", "315537897600000"}) {
        engine::Prefs::SetInt("dailyRewardFirstDaySave", 1);
        engine::Prefs::SetString("dailyRewardSAveMilliSecondPref", bad);
        engine::Prefs::SetInt("dailyRewardDaySave3", 1);
        // Day 0 is marked as shown, so recording the stamp anew leads back to day 0 without
        // opening the panel.
        engine::Prefs::SetInt("dailyRewardDaySave0", 1);
        OpenHub();
        Logged();
        engine().Find("DailyReward")->GetComponent<DailyRewardHandler>()->checkIsRewardReadyForGiven();
        EXPECT_EQ(Digits(Logged()), (std::vector<std::string>{"1", "2", "3", "4"})) << bad;  // day 0 was shown
        EXPECT_EQ(Str("dailyRewardSAveMilliSecondPref"), "63934390800000");
        EXPECT_EQ(Int("dailyRewardDaySave3"), 1);  // day keys kept
    }
}

TEST_F(Daily, OneTimerHandlerFromTheSplashToTheHubAndNoneMeansNothing) {
    PolicyAcceptedBefore();
    Load("Splash");
    TimerHandler* first = TimerHandler::instance.Get();
    ASSERT_TRUE(first);
    Load("EventSelection");
    Frames(2);
    EXPECT_EQ(TimerHandler::instance.Get(), first);
    EXPECT_EQ(engine().FindObjectsOfType<TimerHandler>().size(), 1u);

    // With the instance gone the check has to stop before it writes the day key, or the day would
    // count as used although no panel was shown.
    TimerHandler::instance = {};
    engine::Log::StartCapture();
    auto* daily = engine().Find("DailyReward")->GetComponent<DailyRewardHandler>();
    engine::Prefs::DeleteKey("dailyRewardDaySave0");
    daily->checkIsRewardReadyForGiven();
    EXPECT_TRUE(engine::Log::Contains("no TimerHandler", engine::LogLevel::Error));
    EXPECT_FALSE(engine::Prefs::HasKey("dailyRewardDaySave0"));
    EXPECT_FALSE(Shown("WelcomeBackPanel"));
}

using Welcome = TimedGiftsFixture;

TEST_F(Welcome, TheOpeningThenCollectPaysFiftyAndRenewsTheDay) {
    OpenHub();
    Tap("DailyGiftBtn");
    auto* panel = engine().Find("WelcomeBackPanel");
    EXPECT_EQ(Int("WelcomeCounter"), 1);
    EXPECT_EQ(TextOf("GemTxt"), "50");
    Step(0.2);
    EXPECT_FLOAT_EQ(panel->transform.localScale.x, 1);
    EXPECT_FALSE(Shown("WelcomeBtns"));
    Step(2.1);
    EXPECT_TRUE(Shown("WelcomeBtns"));
    EXPECT_FLOAT_EQ(engine().Find("WelcomeGiftGive")->transform.localScale.x, 1.5f);
    const std::string dayStamp = Str("DayStamp");
    // Moves the clock so that a renewed stamp differs from the old one.
    Advance(60);
    Tap("WelcomeCollectBtn");
    EXPECT_EQ(Int("TotalCoins"), 50);
    EXPECT_EQ(TextOf("CoinsAre"), "50");
    EXPECT_EQ(Int("WelcomeCounter"), 2);
    EXPECT_TRUE(Shown("WelcomeCoinGen"));
    EXPECT_FALSE(Shown("WelcomeBtns"));
    EXPECT_NE(Str("DayStamp"), dayStamp);
    panel->GetComponent<WelcomeBack>()->CollectClick();  // one claim per opening
    EXPECT_EQ(Int("TotalCoins"), 50);
    Step(5);
    EXPECT_FALSE(Shown("WelcomeBackPanel"));
    Advance(24 * 3600);
    Tap("DailyGiftBtn");
    // The amount is 50 times the counter: 50 at 1, 100 at 2. The clock had to pass a full day for
    // the panel to open again.
    EXPECT_EQ(TextOf("GemTxt"), "100");
}

TEST_F(Welcome, AGranted2XPaysTwice) {
    AdsUp("grant");
    OpenHub();
    Tap("DailyGiftBtn");
    Step(2.5);
    Tap("WelcomeClaim2XBtn");
    FinishVideo();
    EXPECT_EQ(Requests("ShowRewarded", "WelcomeBack_Claim2X"), 1);
    EXPECT_EQ(Int("TotalCoins"), 100);
    EXPECT_EQ(Int("WelcomeCounter"), 2);
}

TEST_F(Welcome, ADamagedCounterReadsAsOne) {
    // A counter below 1 is read as 1 and shows 50. At the other end 2147483647 times 50 does not
    // fit an int, so the amount holds at the maximum, and collecting leaves the counter there
    // instead of wrapping.
    const std::pair<int, const char*> cases[] = {{0, "50"}, {-3, "50"}, {2147483647, "2147483647"}};
    for (auto [stored, shown] : cases) {
        engine::Prefs::SetInt("WelcomeCounter", stored);
        // The clock stands still, so without this the day would count as shown and the panel would
        // stay shut.
        engine::Prefs::DeleteKey("dailyRewardDaySave0");
        OpenHub();
        Tap("DailyGiftBtn");
        EXPECT_EQ(TextOf("GemTxt"), shown) << stored;
        Step(2.5);
        Tap("WelcomeCollectBtn");
        EXPECT_EQ(Int("WelcomeCounter"), stored < 1 ? 2 : 2147483647) << stored;
        engine::Prefs::SetInt("TotalCoins", 0);
    }
}

using EightHourGiftBox = TimedGiftsFixture;

TEST_F(EightHourGiftBox, OpeningShowsThePanelAndStartsTheNextEightHours) {
    OpenHub();
    Advance(7 * 3600 + 59 * 60 + 59);
    Frames(1);
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "00:00:00");
    EXPECT_EQ(Int("GiftBoxLock"), 1);
    Advance(5);
    const std::string stamp = Str("GiftBoxStamp");
    Tap("GiftOpenBtn");
    EXPECT_TRUE(Shown("GiftOpenPanel"));
    EXPECT_FALSE(Shown("GiftAfterItems"));
    EXPECT_FALSE(Shown("GiftBeforeItems"));
    EXPECT_FALSE(Shown("GiftCoinGen"));
    EXPECT_EQ(engine().Find("GiftGive")->transform.localScale.x, 0);
    EXPECT_EQ(engine().Find("GiftBoxBtn")->GetComponent<engine::Animator>()->currentState(), "GiftIdle");
    EXPECT_NE(Str("GiftBoxStamp"), stamp);
    EXPECT_EQ(Int("GiftBoxLock"), 0);
    EXPECT_FALSE(Shown("GiftOpenBtn"));
    Frames(1);
    EXPECT_EQ(TextOf("GiftBoxTimerText"), "07:59:59");
}

TEST_F(EightHourGiftBox, ClaimBeforeThenCollectOrTwice) {
    for (bool twice : {false, true}) {
        engine::Prefs::DeleteAll();
        AdsUp("grant");
        OpenHub();
        // Fires the finish event by hand instead of waiting out the eight hours.
        engine().Find("GiftBoxCorner")->GetComponent<TimerControl2>()->OnTimerFinish.Invoke();
        Tap("GiftOpenBtn");
        Tap("GiftBoxBtn");
        Step(1.65);
        EXPECT_LT(engine().Find("GiftGive")->transform.localScale.x, 1.5f);
        // The gift reaches its 1.5 between 1.65 s and 1.75 s after the tap. The claim items come
        // after it: still hidden at 1.75 s, shown by 1.81 s.
        Step(0.1);
        EXPECT_FLOAT_EQ(engine().Find("GiftGive")->transform.localScale.x, 1.5f);
        EXPECT_FALSE(Shown("GiftAfterItems"));
        Step(0.06);
        EXPECT_TRUE(Shown("GiftAfterItems"));
        if (twice) {
            Tap("GiftClaim2XBtn");
            FinishVideo();
        } else {
            Tap("GiftCollectBtn");
        }
        EXPECT_EQ(Int("TotalCoins"), twice ? 200 : 100);
        EXPECT_TRUE(Shown("GiftCoinGen"));
        EXPECT_FALSE(Shown("GiftAfterItems"));
        Step(5);
        EXPECT_FALSE(Shown("GiftOpenPanel"));
        // Gives the second pass its statics as at process start; the store is cleared at the top
        // of the loop.
        Relaunch(k0900Z);
    }
}

}  // namespace
}  // namespace game::testing
