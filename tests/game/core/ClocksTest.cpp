/*
 * Checks the match clock, the purchases that extend it, the check that ends a match and the
 * opponent's own clock. Tests set a clock going or write its minute and second directly, step
 * simulated time and watch the time's-up panel. A match begins with its clock already running, so
 * tests that need exact counts restart it or stop the coroutines first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MatchFixture.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/OtherChareterData.h"

namespace game::testing {
namespace {

bool TimesUpShown(MatchFixture& f) { return f.Shown(f.screen().TimesUpPanel); }

struct ClockCase {
    const char* name;
    std::function<void(MatchFixture&)> start;
    double firstTick;  // seconds from the start to the first tick
    int ticks;         // ticks until the time check opens the time's-up panel
};

// The panel opens a little after the last second. Twenty seconds take 22 ticks, and 1:59 takes
// 122: its 119 seconds, one tick for the minute borrowed and the same two at the end.
TEST(MatchClocks, EachClockReachesTheTimeCheckAfterItsTicks) {
    const ClockCase cases[] = {
        {"the match clock from 1:59", [](MatchFixture& f) { f.RestartClock(1, 59); }, 1, 122},
        {"twenty seconds bought for coins",
         [](MatchFixture& f) {
             // Stops the clock the match started with, so that only the one bought here ticks.
             f.gameManager().StopAllCoroutines();
             engine::Prefs::SetInt("TotalCoins", 300);
             f.gameManager().GetMoreTimes();
         },
         1, 22},
        {"the extra time after a lost match",
         [](MatchFixture& f) {
             f.gameManager().StopAllCoroutines();
             f.gameManager().GetTimeByVideo();
         },
         2, 305},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture f;
        c.start(f);
        // Stops half a second before the deciding tick, and the next step goes half a second past
        // it. For the first clock that is 121.5 s and then 122.5 s.
        f.Step(c.firstTick - 1 + c.ticks - 0.5);
        EXPECT_FALSE(TimesUpShown(f));
        f.Step(1);
        EXPECT_TRUE(TimesUpShown(f));
        EXPECT_EQ(f.Text(f.screen().Min) + ":" + f.Text(f.screen().sec), "00:00");
    }
}

TEST(MatchClocks, TheDisplayBorrowsAMinuteThroughAnEmptyTick) {
    MatchFixture f;
    f.RestartClock(1, 1);
    std::vector<std::string> shown;
    for (int tick = 0; tick < 3; ++tick) {
        f.Step(1);
        shown.push_back(f.Text(f.screen().Min) + ":" + f.Text(f.screen().sec));
    }
    // Going from 01:00 to 00:59 takes two ticks, as the minute is taken off first and shows 00:00
    // in between. That 00:00 must not end the match.
    EXPECT_EQ(shown, (std::vector<std::string>{"01:00", "00:00", "00:59"}));
}

TEST(MatchClocks, TwentySecondsCostThreeHundredCoinsAndFewerOnlyClick) {
    for (int coins : {299, 300, 1234}) {
        SCOPED_TRACE(coins);
        MatchFixture f;
        GameManager& gm = f.gameManager();
        // With no clock running, the time bought is still exactly 20 s when it is read at the end.
        gm.StopAllCoroutines();
        engine::Prefs::SetInt("TotalCoins", coins);
        // Opened by hand, so that its closing can be put down to the purchase.
        f.screen().TimesUpPanel->SetActive(true);
        size_t clicks = 0;
        // Requests are summed over all the sounds, so the click is counted whichever source plays
        // it.
        for (auto& s : gm.SoundsArray) clicks += s->requests.size();
        int voices = f.VoiceLines();
        gm.GetMoreTimes();
        size_t clicksAfter = 0;
        for (auto& s : gm.SoundsArray) clicksAfter += s->requests.size();
        EXPECT_EQ(clicksAfter, clicks + 1);
        bool bought = coins >= 300;
        EXPECT_EQ(engine::Prefs::GetInt("TotalCoins"), bought ? coins - 300 : coins);
        EXPECT_EQ(TimesUpShown(f), !bought);
        EXPECT_EQ(gm.AlreadyGetTime, bought);
        EXPECT_EQ(f.VoiceLines(), voices + (bought ? 1 : 0));
        if (bought) {
            EXPECT_EQ(f.Text(f.screen().CoinsAre), std::to_string(coins - 300));  // a plain decimal
            EXPECT_EQ(gm.minute * 60 + gm.second, 20);
        }
    }
}

// A lost match given extra time runs the clock again, and when that runs out too the
// time's-up panel ends the match as the first time did.
TEST(MatchClocks, ExtraTimeAfterALostResultEndsThroughTheTimesUpPanel) {
    MatchFixture f;
    GameManager& gm = f.gameManager();
    f.TapItem(myDress::LongDress, 1);
    f.Tap("submitBtn");
    f.Tap("SubmitEarlyYesBtn");
    // Time for the submitted match to be judged and ended, which the next line makes sure of.
    f.Step(6);
    ASSERT_FALSE(gm.GamePlay);
    gm.otherChareterData->GetExtraTime();  // what the lose panel's rewarded video grants
    EXPECT_FALSE(GameConstants::SubmitIsTrue);
    // The same 306.5 s as the extra-time case in the table: a first tick at 2 s and 305 ticks in
    // all, plus half a second.
    f.Step(1 + 305 + 0.5);
    EXPECT_TRUE(TimesUpShown(f));
    f.Step(11);
    EXPECT_FALSE(TimesUpShown(f));
    EXPECT_TRUE(f.Shown(gm.FailedPanelOfMulti));
}

struct CheckCase {
    int minute, second;
    bool over;
};

// The time is over only below zero minutes, or at zero minutes with no seconds.
TEST(MatchClocks, TheTimeCheckEndsTheMatchOnlyWhenNoTimeIsLeft) {
    // The row -1:60 is over although it has seconds left, because negative minutes decide by
    // themselves, while 1:00 goes on although its seconds are zero.
    const CheckCase cases[] = {{0, 30, false}, {1, 0, false}, {0, 0, true}, {-1, 60, true}, {0, -1, true}, {4, 59, false}};
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.minute) + ":" + std::to_string(c.second));
        MatchFixture f;
        GameManager& gm = f.gameManager();
        gm.minute = c.minute;
        gm.second = c.second;
        gm.ChakingTimesFunctionality();
        EXPECT_EQ(TimesUpShown(f), c.over);
        // The free function must give the same answer as the panel, so the rule cannot drift apart
        // between the two.
        EXPECT_EQ(MatchTimeIsOver(c.minute, c.second), c.over);
    }
}

TEST(MatchClocks, TheTimeCheckLeavesASubmittedMatchAlone) {
    MatchFixture f;
    GameManager& gm = f.gameManager();
    gm.SubmitTrue = true;
    // Would count as over in a match not yet submitted, so only the submitted flag keeps the panel
    // closed.
    gm.minute = -1;
    gm.ChakingTimesFunctionality();
    EXPECT_FALSE(TimesUpShown(f));
}

TEST(OpponentClock, RunsFromTenThousandSecondsAndFinishesAtZero) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        MatchFixture f(seed);
        GameManager& gm = f.gameManager();
        // The start value lies from 10000 to 19999; the 2 allows for ticks that passed while the
        // fixture was being built.
        EXPECT_GE(gm.oppotime + 2, 10000);  // the match began a tick or so ago
        EXPECT_LE(gm.oppotime, 19999);
    }
    MatchFixture f;
    GameManager& gm = f.gameManager();
    gm.oppotime = 2;
    f.Step(2.5);
    EXPECT_FALSE(gm.Othercheck);
    f.Step(1);
    EXPECT_TRUE(gm.Othercheck);
    EXPECT_LE(gm.oppotime, 0);
}

}  // namespace
}  // namespace game::testing
