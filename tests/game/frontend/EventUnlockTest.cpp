/*
 * Drives the event hub and the level selection with chosen coin totals and unlock keys, covering
 * locked cards, purchases, refusals and the offer for the next event. Stored values are mostly set
 * before the scene loads, because its start decides from them which locks show and whether an
 * offer opens. Two sets of keys are involved: a card's own key says it was bought, while its
 * HasValue flag says it was bought or already offered. Purchases are checked in storage at once,
 * and animations by stepping time and reading scales midway and at the end.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/frontend/CongratulationScript.h"
#include "game/frontend/LevelLock.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/IdleGrid.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;

class EventUnlock : public FrontFixture {
protected:
    // Coins are stored before loading, so the hub starts with them. The extra frame lets that
    // start finish.
    void Hub(int coins) {
        Prefs::SetInt("TotalCoins", coins);
        Load("EventSelection");
        Frames(1);
    }
    // The offer opens by itself when the next card is affordable; a player closes it.
    void CloseOffer() {
        Step(0.6);
        Tap("CloseBtn");
    }
    // Gives -1 when nothing is found, so a missing object can't pass for one shrunk to 0.
    float ScaleOf(std::string_view name) {
        auto* go = engine().Find(name);
        return go ? go->localScale().x : -1.0f;
    }
    // True only if the object exists, has a button and that button is enabled, so a false result
    // alone doesn't say which of these failed.
    bool ButtonEnabled(std::string_view name) {
        auto* go = Find(name);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->enabled();
    }
    // Runs the button's click list directly instead of tapping the screen, and does nothing if the
    // object is not found.
    void Click(std::string_view name) {
        if (auto* go = Find(name)) go->GetComponent<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(EventUnlock, FreshInstallCardsAreLocked) {
    Hub(0);
    for (const char* card : {"InvitationCard", "FlowrCard", "CakeDecocard"}) {
        EXPECT_TRUE(Prefs::HasKey(card));
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(Int(card, -1), 0);
        std::string play = std::string(card) + "Play";
        EXPECT_EQ(ScaleOf(play), 0.0f);
        EXPECT_FALSE(ButtonEnabled(play));
    }
    EXPECT_EQ(TextOf("CoinsText"), "Unlock with 500 Gems");
    // Several cards have a text of this name, so the search starts from the card itself.
    EXPECT_EQ(Find("FlowrCard")->Find("CoinsText")->GetComponent<engine::Text>()->text, "Unlock with 1000 Gems");
    EXPECT_EQ(Find("CakeDecocard")->Find("TotalConis")->GetComponent<engine::Text>()->text, "0");
}

TEST_F(EventUnlock, BoughtCardHasNoLockAtEachStart) {
    Prefs::SetInt("FlowrCard", 1);
    // The second visit proves that the stored key alone keeps the lock away after the scene is
    // loaded again.
    for (int visit = 0; visit < 2; ++visit) {
        Hub(0);
        Frames(1);
        EXPECT_FALSE(engine().Find("FlowrCard"));
        EXPECT_EQ(ScaleOf("FlowrCardPlay"), 1.0f);
        EXPECT_TRUE(ButtonEnabled("FlowrCardPlay"));
        EXPECT_TRUE(engine().Find("InvitationCard"));
    }
    Tap("FlowrCardPlay");
    EXPECT_EQ(Scene(), "BouquetDecoration");
}

TEST_F(EventUnlock, TooFewCoinsShowTheHintAndStoreNothing) {
    // One coin short of the price of 500.
    Hub(499);
    Tap("InvitationCard");
    EXPECT_EQ(Int("TotalCoins"), 499);
    EXPECT_EQ(Int("InvitationCard"), 0);
    EXPECT_EQ(Int("isInvetationCardHasValue"), 0);
    ASSERT_EQ(device().vibrations.size(), 1u);
    EXPECT_EQ(device().vibrations[0].milliseconds, 50);
    ASSERT_TRUE(engine().Find("hint_Panle"));
    // The comma runs the step first and then reads the scale, so the value is from 0.25 s into the
    // opening. The next step brings it to 0.55 s, when the panel is at full size.
    float mid = (Step(0.25), ScaleOf("hint_Panle"));
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    Step(0.3);
    EXPECT_EQ(ScaleOf("hint_Panle"), 1.0f);
    Tap("HintCloseBtn");
    EXPECT_FALSE(engine().Find("hint_Panle"));
}

TEST_F(EventUnlock, ExactPriceLeavesZeroShownPlainThenPadded) {
    Hub(500);
    CloseOffer();
    Tap("InvitationCard");
    EXPECT_EQ(Int("TotalCoins"), 0);
    EXPECT_EQ(Int("InvitationCard"), 1);
    // The text set by the purchase shows a bare 0, while the one set when the hub starts has two
    // digits, as the reload below shows.
    EXPECT_EQ(TextOf("CoinsAre"), "0");
    EXPECT_EQ(TextOf("TotalConis"), "0");
    EXPECT_FALSE(StillMovingGrid::Is_Play);
    EXPECT_TRUE(engine().Find("EventUnlockParticles"));
    Load("EventSelection");
    Frames(1);
    EXPECT_EQ(TextOf("CoinsAre"), "00");
}

TEST_F(EventUnlock, ASecondTapDuringTheAnimationChargesNothing) {
    Hub(1000);
    CloseOffer();
    // 1000 coins would pay for this card twice, so a second charge would show as 0 instead of 500.
    Tap("InvitationCard");
    Step(0.3);
    Tap("InvitationCard");  // still shrinking under the finger
    EXPECT_EQ(Int("TotalCoins"), 500);
    Step(1.0);
    EXPECT_EQ(Int("TotalCoins"), 500);
    EXPECT_FALSE(engine().Find("InvitationCard"));
}

TEST_F(EventUnlock, LockShrinksThenPlayGrowsWithOvershoot) {
    Hub(500);
    CloseOffer();
    Tap("InvitationCard");
    Step(0.25);
    EXPECT_GT(ScaleOf("InvitationCard"), 0.0f);
    EXPECT_LT(ScaleOf("InvitationCard"), 1.0f);
    // The play button waits at 0 until the lock has finished shrinking.
    EXPECT_EQ(ScaleOf("InvitationCardPlay"), 0.0f);
    Step(0.3);
    EXPECT_EQ(ScaleOf("InvitationCard"), 0.0f);
    float peak = 0;
    // The overshoot lies between the start and end scales, so the size is sampled on each frame
    // and the largest kept.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, ScaleOf("InvitationCardPlay"));
    }
    EXPECT_GT(peak, 1.0f);  // OutBack overshoots
    Step(0.1);
    EXPECT_EQ(ScaleOf("InvitationCardPlay"), 1.0f);
    EXPECT_FALSE(engine().Find("InvitationCard"));
    EXPECT_TRUE(ButtonEnabled("InvitationCardPlay"));
    Tap("InvitationCardPlay");
    EXPECT_EQ(Scene(), "Invitation card");
}

TEST_F(EventUnlock, DamagedKeyIsLoggedAndReadAsLocked) {
    Prefs::SetInt("CakeDecocard", 2);
    // Capture starts before the hub loads, because the damaged key is reported during that load.
    engine::Log::StartCapture();
    Hub(0);
    EXPECT_TRUE(engine::Log::Contains("Unlock key 'CakeDecocard' holds 2"));
    EXPECT_TRUE(engine().Find("CakeDecocard"));
    EXPECT_EQ(ScaleOf("CakeDecocardPlay"), 0.0f);
}

// One row for each lock: the object to click, the event number it selects, the flag it sets and
// the coins it takes.
struct CardCase {
    const char* lock;
    int eventNo;
    const char* flag;
    int price;
};

class CardFlag : public EventUnlock, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardFlag, EachCardSetsItsOwnFlag) {
    Hub(0);
    // Coins are raised only after the hub has started with none. Otherwise an offer would open by
    // itself and set a flag before the click.
    Prefs::SetInt("TotalCoins", 2000);
    Click(GetParam().lock);  // the lock's own click list: its event number, then the purchase
    EXPECT_EQ(MainSelectionScript::EventCount, GetParam().eventNo);
    EXPECT_EQ(Int("TotalCoins"), 2000 - GetParam().price);
    // Checks all three flags, so a lock that sets a neighbour's flag fails as well.
    for (const char* flag : {"isInvetationCardHasValue", "isFlowerCardHasValue", "isCakeCardHasValue"})
        EXPECT_EQ(Int(flag), std::string(flag) == GetParam().flag ? 1 : 0) << flag;
    EXPECT_FALSE(StillMovingGrid::Is_Play);
    EXPECT_TRUE(engine().Find("EventUnlockParticles"));
    Step(9.0);
    EXPECT_TRUE(engine().Find("EventUnlockParticles"));  // its switch-off went with the lock
}

INSTANTIATE_TEST_SUITE_P(Table, CardFlag,
                         ::testing::Values(CardCase{"InvitationCard", 0, "isInvetationCardHasValue", 500},
                                           CardCase{"FlowrCard", 1, "isFlowerCardHasValue", 1000},
                                           CardCase{"CakeDecocard", 2, "isCakeCardHasValue", 1500}));

// The first three fields are the stored flags that decide which event is offered; the rest is what
// that offer must show, open, unlock and charge.
struct OfferCase {
    int inv, flower, cake;
    const char* text;
    const char* scene;
    const char* lock;
    int price;
};

class Offer : public EventUnlock, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offer, NamesTheNextEventAndOpensItOnceBought) {
    const OfferCase& c = GetParam();
    Prefs::SetInt("isInvetationCardHasValue", c.inv);
    Prefs::SetInt("isFlowerCardHasValue", c.flower);
    Prefs::SetInt("isCakeCardHasValue", c.cake);
    engine::Log::StartCapture();
    // 1600 covers the dearest card at 1500, so coins never decide which row is offered.
    Hub(1600);
    ASSERT_TRUE(engine().Find("EventUnlockedPanle"));
    Step(0.15);
    // The offer prepares its purchase after a short delay: nothing is logged at 0.15 s, and the
    // line is there by 0.25 s.
    EXPECT_FALSE(engine::Log::Contains("purches function"));
    Step(0.1);
    EXPECT_TRUE(engine::Log::Contains("purches function"));
    EXPECT_EQ(TextOf("UnlockAmount"), c.text);
    EXPECT_EQ(LevelLock::callBackObject.Get(), engine().Find(c.lock));
    // Opening the offer raises exactly one flag, before anything is bought.
    EXPECT_EQ(Int("isInvetationCardHasValue") + Int("isFlowerCardHasValue") + Int("isCakeCardHasValue"),
              c.inv + c.flower + c.cake + 1);
    Tap("PurchaesBtn");
    EXPECT_EQ(Int("TotalCoins"), 1600 - c.price);
    EXPECT_EQ(Int(c.lock), 1);
    // The new scene is in place one frame after the purchase.
    Frames(1);
    EXPECT_EQ(Scene(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Offer,
    ::testing::Values(OfferCase{0, 0, 0, "Purchase On 400 Diamonds", "Invitation card", "InvitationCard", 500},
                      OfferCase{1, 0, 0, "Purchase On 800 Diamonds", "BouquetDecoration", "FlowrCard", 1000},
                      OfferCase{1, 1, 0, "Purchase On 1200 Diamonds", "Cakedecoration", "CakeDecocard", 1500}));

TEST_F(EventUnlock, OfferWithTooFewCoinsForTheLockKeepsThePlayerOnTheHub) {
    Prefs::SetInt("isInvetationCardHasValue", 1);
    Hub(1000);
    // The offer opened with exactly the 1000 needed; lowering the total now makes the lock refuse
    // when its purchase runs.
    Prefs::SetInt("TotalCoins", 900);  // spent elsewhere while the offer stands
    Step(0.3);
    Tap("PurchaesBtn");
    Frames(2);
    EXPECT_EQ(Scene(), "EventSelection");
    EXPECT_EQ(Int("TotalCoins"), 900);
    EXPECT_EQ(Int("FlowrCard"), 0);
    EXPECT_TRUE(engine().Find("hint_Panle"));
}

TEST_F(EventUnlock, OfferOfACardBoughtBeforeOpensFree) {
    // The card is owned but its flag is unset, so the event is still offered, and accepting it
    // must cost nothing.
    Prefs::SetInt("InvitationCard", 1);
    Hub(700);
    Step(0.3);
    Tap("PurchaesBtn");
    Frames(1);
    EXPECT_EQ(Scene(), "Invitation card");
    EXPECT_EQ(Int("TotalCoins"), 700);
}

TEST_F(EventUnlock, ClosedOfferMovesTheNextStartOnAndTheCardStaysLocked) {
    Hub(1200);
    CloseOffer();
    EXPECT_FALSE(engine().Find("EventUnlockedPanle"));
    // The flag moves on although nothing was bought, so the next start offers the second event
    // while the first card keeps its lock. 1200 coins are enough for that second offer at 1000.
    EXPECT_EQ(Int("isInvetationCardHasValue"), 1);
    EXPECT_EQ(Int("InvitationCard"), 0);
    Load("EventSelection");
    Frames(1);
    Step(0.3);
    EXPECT_EQ(TextOf("UnlockAmount"), "Purchase On 800 Diamonds");
    EXPECT_TRUE(engine().Find("InvitationCard"));
}

TEST_F(EventUnlock, OfferWithNoRowClosesInTheStepItOpens) {
    // Coins are plentiful here, so only the flag value can be what stops the offer.
    Prefs::SetInt("isInvetationCardHasValue", 2);  // damaged: no row applies
    Hub(5000);
    EXPECT_FALSE(engine().Find("EventUnlockedPanle"));
    Step(0.5);
    // Half a second is past the offer's usual delay, so this shows that the delayed part did not
    // run after the panel closed.
    EXPECT_FALSE(LevelLock::callBackObject);
    EXPECT_EQ(Int("isFlowerCardHasValue"), 0);
}

// Covers the lock on the level selection screen, which shows a bare price and has its own panel
// for too few coins.
class PlainLock : public EventUnlock {
protected:
    void Selection(int coins) {
        Prefs::SetInt("TotalCoins", coins);
        Load("MainSelection");
        Step(1.6);  // the intro gives way to the selection panel
    }
};

TEST_F(PlainLock, ShutUntilBoughtAndPricedBare) {
    Selection(0);
    EXPECT_EQ(TextOf("StarvaneLevelPrice"), "300");
    EXPECT_FALSE(ButtonEnabled("StarvaneLevelBtn"));
    EXPECT_EQ(Int("StarvaneLevel", -1), 0);
}

TEST_F(PlainLock, TooFewCoinsOpenTheShortPanelOverASecond) {
    Selection(299);
    Tap("StarvaneLevel");
    EXPECT_EQ(Int("TotalCoins"), 299);
    EXPECT_EQ(Int("StarvaneLevel"), 0);
    ASSERT_EQ(device().vibrations.size(), 1u);
    EXPECT_EQ(device().vibrations[0].milliseconds, 50);
    // This panel takes about a second to open: it is partly grown at 0.5 s and full at 1.05 s.
    Step(0.5);
    float mid = ScaleOf("NeedMoreCoinsPanle");
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    Step(0.55);
    EXPECT_EQ(ScaleOf("NeedMoreCoinsPanle"), 1.0f);
}

TEST_F(PlainLock, EnoughCoinsChargeOnceAndOpenTheLevel) {
    Selection(700);
    // Both clicks run before any frame passes, while the lock is still there. 700 coins would
    // cover two charges of 300, so the 400 left proves that only one was made.
    Click("StarvaneLevel");
    Click("StarvaneLevel");  // a second tap before the lock goes
    EXPECT_EQ(Int("TotalCoins"), 400);
    EXPECT_EQ(Int("StarvaneLevel"), 1);
    EXPECT_TRUE(ButtonEnabled("StarvaneLevelBtn"));
    Frames(1);
    EXPECT_FALSE(engine().Find("StarvaneLevel"));
    Tap("StarvaneLevelBtn");
    EXPECT_EQ(Scene(), "Starvane");
    // Loading again checks that the opened level comes from the stored key and not from state left
    // in the scene.
    Load("MainSelection");
    Step(1.6);
    EXPECT_TRUE(ButtonEnabled("StarvaneLevelBtn"));
    EXPECT_FALSE(engine().Find("StarvaneLevel"));
}

TEST_F(EventUnlock, PlayButtonWithoutAButtonOnlyScales) {
    Hub(0);
    auto* lock = Find("InvitationCard")->GetComponent<LevelLock>();
    engine::GameObject* bare = Find("Background");
    // Points the lock at an object meant to have no button, so both calls must set the scale
    // without relying on one.
    lock->playBtn = bare;
    Prefs::SetInt("InvitationCard", 1);
    lock->SetPalyBtn();
    lock->SetBtnTrue();
    EXPECT_EQ(bare->localScale().x, 1.0f);
    // The same object is then taken back to locked, so the 0 below has to replace the 1 set
    // before.
    Prefs::SetInt("InvitationCard", 0);
    lock->SetPalyBtn();
    lock->SetBtnFalse();
    EXPECT_EQ(bare->localScale().x, 0.0f);
}

}  // namespace
}  // namespace game::testing
