/*
 * Plays the gift box at the end of a paint contest through loaded scenes: pressing finish, the
 * timed opening, the coin credit followed by the diamond credit, the level-up, the doubling video
 * and the ways out. Reward amounts are partly random, so tests read them from the script right
 * after opening and compare the stored totals with those values. Delays are checked by advancing
 * simulated time to just before and just after the expected moment. The last tests cover the
 * segment pointer on the paint screen and the same box placed in another scene.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/frontend/GetImage_IdScript.h"
#include "game/frontend/GiftBoxScript.h"
#include "game/frontend/MultiplierNeedle.h"
#include "game/scenes/HubEventLocks.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;

class GiftBox : public FrontFixture {
protected:
    // The level has to be stored before the scene loads because the coin reward depends on it. The
    // frame after loading lets the scene start before the button is pressed, and the one after the
    // tap lets the box set its amounts.
    GiftBoxScript* Open(int level = 1) {
        Prefs::SetInt("XplevelNo", level);
        Load("Starvane Paint");
        Frames(1);
        Tap("FinishBtn");
        Frames(1);
        return engine().FindObjectOfType<GiftBoxScript>();
    }
    // Asks the engine directly, because the fixture's Find records a test failure when the object
    // is absent or inactive.
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    // Until both rewards are stored (or 30 s).
    void RunToCredit(int coins, int diamonds) {
        // Stops as soon as both totals are reached, so passing 0 for one of them waits for the
        // other alone. Running out of frames is not reported here; the caller's next expectation
        // has to catch it.
        for (int i = 0; i < 1800 && (Int("TotalCoins") < coins || Int("TotalDiamond") < diamonds); ++i) Frames(1);
    }
};

// The step is the factor the coins must be divisible by. It stays 1 at level 0, where a step equal
// to the level would make the modulo divide by zero.
struct AmountCase {
    int level, inv, flower;
    int minCoins, maxCoins, step, diamonds;
};

class GiftBoxAmounts : public GiftBox, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(GiftBoxAmounts, CoinsByLevelAndDiamondsByEvents) {
    const AmountCase& c = GetParam();
    Prefs::SetInt("isInvetationCardHasValue", c.inv);
    Prefs::SetInt("isFlowerCardHasValue", c.flower);
    GiftBoxScript* gift = Open(c.level);
    ASSERT_TRUE(gift);
    EXPECT_GE(gift->AddCoinsAsReward, c.minCoins);
    EXPECT_LE(gift->AddCoinsAsReward, c.maxCoins);
    EXPECT_EQ(gift->AddCoinsAsReward % c.step, 0);
    EXPECT_EQ(gift->AddDiamondAdReward, c.diamonds);
    EXPECT_EQ(TextOf("PanleCoinsText"), std::to_string(gift->AddCoinsAsReward));
}

// Coins are a draw from 100 to 149 times the level: level 10 gives 1000 to 1490 in tens, and level
// 0 gives nothing. Diamonds are 100 with at most one of the two cards held and 150 with both.
INSTANTIATE_TEST_SUITE_P(Table, GiftBoxAmounts,
                         ::testing::Values(AmountCase{1, 0, 0, 100, 149, 1, 100}, AmountCase{10, 1, 0, 1000, 1490, 10, 100},
                                           AmountCase{0, 1, 1, 0, 0, 1, 150}, AmountCase{1, 0, 1, 100, 149, 1, 100}));

TEST_F(GiftBox, OpensAtItsTimeCreditsCoinsThenDiamondsAndLevelsUp) {
    Prefs::SetInt("XpAmount", 0);
    GiftBoxScript* gift = Open(1);
    int r = gift->AddCoinsAsReward, d = gift->AddDiamondAdReward;
    Step(1.05);
    EXPECT_FALSE(Shown("OpenBox"));
    Step(0.1);
    EXPECT_TRUE(Shown("OpenBox"));
    Step(1.7);  // both cards up and jumped
    auto coins = Find("CoinsPanle")->localPosition(), diamonds = Find("DiamondPanle")->localPosition();
    EXPECT_NEAR(coins.x, -221, 0.5);
    EXPECT_NEAR(coins.y, -63, 0.5);
    EXPECT_NEAR(diamonds.x, 209, 0.5);
    EXPECT_NEAR(diamonds.y, -57, 0.5);
    // Starting from 0 XP, the grant at level 1 is exactly the 100 a level costs, so level 2 begins
    // with nothing left over.
    EXPECT_EQ(Int("XplevelNo"), 2);
    EXPECT_EQ(Int("XpAmount"), 0);
    EXPECT_EQ(TextOf("LevelUpTextAnimated"), "Congratulation you have completed level: 1");
    // A diamond target of 0 is met from the start, so this returns on the frame the coins are
    // stored. That makes the following 1.45 seconds a measure of the pause before the diamonds.
    RunToCredit(r, 0);
    EXPECT_EQ(Int("TotalCoins"), r);
    EXPECT_EQ(Int("TotalDiamond"), 0);
    Step(1.45);
    EXPECT_EQ(Int("TotalDiamond"), 0);
    RunToCredit(r, d);
    EXPECT_EQ(Int("TotalDiamond"), d);
    EXPECT_EQ(TextOf("DiamondBarDiamondText"), std::to_string(d));
}

TEST_F(GiftBox, LeavingMidCountStillPaysOnce) {
    GiftBoxScript* gift = Open(10);
    int r = gift->AddCoinsAsReward;
    Step(3.5);  // counting coins up
    // Guards the premise: if the coins were already stored, leaving now would prove nothing about
    // unpaid rewards.
    ASSERT_EQ(Int("TotalCoins"), 0);
    Load("MainSelection");
    Frames(2);
    EXPECT_EQ(Int("TotalCoins"), r);
    EXPECT_EQ(Int("TotalDiamond"), 100);
}

TEST_F(GiftBox, GrantedVideoCreditsBothAgainOnce) {
    // The networks and their answer are set up before the box opens, so a rewarded video is ready
    // when the button is tapped.
    AdsUp("grant");
    GiftBoxScript* gift = Open(1);
    int r = gift->AddCoinsAsReward, d = gift->AddDiamondAdReward;
    Step(9);
    ASSERT_TRUE(Shown("DoubleRewardBtn"));
    Tap("DoubleRewardBtn");
    FinishVideo();
    // A repeated reward event must change nothing. With 120 coins the total goes from 120 to 240
    // and stays there instead of reaching 360.
    gift->DoubleRewardFun();  // a second reward event
    EXPECT_EQ(Int("TotalCoins"), 2 * r);
    EXPECT_EQ(Int("TotalDiamond"), 2 * d);
    EXPECT_EQ(TextOf("PanleCoinsText"), std::to_string(2 * r));
    EXPECT_EQ(Find("NothanksBtn")->localScale().x, 0.6f);
    Step(3);
    // Leaving this way records the doubled amount as earned but adds nothing more to the total.
    // The target scene is only noted at first; the loading scene comes in between.
    Tap("NothanksBtn");
    EXPECT_EQ(Int("TotalCoins"), 2 * r);
    EXPECT_EQ(Int("EarnedCoinsMulti"), 2 * r);
    EXPECT_EQ(GameConstants::ScenetoLoad, "MainSelection");
    Frames(1);
    EXPECT_EQ(Scene(), "Loading2");
}

TEST_F(GiftBox, WithheldVideoKeepsTheSingleReward) {
    AdsUp("withhold");
    GiftBoxScript* gift = Open(1);
    int r = gift->AddCoinsAsReward;
    Step(9);
    Tap("DoubleRewardBtn");
    FinishVideo();
    // Leaves time for a late credit to show up, so the single amounts are known to be final.
    Step(5);
    EXPECT_EQ(Int("TotalCoins"), r);
    EXPECT_EQ(Int("TotalDiamond"), 100);
}

// The used flag outlives scene loads and is cleared by a launch, so reloading the scene in the
// same process brings back neither the button nor the box.
TEST_F(GiftBox, FinishOpensOneBoxALaunch) {
    Open(1);
    EXPECT_FALSE(Shown("FinishBtn"));
    Load("Starvane Paint");
    Frames(1);
    EXPECT_FALSE(Shown("FinishBtn"));
    EXPECT_FALSE(Shown("GiftBoxPanel"));
}

TEST_F(GiftBox, TheDotFollowsTheSegmentAndAStrayIdHidesThemAll) {
    Load("Starvane Paint");
    Frames(1);
    auto* selector = engine().FindObjectOfType<GetImage_IdScript>();
    ASSERT_TRUE(selector);
    Step(0.75);  // the pointer is over the middle segment
    EXPECT_EQ(selector->CurrentId, 1);
    EXPECT_TRUE(Shown("Dot1"));
    EXPECT_FALSE(Shown("Dot0"));
    Step(0.75);
    EXPECT_EQ(selector->CurrentId, 2);
    EXPECT_TRUE(Shown("Dot2"));
    EXPECT_FALSE(Shown("Dot1"));
    engine::Log::StartCapture();
    // The id belongs to the segment object and is read as the pointer passes, so changing it here
    // takes effect on the pointer's way back to the first segment.
    Find("Finish0")->GetComponent<Picter_Id>()->Update_Id = 7;
    Step(1.5);
    EXPECT_TRUE(engine::Log::Contains("Segment id 7 has no dot"));
    EXPECT_FALSE(Shown("Dot0") || Shown("Dot1") || Shown("Dot2"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The older free-mode contest ends with the same box; its Continue goes straight back.
TEST_F(GiftBox, ContinueInStarvaneCreditsEarnedCoinsAndLoadsMainSelectionDirectly) {
    // The panel is activated while the scene is being built, so the box starts without any finish
    // button being pressed.
    engine().scenes().Register("Starvane", 15, [](engine::SceneBuilder& s) {
        BuildPlaceholderScene(s);
        BuildGiftBoxPanel(s, s.engine.Find("Canvas"))->SetActive(true);
    });
    Prefs::SetInt("XplevelNo", 1);
    Load("Starvane");
    Frames(1);
    auto* gift = engine().FindObjectOfType<GiftBoxScript>();
    ASSERT_TRUE(gift);
    int r = gift->AddCoinsAsReward;
    Step(2.5);
    // The second call must not pay again: the total ends at r, not twice r. In this scene the
    // amount goes to EarnedCoins, and EarnedCoinsMulti stays untouched.
    gift->Continue();
    gift->Continue();
    EXPECT_EQ(Int("EarnedCoins"), r);
    EXPECT_EQ(Int("EarnedCoinsMulti"), 0);
    EXPECT_EQ(Int("TotalCoins"), r);
    Frames(1);
    EXPECT_EQ(Scene(), "MainSelection");
}

}  // namespace
}  // namespace game::testing
