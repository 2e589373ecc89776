/*
 * Plays the reward panel from the moment it is switched on until it hands over to another panel or
 * scene. Open fills in missing counters, loads the scene and activates the panel; RunToContinue
 * then lets the reveal credit coins, experience and perhaps a key. Tapping no-thanks leads on to
 * the treasure hunt, the item panel, the avatar panel or the loading scene. The preferences carry
 * the state throughout, so most starting values are stored before Open and the results are read
 * from the same keys.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/MultiplierNeedle.h"
#include "game/frontend/RewardFlights.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

// The results hand over by switching the panel on, with GameConstants::winner decided and
// "FirstCheck" as the contest left it.
class RewardPanel : public FrontFixture {
protected:
    void Open(bool winner) {
        // Defaults go in only where the key is missing, so a value stored by a test before Open
        // survives: a level of 3 stays 3. With "LevelStatus" at 10, the winner's run goes from
        // no-thanks straight to the loading scene.
        if (!engine::Prefs::HasKey("XplevelNo")) engine::Prefs::SetInt("XplevelNo", 1);
        if (!engine::Prefs::HasKey("LevelStatus")) engine::Prefs::SetInt("LevelStatus", 10);
        if (!engine::Prefs::HasKey("profileNo")) engine::Prefs::SetInt("profileNo", 1);
        Load("RewardOnly");
        GameConstants::winner = winner;
        // The panel starts switched off, so the search has to include inactive objects. The winner
        // flag is set before activation because the panel starts work as soon as it is enabled.
        panelObj = engine().FindObjectOfType<GiftBoxScript2>(true)->gameObject();
        panelObj->SetActive(true);
        panel = panelObj->GetComponent<GiftBoxScript2>();
    }
    // The reveal runs to the offer of the double reward and its skip button.
    void RunToContinue() { Step(9); }
    engine::GameObject* panelObj = nullptr;
    GiftBoxScript2* panel = nullptr;
};

TEST_F(RewardPanel, WinnerRevealInOrder) {
    engine::Prefs::SetInt("TotalCoins", 50);
    Open(true);
    EXPECT_EQ(Int("EventCheck"), 1);  // on enable, "FirstCheck" 0
    Frames(1);
    EXPECT_EQ(Requests("ShowInterstitial", "LevelComplete_Ad"), 1);
    EXPECT_EQ(Int("LevelPofilePlayerd"), 1);
    // 17 frames have now run, just short of 0.3 s. Two more make 19 and pass it, which pins the
    // event to that moment.
    Frames(16);
    EXPECT_EQ(CountEvent(kMultiComplete), 0);
    Frames(2);  // 0.3 s
    EXPECT_EQ(CountEvent(kMultiComplete), 1);
    Step(1.1);  // the coin bar is in
    ASSERT_EQ(device().vibrations.size(), 1u);
    EXPECT_EQ(device().vibrations[0].milliseconds, 50);
    // The amount is only known to lie in 300 to 399, so the later checks compare with the panel's
    // own field and not with a fixed number.
    EXPECT_GE(panel->AddCoinsAsReward, 300);
    EXPECT_LE(panel->AddCoinsAsReward, 399);
    EXPECT_TRUE(engine().Find("WinningWindow"));
    RunToContinue();
    EXPECT_EQ(Int("TotalCoins"), 50 + panel->AddCoinsAsReward);
    EXPECT_EQ(Int("XplevelNo"), 2);
    EXPECT_EQ(Int("XpAmount"), 30);
    EXPECT_EQ(Int("KeyCounts"), 1);
    EXPECT_TRUE(engine().Find("KeyFill1"));
    // The text names the level just completed, 1, although the stored level has already moved on
    // to 2.
    EXPECT_EQ(panel->LevelUpTextAnimated->text, "Congratulations you have completed level: 1");
    EXPECT_TRUE(engine().Find("DoubleRewardBtn"));
    EXPECT_TRUE(engine().Find("NothanksBtn"));
    // Copied before the tap that leads out of this scene, so the check after it does not need the
    // panel.
    int reward = panel->AddCoinsAsReward;
    Tap("NothanksBtn");
    EXPECT_EQ(Int("EarnedCoinsMulti"), reward);
    Step(0.15);
    EXPECT_EQ(Scene(), "Loading2");
    EXPECT_EQ(GameConstants::ScenetoLoad, "EventSelection");
}

TEST_F(RewardPanel, LoserGetsCoinsAndExperienceButNoKey) {
    // With "FirstCheck" at 1 the panel leaves "EventCheck" at 0, the opposite of the winner's case
    // above.
    engine::Prefs::SetInt("FirstCheck", 1);
    Open(false);
    EXPECT_EQ(Int("EventCheck"), 0);
    RunToContinue();
    EXPECT_TRUE(engine().Find("LoosingWindow"));
    EXPECT_EQ(Int("TotalCoins"), panel->AddCoinsAsReward);
    EXPECT_EQ(Int("KeyCounts"), 0);
    EXPECT_EQ(Int("XplevelNo"), 2);
}

TEST_F(RewardPanel, DoubleRewardAtTheNeedlesSegmentOnceEvenIfTheRewardFiresTwice) {
    AdsUp("grant");
    Open(false);
    RunToContinue();
    ASSERT_GE(panel->MultipleReward, 2);  // the needle stands on a segment
    // Both values are copied before the video, as the panel's own fields may change with the
    // doubling. The reveal has already credited the reward once, so the video adds only the rest:
    // 300 coins at a multiplier of 3 end as 900 in all, not 1200.
    int reward = panel->AddCoinsAsReward, m = panel->MultipleReward;
    Tap("DoubleRewardBtn");
    FinishVideo();
    EXPECT_EQ(Requests("ShowRewarded", "DoubleReward_Ad"), 1);
    EXPECT_TRUE(panel->isDoubleReward);
    EXPECT_EQ(Int("TotalCoins"), reward * m);
    panel->GivenDoubleReward();  // a second reward event
    EXPECT_EQ(Int("TotalCoins"), reward * m);
    EXPECT_FALSE(Find("DoubleRewardBtn")->GetComponent<engine::Button>()->interactable);
    Tap("NothanksBtn");
    EXPECT_EQ(Int("EarnedCoinsMulti"), reward * m);
}

TEST_F(RewardPanel, AVideoBeforeTheNeedleTouchedKeepsTheReward) {
    Open(false);
    Step(5);  // credited, the bar not yet shown
    ASSERT_EQ(panel->MultipleReward, 0);
    int coins = Int("TotalCoins");
    // The multiplier is still 0 here, and multiplying by it would wipe out the reward. Both the
    // stored coins and the panel's amount have to stay as they were.
    panel->GivenDoubleReward();
    EXPECT_EQ(Int("TotalCoins"), coins);
    EXPECT_EQ(panel->AddCoinsAsReward, coins);
}

TEST_F(RewardPanel, ThirdKeyOpensTheTreasureHuntWhateverTheOffers) {
    // Two keys plus the one for this win make three. That opens the chests and sets the counter
    // back to 0, while the third key picture still lights up.
    engine::Prefs::SetInt("KeyCounts", 2);
    engine::Prefs::SetInt("LevelStatus", 0);
    Open(true);
    EXPECT_TRUE(engine().Find("KeyFill2"));
    EXPECT_FALSE(engine().Find("KeyFill3"));
    RunToContinue();
    EXPECT_TRUE(GiftBoxScript2::openChestBoxs);
    EXPECT_EQ(Int("KeyCounts"), 0);
    EXPECT_TRUE(engine().Find("KeyFill3"));
    Tap("NothanksBtn");
    EXPECT_TRUE(engine().Find("Treasure_Hunt"));
    EXPECT_FALSE(engine().Find("UnlockItemPanel"));
}

TEST_F(RewardPanel, ItemOfferWhileTheGateIsOpenThenTheAvatarDecision) {
    engine::Prefs::SetFloat("fillAmount", 0.95f);
    Open(false);
    Frames(1);  // the item controller beside the panel has started (and shut the gate)
    // Stored after that frame because the controller's start would overwrite an earlier value, and
    // the item panel would then not be offered.
    engine::Prefs::SetInt("LevelStatus", 3);
    RunToContinue();
    Tap("NothanksBtn");
    // The nearly full 0.95 is not added to: the bar starts again from 0 and then fills to about
    // 0.33.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("fillAmount"), 0.0f);
    ASSERT_TRUE(engine().Find("UnlockItemPanel"));
    Step(4.5);  // a third more, no unlock: no-thanks comes up 3 s after the fill
    EXPECT_NEAR(engine::Prefs::GetFloat("fillAmount"), 0.33f, 1e-5);
    Tap("NoThanksNewItemPanel");
    Step(0.15);
    EXPECT_EQ(Scene(), "Loading2");  // panel count 1 is odd: no avatar
}

TEST_F(RewardPanel, EvenPanelCountOffersTheAvatarAndTheClaimRunsOnce) {
    // This panel raises the count from 1 to 2, and an even count brings the avatar offer. With
    // three avatars open, the one on offer is number 4.
    engine::Prefs::SetInt("LevelPofilePlayerd", 1);
    engine::Prefs::SetInt("profileNo", 3);
    AdsUp("grant");
    Open(false);
    RunToContinue();
    Tap("NothanksBtn");
    ASSERT_TRUE(engine().Find("UnlockAvatarPanel"));
    EXPECT_EQ(Find("AvatarIConOnUnlockPanel")->GetComponent<engine::Image>()->sprite.name, "profile/pic_4");
    Tap("NewAvatarWatchVideoBtn");
    FinishVideo();
    // A second claim must leave the number of open avatars at 4 and not push it to 5.
    panel->ClaimAvatarFunction();  // the reward event again
    EXPECT_EQ(Int("profileNo"), 4);
    EXPECT_EQ(Int("PicNo"), 4);
    EXPECT_EQ(Int("PicTrue"), 1);
    Tap("NewAvaTarNextBtn");
    Step(0.15);
    EXPECT_EQ(Scene(), "Loading2");
}

TEST_F(RewardPanel, TwoWinsKeepTwoFilledKeysOnTheNextPanel) {
    // A loss adds no key, so the two already held are the two shown.
    engine::Prefs::SetInt("KeyCounts", 2);
    Open(false);
    EXPECT_TRUE(engine().Find("KeyFill1"));
    EXPECT_TRUE(engine().Find("KeyFill2"));
    EXPECT_FALSE(engine().Find("KeyFill3"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(RewardPanel, CountersAtTheTopStayThereAndDamagedOnesStartFromZero) {
    constexpr int kMax = 2147483647;
    // Only 47 below the largest int, while a reward is at least 300, so a plain addition would
    // overflow. The total has to stop at the maximum, and so does "EarnedCoinsMulti", which has
    // room for only 10 more.
    engine::Prefs::SetInt("TotalCoins", 2147483600);
    engine::Prefs::SetInt("EarnedCoinsMulti", kMax - 10);
    engine::Prefs::SetInt("LevelPofilePlayerd", kMax);
    engine::Prefs::SetInt("XplevelNo", kMax);
    engine::Prefs::SetInt("XpAmount", 99);
    Open(true);
    RunToContinue();
    EXPECT_EQ(Int("TotalCoins"), kMax);
    EXPECT_EQ(Int("LevelPofilePlayerd"), kMax);
    EXPECT_EQ(Int("XplevelNo"), kMax);
    // The exact experience left at the top level is not fixed here, only that it has not wrapped
    // below zero.
    EXPECT_GE(Int("XpAmount"), 0);
    Tap("NothanksBtn");
    EXPECT_EQ(Int("EarnedCoinsMulti"), kMax);
}

TEST_F(RewardPanel, ADamagedNegativeOrImpossibleCounterIsLoggedAndTakenAsZero) {
    // Capture starts before Open so that errors logged while the panel reads its counters are
    // caught too.
    engine::Log::StartCapture();
    engine::Prefs::SetInt("TotalCoins", -2147483394);
    engine::Prefs::SetInt("XpAmount", 5000);
    engine::Prefs::SetInt("XplevelNo", 3);
    Open(false);
    RunToContinue();
    // The negative total is replaced by 0 before the reward is added, so the result is the reward
    // alone.
    EXPECT_EQ(Int("TotalCoins"), panel->AddCoinsAsReward);
    EXPECT_EQ(Int("XpAmount"), 75);  // level 3 grants 75 from 0
    EXPECT_TRUE(engine::Log::Contains("'TotalCoins' is -2147483394", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("'XpAmount' is 5000", engine::LogLevel::Error));
}

}  // namespace
}  // namespace game::testing
