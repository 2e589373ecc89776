/*
 * Checks how locked items of the invitation scene are previewed, bought with coins or a video, and
 * given up. A tap on a lock raises GameConstants::isLockedClicked and opens a panel; until a
 * purchase or a cross lowers it, the picture may show the locked item while the committed choice
 * keeps its old value. Checker holds the lock being acted on, and the invitation controller
 * commits or restores the choice, so the tests compare sprite, choice and flag side by side.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/LevelLockScript.h"
#include "tests/game/minigames/InvitationFixture.h"

namespace game::testing {
namespace {

using InvitationLocks = InvitationFixture;

// Exactly 100 coins for a price of 100 leaves 0, so the purchase must accept an equal amount and
// not only a larger one.
TEST_F(InvitationLocks, ACardsCoinLockPreviewsThenShrinksNextAndTheExactPriceBuysIt) {
    Open(100);
    Step(1);
    Pick("CardItem_0");
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    Tap("InviteCardLock_3");
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_EQ(game->Card->GetComponent<engine::Image>()->sprite, game->cardshap[3]);  // the preview
    // The picture already shows card 3, but the committed choice stays at card 0 until the
    // purchase.
    EXPECT_EQ(GameConstants::IviCard, 0);
    EXPECT_EQ(Checker::instance->lock_script->gameObject()->name, "InviteCardLock_3");
    EXPECT_TRUE(engine().Find("ItemsUnlockPanleOnCoins"));
    Step(0.5);
    EXPECT_LT(NextScale(), 0.01f);
    Step(1);
    EXPECT_EQ(TextOf("Points"), "100");
    Tap("parchseBtn");
    EXPECT_EQ(Int("TotalCoins"), 0);
    EXPECT_EQ(Int("InviteCardLock_3"), 1);  // the bare name is the key
    EXPECT_EQ(GameConstants::IviCard, 3);
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_EQ(game->CoinBarPos->name, "CardItem_3");
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnCoins"));
    EXPECT_EQ(TextOf("CoinsText"), "0");
    EXPECT_TRUE(engine().Find("InviteCardLock_3"));
    // The lock outlives the purchase for a moment, so it is found right after the tap and gone a
    // tenth of a second later.
    Step(0.1);
    EXPECT_FALSE(engine().Find("InviteCardLock_3"));
    Step(1);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    // Loading the scene again proves that the purchase is read back from Prefs: the lock stays
    // away and the item under it takes presses.
    Load("Invitation card");
    Frames(2);
    EXPECT_FALSE(engine().Find("InviteCardLock_3"));
    EXPECT_TRUE(engine().Find("CardItem_3")->GetComponent<engine::Button>()->enabled());
}

// One coin short of the price. The purchase takes nothing and leaves the preview open, and the
// video then raises 99 to 199 without buying the item by itself.
TEST_F(InvitationLocks, TooFewCoinsShowTheNeedMorePanelAndThePreviewStaysUntilTheCross) {
    Open(99, true);
    Step(1);
    Pick("CardItem_1");
    Tap("InviteCardLock_5");
    Step(1.5);
    Tap("parchseBtn");
    EXPECT_TRUE(engine::Log::Contains("Not Enough Coin"));
    EXPECT_TRUE(engine().Find("NeedMoreCoinspanle"));
    // Fatal when empty, since back() on an empty list is undefined.
    ASSERT_FALSE(device().vibrations.empty());
    EXPECT_EQ(device().vibrations.back().milliseconds, 50);
    EXPECT_EQ(Int("TotalCoins"), 99);
    EXPECT_TRUE(GameConstants::isLockedClicked);
    // Its video grants coins; its close only closes.
    Tap("GetCoinsBtn");
    FinishVideo();
    Step(0.2);
    EXPECT_EQ(Int("TotalCoins"), 199);
    Tap("NeedMoreCoinsCloseBtn");
    EXPECT_FALSE(engine().Find("NeedMoreCoinspanle"));
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_TRUE(engine().Find("ItemsUnlockPanleOnCoins"));
    // The cross commits the chosen card again.
    Tap("CrossBtn");
    EXPECT_FALSE(GameConstants::isLockedClicked);
    // The sprite goes from the previewed card 5 back to card 1, the last one committed.
    EXPECT_EQ(game->Card->GetComponent<engine::Image>()->sprite, game->cardshap[1]);
    EXPECT_EQ(GameConstants::IviCard, 1);
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnCoins"));
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
}

// Colours differ from the other steps: a lock shows nothing before it is bought, so the message
// stays hidden and MsgNo stays -1 even after the cross. Buying commits colour 3 and shows the
// message, yet Next stays small because rubbing has to bring it back.
TEST_F(InvitationLocks, InTheColourStepALockShowsNoPreviewAndItsBuyLeavesNextToTheRubbing) {
    Open(300, true);
    Step(1);
    Pick("CardItem_0");
    PressNext();
    Tap("InviteColorLock_3");
    EXPECT_FALSE(game->Msg->activeSelf());
    Step(1.5);
    Tap("CrossBtn");
    EXPECT_FALSE(game->Msg->activeSelf());
    EXPECT_EQ(GameConstants::MsgNo, -1);
    Tap("InviteColorLock_3");
    Step(1.5);
    Tap("parchseBtn");
    EXPECT_EQ(GameConstants::MsgNo, 3);
    EXPECT_TRUE(game->Msg->activeSelf());
    Step(1);
    EXPECT_LT(NextScale(), 0.01f);
    // A video lock there opens its panel without a preview; the granted video commits.
    Tap("InviteColorVideoLock_4");
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_EQ(GameConstants::MsgNo, 3);
    ASSERT_TRUE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
    Tap("WatchVideoBtn");
    FinishVideo();
    Step(0.1);
    EXPECT_EQ(Int("InviteColorVideoLock_4"), 1);
    EXPECT_EQ(GameConstants::MsgNo, 4);
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
}

// No card was chosen beforehand, so the choice is -1 and the cross has nothing to restore; it
// hides the card layer instead.
TEST_F(InvitationLocks, AVideoLockPreviewsInTheOtherStepsAndItsCrossEndsThePreview) {
    Open(0, true);
    Step(1);
    Tap("InviteCardVideoLock_4");
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_TRUE(game->Card->activeSelf());
    EXPECT_EQ(GameConstants::IviCard, -1);
    Tap("VideoPanelCrossBtn");
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_FALSE(game->Card->activeSelf());
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
}

TEST_F(InvitationLocks, TheBuyWithNoLockClosesThePanelAndTheCrossWithNoControllerIsLogged) {
    Open(0);
    Step(1);
    Tap("InviteCardLock_3");
    // With the lock cleared by hand, the purchase still has to close its panel and log the missing
    // lock rather than use it.
    Checker::instance->lock_script = nullptr;
    Checker::instance->Onclick5();
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnCoins"));
    EXPECT_TRUE(engine::Log::Contains("no lock to act on", engine::LogLevel::Error));
    // Cleared only after the first half, because the lock's tap and preview above need the
    // controller.
    invitationCartScript::Instance = nullptr;
    Checker::instance->InvetationCrossBtns();
    EXPECT_TRUE(engine::Log::Contains("closes without its controller", engine::LogLevel::Error));
}

}  // namespace
}  // namespace game::testing
