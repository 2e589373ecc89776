#include <gtest/gtest.h>

#include "game/scenes/ContestScene.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

// Splash -> hub -> multiplayer -> "Loading2" -> contest -> reward panel -> hub. The match
// itself ends in the results screen, which is still to come: the road switches the panel
// on where the results would (winner decided, "FirstCheck" as the contest left it).
class MainRoad : public FrontFixture {
protected:
    void SplashToHub() {
        Load(kSplashSceneName);
        Step(2.5);
        ASSERT_EQ(Scene(), "EventSelection");
        Frames(1);
    }
    void HubToContest() {
        Tap("MultiplayerBtn");
        Step(1.1);
        ASSERT_EQ(Scene(), "Loading2");
        Step(3.5 + 3 + 10.2);
        ASSERT_EQ(Scene(), std::string(kContestSceneName));
        // The versus intro finds the opponent and picks the event; the player starts the match.
        Step(12);
        Tap("startBtn");
        Step(1.5);
    }
    void MatchEnds(bool winner) {
        engine::Time::SetTimeScale(1);
        GameConstants::winner = winner;
        engine().FindObjectOfType<GiftBoxScript2>(true)->gameObject()->SetActive(true);
        Step(9.5);
    }
    void ContinueToHub() {
        Tap("NothanksBtn");
        Step(0.2);
        ASSERT_EQ(Scene(), "Loading2") << "time scale " << engine::Time::timeScale() << " panel scale "
                                       << engine().FindObjectOfType<GiftBoxScript2>(true)->gameObject()->localScale().x;
        Step(3.5 + 3 + 10.2);
        ASSERT_EQ(Scene(), "EventSelection");
        Frames(1);
    }
};

TEST_F(MainRoad, FreshFolderThenASecondLaunch) {
    engine::Prefs::SetInt("PrivacyPolicy", 1);  // the game's own privacy panel, accepted
    SplashToHub();
    EXPECT_EQ(TextOf("PlayerName"), "Player_1");
    EXPECT_EQ(TextOf("LevelNoText"), "1");
    EXPECT_EQ(TextOf("CoinsAre"), "00");
    EXPECT_EQ(Int("Show_AppOpen", -1), 0);
    HubToContest();
    EXPECT_EQ(CountEvent(kMultiStart), 1);
    MatchEnds(true);
    EXPECT_EQ(Requests("ShowInterstitial", "LevelComplete_Ad"), 1);
    EXPECT_EQ(CountEvent(kMultiComplete), 1);
    EXPECT_EQ(Int("EventCheck"), 1);
    int coins = Int("TotalCoins");
    EXPECT_GE(coins, 300);
    EXPECT_LE(coins, 399);
    EXPECT_EQ(Int("XplevelNo"), 2);
    EXPECT_EQ(Int("XpAmount"), 30);
    EXPECT_EQ(Int("KeyCounts"), 1);
    ContinueToHub();
    EXPECT_EQ(Int("EarnedCoinsMulti"), coins);
    EXPECT_EQ(Int("LevelPofilePlayerd"), 1);
    EXPECT_EQ(TextOf("CoinsAre"), std::to_string(coins));
    EXPECT_EQ(TextOf("LevelNoText"), "2");

    Launch(12);
    SplashToHub();
    EXPECT_EQ(Int("Show_AppOpen"), 2);
    EXPECT_EQ(Int("isFirstTimeInGame"), 1);
    HubToContest();
    MatchEnds(false);
    Tap("NothanksBtn");
    EXPECT_EQ(Int("LevelPofilePlayerd"), 2);
    EXPECT_TRUE(engine().Find("UnlockAvatarPanel"));  // even panel count
}

}  // namespace
}  // namespace game::testing
