#include <gtest/gtest.h>

#include <string>

#include "game/scenes/ContestCategories.h"
#include "game/scenes/ContestScene.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

// Splash -> hub -> multiplayer -> "Loading2" -> contest -> a whole match played through the
// event system -> results -> reward panel -> "Loading2" -> hub, as a player does it.
class MainRoad : public FrontFixture {
protected:
    void SplashToHub() {
        Load(kSplashSceneName);
        Step(3.4);  // the policy was accepted earlier: 1.2 s, then the bar's 125 frames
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
        Step(3);
    }
    // Taps a category's button where the event shows it, then one of its items.
    void Wear(std::string_view category, int item) {
        const std::string name(category);
        if (engine().Find(name + "Btn")) Tap(name + "Btn");
        Tap(name + "_" + std::to_string(item));
    }
    // The event's main dress and the six categories that decide the winner; then submit
    // before the time is up.
    void DressAndSubmit() {
        Wear(ContestCategoryOf(GameConstants::SceneSeq).name, 2);
        if (GameConstants::SceneSeq == Slot(myDress::Suit)) Wear("Skirt", 1);
        Wear("Shoes", 1);
        Tap("MakeUpBtn");
        Step(1.5);
        for (const char* category : {"Earing", "Nacklace", "Eye", "Lips", "Hair"}) Wear(category, 1);
        Tap("submitBtn");
        Step(0.5);
        Tap("SubmitEarlyYesBtn");
        // The opponent's wait, then the score parade and the result.
        Step(40);
    }
    void ResultsToReward() {
        Tap("ContinueBtn");
        Step(13);
    }
    void ContinueToHub() {
        Tap("NothanksBtn");
        Step(0.2);
        ASSERT_EQ(Scene(), "Loading2");
        Step(3.5 + 3 + 10.2);
        ASSERT_EQ(Scene(), "EventSelection");
        Frames(1);
    }
};

TEST_F(MainRoad, FreshFolderThenASecondLaunch) {
    engine::Prefs::SetInt("PrivacyPolicy", 1);  // the game's own privacy panel, accepted
    PolicyAcceptedBefore();
    SplashToHub();
    EXPECT_EQ(TextOf("PlayerName"), "Player_1");
    EXPECT_EQ(TextOf("LevelNoText"), "1");
    EXPECT_EQ(TextOf("CoinsAre"), "00");
    EXPECT_EQ(Int("Show_AppOpen", -1), 0);
    HubToContest();
    EXPECT_EQ(CountEvent(kMultiStart), 1);
    EXPECT_EQ(GameConstants::ModeName, "HeavenlyWedding_Event");
    DressAndSubmit();
    EXPECT_TRUE(GameConstants::winner);
    EXPECT_EQ(Requests("ShowInterstitial", "JudgeScene_Ad"), 1);
    ResultsToReward();
    EXPECT_EQ(Int("TotalWins"), 1);  // counted as the results hand over
    EXPECT_EQ(Requests("ShowInterstitial", "LevelComplete_Ad"), 1);
    EXPECT_EQ(CountEvent(kMultiComplete), 1);
    ASSERT_FALSE(device().vibrations.empty());
    EXPECT_EQ(device().vibrations.back().milliseconds, 50);
    EXPECT_EQ(Int("EventCheck"), 1);
    const int coins = Int("TotalCoins");
    EXPECT_GE(coins, 300);
    EXPECT_LE(coins, 399);
    EXPECT_EQ(Int("XplevelNo"), 2);
    EXPECT_EQ(Int("XpAmount"), 30);
    EXPECT_EQ(Int("KeyCounts"), 1);  // the winner's chest key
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
    EXPECT_EQ(GameConstants::ModeName, "DestinationElegance_Event");
    DressAndSubmit();
    EXPECT_TRUE(GameConstants::winner);
    ResultsToReward();
    EXPECT_EQ(Int("TotalWins"), 2);
    EXPECT_GT(Int("TotalCoins"), coins + 299);
    EXPECT_EQ(Int("KeyCounts"), 2);
    Tap("NothanksBtn");
    EXPECT_EQ(Int("LevelPofilePlayerd"), 2);
    EXPECT_TRUE(engine().Find("UnlockAvatarPanel"));  // even panel count
}

}  // namespace
}  // namespace game::testing
