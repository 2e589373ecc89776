/*
 * Follows the daily prize from its countdown to the payout. The hub's widget stores a start stamp
 * and counts down a day; at the end it enables the spinner button, which opens a panel of nine
 * cards. After the shuffle one card can be picked, and a finished video pays its amount, while
 * closing gives it up; both ways start a new countdown. The tests move the clock with Advance or
 * Relaunch and animations with Step, and MakeClaimable must come before the spinner is tapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/PrizeGift.h"
#include "game/frontend/RewardFlights.h"
#include "tests/game/frontend/TimedGiftsFixture.h"

namespace game::testing {
namespace {

class Prize : public TimedGiftsFixture {
protected:
    // The static instance would otherwise still refer to the widget of an earlier test.
    Prize() { Claimed_Controller1::instance = {}; }

    engine::Button* SpinnerButton() { return engine().Find("SpinnerBtn")->GetComponent<engine::Button>(); }
    // Null while no panel is up, so callers check it before use unless they have just opened one.
    winAprice* Panel() {
        auto* p = engine().Find("WinAPrizePanel");
        return p ? p->GetComponent<winAprice>() : nullptr;
    }
    // Moves the clock by a full day; the extra frame lets the widget notice it and enable the
    // button.
    void MakeClaimable() {
        Advance(24 * 3600);
        Frames(1);
    }
};

TEST_F(Prize, AFirstStartStoresNowAndCountsADay) {
    Load("EventSelection");
    Frames(1);  // the widget starts
    EXPECT_EQ(Int("GiftBoxReward", -1), 0);
    EXPECT_EQ(Int("TimeStart"), 1);
    EXPECT_EQ(Str("String1"), "-8584028128854775808");
    EXPECT_FALSE(SpinnerButton()->enabled());
    EXPECT_TRUE(Shown("SpinTimer"));
    EXPECT_FALSE(Shown("SpinWarningIcon"));
    EXPECT_FALSE(Shown("SpinShine"));
    EXPECT_FALSE(Shown("SpinTimerText"));
    Frames(1);
    EXPECT_EQ(engine().FindObjectOfType<Claimed_Controller1>(true)->timerText->text, "23:59:59");
    Step(0.5);
    EXPECT_TRUE(Shown("SpinTimerText"));
    EXPECT_EQ(TextOf("SpinTimerText"), "23:59:59");
    // An hour later in a new launch the stamp is unchanged and the timer reads 22:59:59, so the
    // remaining time comes from the stored stamp and not from a running counter.
    Relaunch(k0900Z + 3600);
    OpenHub();
    Frames(1);
    EXPECT_EQ(Str("String1"), "-8584028128854775808");
    EXPECT_EQ(engine().FindObjectOfType<Claimed_Controller1>(true)->timerText->text, "22:59:59");
}

TEST_F(Prize, TheEndMakesTheGiftClaimable) {
    OpenHub();
    // One second less than a day is enough, because the countdown begins at 23:59:59, which is
    // 86399 seconds.
    Advance(86399);
    Frames(1);
    EXPECT_TRUE(SpinnerButton()->enabled());
    EXPECT_FALSE(engine().Find("SpinnerBtn")->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(Shown("SpinWarningIcon"));
    EXPECT_TRUE(Shown("SpinShine"));
    EXPECT_FALSE(Shown("SpinTimer"));
    EXPECT_EQ(Int("GiftBoxReward"), 1);
    EXPECT_TRUE(engine::Log::Contains("remaining time <= 0", engine::LogLevel::Error));
}

// A stored reward flag of 1 wins even over a stamp that would still be counting. With the flag at
// 0, a missing stamp, an unreadable one and an older one each count as ended, and the flag is then
// stored as 1.
TEST_F(Prize, ClaimableAtOnce) {
    struct Case {
        int reward, timeStart;
        const char* stamp;  // nullptr: missing
    };
    const Case cases[] = {{1, 1, "-8584028128854775808"}, {0, 1, nullptr}, {0, 1, "junk"}, {0, 1, "-8584892128854775808"}};
    for (const Case& c : cases) {
        engine::Prefs::DeleteAll();
        engine::Prefs::SetInt("GiftBoxReward", c.reward);
        engine::Prefs::SetInt("TimeStart", c.timeStart);
        if (c.stamp) engine::Prefs::SetString("String1", c.stamp);
        OpenHub();
        Frames(1);
        EXPECT_TRUE(SpinnerButton()->enabled()) << (c.stamp ? c.stamp : "missing");
        EXPECT_EQ(Int("GiftBoxReward"), 1);
        // Puts the clock back for the next row, so each stamp is judged at the same moment.
        Relaunch(k0900Z);
    }
}

TEST_F(Prize, TheCrossHidesTheWidget) {
    OpenHub();
    Tap("SpinGiftCross");
    EXPECT_EQ(Int("Start2"), 1);
    EXPECT_FALSE(Shown("SpinGift"));
    EXPECT_TRUE(engine().FindObjectOfType<Claimed_Controller1>(true)->coinpart->isPlaying());
}

TEST_F(Prize, TheCardsAreDealtAfterTheShuffleAndOnePickShowsItsVideo) {
    AdsUp("grant");
    OpenHub();
    MakeClaimable();
    Tap("SpinnerBtn");
    winAprice* game = Panel();
    ASSERT_TRUE(game);
    // A tap during the shuffle must not use up the pick, so the card's button stays enabled.
    Tap("QCard0");  // not dealt yet
    EXPECT_TRUE(Find("QCard0")->GetComponent<engine::Button>()->enabled());
    Step(3.5);
    std::vector<int> dealt;
    for (auto& c : game->cardsdata) {
        dealt.push_back(c.Reward);
        EXPECT_EQ(c.RewardText->text, std::to_string(c.Reward));
    }
    // The deal is random, so the amounts are sorted before comparing. This proves that each of the
    // nine prizes was dealt exactly once.
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<int>{50, 75, 100, 125, 150, 200, 250, 300, 500}));

    Tap("QCard4");
    // The amount under card 4 differs from run to run, so the later checks on button text and
    // coins are built from this value.
    const int n = game->cardsdata[4].Reward;
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(engine().Find("QCard" + std::to_string(i))->GetComponent<engine::Button>()->enabled());
    EXPECT_FALSE(engine().Find("QCard4")->GetComponent<engine::Image>()->enabled());
    Step(0.6);
    EXPECT_FLOAT_EQ(engine().Find("PrizeFace4")->transform.localScale.x, 1);
    EXPECT_TRUE(Shown("WatchAdVedioBtn"));
    EXPECT_EQ(TextOf("RewardShowOnBtnText"), "Get " + std::to_string(n));
    Step(3.5);
    EXPECT_FLOAT_EQ(engine().Find("PrizeCloseBtn")->transform.localScale.x, 1);

    const std::string stamp = Str("String1");
    // Moves the clock on so that the stamp written at the end can differ from the one remembered
    // above.
    Advance(10);
    Tap("WatchAdVedioBtn");
    FinishVideo();
    EXPECT_EQ(Int("TotalCoins"), n);
    EXPECT_EQ(TextOf("CoinsAre"), TwoDigits(n));
    EXPECT_EQ(TextOf("PrizeTotalCoins"), std::to_string(n));
    EXPECT_EQ(engine().Find("PrizeDiamondFlight")->GetComponent<PathFollow>()->plays, 1);
    // The panel stays up for two seconds after the payout, and both calls can arrive in that time.
    // Neither may change the coins: the prize is paid once.
    game->OnWatchVedioReward();  // a second reward
    game->OnCross();              // and a close inside the 2 s
    EXPECT_EQ(Int("TotalCoins"), n);
    Step(2.1);
    EXPECT_FALSE(Shown("WinAPrizePanel"));
    EXPECT_EQ(Int("GiftBoxReward"), 0);
    EXPECT_EQ(Int("TimeStart"), 1);
    EXPECT_NE(Str("String1"), stamp);
    EXPECT_EQ(engine().FindObjectOfType<Claimed_Controller1>(true)->timerText->text, "23:59:59");
}

// No coins arrive in either case, yet the day is spent: the flag returns to 0 and the spinner is
// disabled for a new countdown.
TEST_F(Prize, AWithheldVideoOrACloseForfeitsThePrize) {
    AdsUp("withhold");
    OpenHub();
    MakeClaimable();
    Tap("SpinnerBtn");
    Step(3.6);
    Tap("QCard2");
    Step(4.2);
    Tap("WatchAdVedioBtn");
    FinishVideo();
    EXPECT_EQ(Int("TotalCoins"), 0);
    Tap("PrizeCloseBtn");
    EXPECT_EQ(Int("TotalCoins"), 0);
    EXPECT_FALSE(Shown("WinAPrizePanel"));
    EXPECT_EQ(Int("GiftBoxReward"), 0);
    Frames(1);
    EXPECT_FALSE(SpinnerButton()->enabled());
}

TEST_F(Prize, EachVisitDealsFromAFullPoolAndBadPicksAreIgnored) {
    OpenHub();
    MakeClaimable();
    Tap("SpinnerBtn");
    winAprice* first = Panel();
    // Valid cards are 0 to 8, so 9 and -1 lie just outside at either end.
    first->PreparRewardForPlayer(9);
    first->PreparRewardForPlayer(-1);
    EXPECT_TRUE(engine::Log::Contains("there is no card 9", engine::LogLevel::Error));
    // Shortened before the deal, so the shuffle meets a pool of five for nine cards: it must log
    // this and stop at a count of 5.
    first->rewrdsValue.resize(5);
    Step(3.6);
    EXPECT_TRUE(engine::Log::Contains("the prize pool holds 5", engine::LogLevel::Error));
    EXPECT_EQ(first->count, 5);
    first->gameObject()->SetActive(false);
    Tap("SpinnerBtn");  // the earlier hidden panel goes, a fresh one comes
    Frames(1);
    ASSERT_TRUE(Panel());
    // The second visit has nine prizes again, so the shortened pool stayed with the first panel.
    // The search includes inactive objects and finds one panel, which shows that the hidden one
    // was removed.
    EXPECT_EQ(Panel()->rewrdsValue.size(), 9u);
    EXPECT_EQ(engine().FindObjectsOfType<winAprice>(true).size(), 1u);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Checks the scene's wiring: a missing card, a short pool or an unset reference fails here by name
// and not halfway through a deal.
TEST_F(Prize, TheSceneHoldsNineCardsAFullPoolAndNoBurstOfTheDoneFlagsNames) {
    OpenHub();
    MakeClaimable();
    Tap("SpinnerBtn");
    winAprice* game = Panel();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->cardsdata.size(), 9u);
    EXPECT_GE(game->rewrdsValue.size(), 9u);
    for (const engine::RequiredRef& ref : game->RequiredRefs()) EXPECT_TRUE(ref.set) << ref.name;
    // Kept as a std::function because the lambda calls itself by this name while it walks down the
    // children.
    std::function<bool(const engine::GameObject&, std::string_view)> holds = [&](const engine::GameObject& go,
                                                                                   std::string_view name) {
        if (go.name == name) return true;
        for (const auto* child : go.children())
            if (holds(*child, name)) return true;
        return false;
    };
    for (const char* name : {"CoinsGenerator", "DiamondGenerator"})
        for (const auto* root : engine().roots()) EXPECT_FALSE(holds(*root, name)) << name;
}

}  // namespace
}  // namespace game::testing
