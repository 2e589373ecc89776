/*
 * Plays the level-complete panel inside the bouquet scene on a stepped clock and checks what
 * appears when, which coins are credited and what the video bonus adds. Show opens the scene,
 * activates the panel, runs one frame and notes the time; At then steps to a moment counted from
 * there. Times within one show therefore have to rise, and a test that needs an earlier moment
 * goes through Launch and Show again. Show also fetches the panel and bonus pointers anew, so
 * nothing may use them between Launch and the next Show.
 */
#include <gtest/gtest.h>

#include "engine/SceneBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/DoubleRewardCounter.h"
#include "game/frontend/LevelCompleteForMinigames.h"
#include "game/frontend/MultiplierNeedle.h"
#include "game/frontend/RewardFlights.h"
#include "engine/anim/Animator.h"
#include "tests/game/minigames/BouquetFixture.h"

namespace game::testing {
namespace {


// The bouquet's level-complete panel, switched on as a completion does, its start run.
class LevelComplete : public BouquetFixture {
protected:
    void Show(int coins = 40) {
        Open(coins, true);
        game->LevelCompletePanel->SetActive(true);
        Frames(1);
        startedAt = engine().clocks().time;
        panel = LevelCompleteForMinigames::instance.Get();
        bonus = DoubleRewardCounter::instance.Get();
        ASSERT_TRUE(panel && bonus);
    }
    // Runs to `t` seconds after the panel's start.
    void At(double t) { Step(t - (engine().clocks().time - startedAt)); }
    // Presence is judged by Find alone: a link counts as hidden for as long as Find returns null.
    bool Shown(const char* name) { return engine().Find(name) != nullptr; }
    // The video's answer comes through the services' dispatch, with the needle where it is
    // then (or as `multiplier` says).
    void WatchBonus(int multiplier) {
        panel->RewardedBar->GetComponent<engine::Animator>()->SetEnabled(false);  // the needle stays put
        // Written after the animator is off, so that a sweep cannot replace the value before the
        // video's answer uses it.
        bonus->MultipleReward = multiplier;
        Tap("RewardedBtn");
        FinishVideo();
    }
    double startedAt = 0;
    LevelCompleteForMinigames* panel = nullptr;
    DoubleRewardCounter* bonus = nullptr;
};

TEST_F(LevelComplete, TheShowRunsOneChainFromThePanelsStart) {
    Show();
    const double frame = 1.0 / 60;
    struct Link {
        double at;
        const char* name;
    };
    const Link links[] = {{0.5, "shine"}, {0.8, "RewardedBtn"}, {0.8, "RewardedBar"}, {0.8, "OpenedChestBox"},
                          {1.8, "StarsParent"}, {4.9, "NextBtn"}};
    for (const Link& l : links) {
        SCOPED_TRACE(l.name);
        // The checks bracket the moment instead of hitting it: for 0.5 they fall at about 0.467
        // and 0.517 seconds, which leaves room for frame rounding.
        At(l.at - 2 * frame);
        EXPECT_FALSE(Shown(l.name));
        At(l.at + frame);
        EXPECT_TRUE(Shown(l.name));
        // Three links share 0.8, so after a check at 0.817 the next one starts at 0.767; only a
        // new show can go back in time. The last pass also leaves a fresh show for the checks
        // below.
        Launch();
        Show();
    }
    At(0.6);
    const engine::Vec3 bar = engine().Find("CoinsBar")->position();
    EXPECT_NEAR(bar.x, 924, 0.5);
    EXPECT_NEAR(bar.y, 1670, 0.5);
    At(2.4 - 2 * frame);
    EXPECT_EQ(Int("TotalCoins"), 40);
    EXPECT_EQ(engine().Find("totalDiamondsEarnBar")->localScale().x, 1);
    At(2.4 + frame);
    // The 40 coins from Show plus the completion's hundred, credited in one step at 2.4 seconds.
    EXPECT_EQ(Int("TotalCoins"), 140);
    EXPECT_EQ(TextOf("CoinBarCoinText"), "140");
    EXPECT_EQ(panel->DiamondGenrator->plays, 1);
    EXPECT_EQ(engine().Find("totalDiamondsEarnBar")->localPosition(), (engine::Vec3{-11, -249, 0}));
}

TEST_F(LevelComplete, TheSwapSoundSkipsAPlayWhileItStillPlays) {
    Show();
    // Asked at 0, 1.8, 2.4 and 4.9 s: the one-second clip still plays at 2.4.
    At(5);
    // The play begun at 1.8 lasts until 2.8, so the ask at 2.4 adds no request and four asks leave
    // three.
    EXPECT_EQ(panel->SwapSound->requests.size(), 3u);
}

// The expected total starts from an empty purse: 100 for the completion, plus base times
// multiplier if the video was watched. Base 150 at x3 gives 100 + 450 = 550. Multiplier 0 is paid
// as one, so base 120 gives 220.
struct BonusCase {
    const char* name;
    int base, multiplier;
    bool watched;
    int added;
};

TEST_F(LevelComplete, TheBonusPaysBaseTimesMultiplierOnceAfterTheHundred) {
    const BonusCase cases[] = {
        {"no bonus", 150, 3, false, 100},
        {"base 150 at x3", 150, 3, true, 550},
        {"no segment met yet", 120, 0, true, 220},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        Show(0);
        // The panel picks its own base between 100 and 199; the range is checked before the case's
        // fixed base replaces it and makes the sums predictable.
        EXPECT_GE(bonus->AddCoinsAsReward, 100);
        EXPECT_LE(bonus->AddCoinsAsReward, 199);
        bonus->AddCoinsAsReward = c.base;
        At(1);
        // Zero means that no segment has been met, so ShowMultiplier is not called and the label
        // is left unchecked.
        if (c.multiplier) bonus->ShowMultiplier(c.multiplier);
        if (c.multiplier) {
            EXPECT_EQ(bonus->RewardedValue->text, " " + std::to_string(c.base * c.multiplier));
        }
        if (c.watched) {
            WatchBonus(c.multiplier);
            // Without a guard against a second payment this would add the bonus twice, giving 1000
            // instead of 550 in the x3 case.
            bonus->AddRewad();  // a second reward event
            EXPECT_FALSE(bonus->RewardBtn->interactable);
            auto* next = panel->NextBtn->GetComponent<engine::Image>();
            EXPECT_EQ(next->sprite.name, panel->ContinueBtnSprite.name);
            EXPECT_EQ(next->color, (engine::Color{0, 0, 0, 1}));
        }
        At(5);
        EXPECT_EQ(Int("TotalCoins"), c.added);
    }
}

TEST_F(LevelComplete, AShowCutShortStillCreditsTheHundredOnce) {
    Show(10);
    At(1);
    // Leaves at 1 second, before the regular credit at 2.4, so the hundred has to be paid on the
    // way out: 10 + 100 = 110.
    Load("EventSelection");
    Frames(2);
    EXPECT_EQ(Int("TotalCoins"), 110);
    Launch();
    Show(10);
    At(1);
    panel->OnApplicationQuit();
    // Runs on past 2.4 seconds after the quit has paid; a second credit at the regular moment
    // would show as 210.
    At(3);
    EXPECT_EQ(Int("TotalCoins"), 110);
}

TEST_F(LevelComplete, NextLoadsTheHubAtOnce) {
    Show();
    // The button appears at 4.9 seconds, so an earlier tap would have nothing to press.
    At(5);
    Tap("NextBtn");
    Frames(1);
    EXPECT_EQ(Scene(), "EventSelection");
}

TEST_F(LevelComplete, EachKindOfSegmentFeedsOnlyItsOwnPanel) {
    Show();
    engine::SceneBuilder s(engine());
    // Takes away the other panel, so that a "reward" segment has nothing to feed and must still
    // leave this bonus at 0. The bonus bar appears only at 0.8 seconds, so no sweep has set a
    // multiplier yet.
    GiftBoxScript2::instance = nullptr;
    auto segment = [&](const char* tag, int m) {
        engine::GameObject* go = s.Object(std::string("Seg") + tag);
        go->tag = tag;
        auto& id = go->AddComponent<Picter_Id>();
        id.Update_Id = m;
        id.ActiveMultipler = s.Object(std::string("Lit") + tag, go);
        return &go->AddComponent<engine::BoxCollider2D>(engine::Vec2{10, 10});
    };
    GetImage_Id& needle = s.Object("TestNeedle")->AddComponent<GetImage_Id>();
    bonus->AddCoinsAsReward = 110;
    auto* contest = segment("reward", 5);
    // Collision callbacks are called directly, so neither the position of the objects nor a
    // physics step matters here.
    needle.OnCollisionEnter2D(*contest);
    EXPECT_EQ(bonus->MultipleReward, 0);
    auto* mini = segment("reward2", 3);
    needle.OnCollisionEnter2D(*mini);
    EXPECT_EQ(bonus->MultipleReward, 3);
    // Base 110 times the segment's 3.
    EXPECT_EQ(bonus->RewardedValue->text, " 330");
    EXPECT_TRUE(mini->gameObject()->Find("Litreward2")->activeSelf());
    needle.OnCollisionExit2D(*mini);
    needle.OnCollisionExit2D(*contest);
    EXPECT_FALSE(mini->gameObject()->Find("Litreward2")->activeSelf());
    EXPECT_FALSE(contest->gameObject()->Find("Litreward")->activeSelf());
    // With no bonus to feed, a "reward2" contact has to end in a logged error and not in a null
    // access.
    DoubleRewardCounter::instance = nullptr;
    needle.OnCollisionEnter2D(*mini);
    EXPECT_TRUE(engine::Log::Contains("no level-complete bonus", engine::LogLevel::Error));
}

TEST_F(LevelComplete, TheNeedleSweepsTheBonusBar) {
    Show();
    At(4);
    // The multiplier starts at 0 and nothing sets it by hand here, so a value above 1 can only
    // come from the needle's own sweep since 0.8 seconds.
    EXPECT_GT(bonus->MultipleReward, 1);
}

}  // namespace
}  // namespace game::testing
