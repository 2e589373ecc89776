/*
 * Checks items that are locked behind a coin price, from opening the lock to buying the item.
 * Tapping a lock previews the item and opens a panel, and the buy button then charges the coins,
 * saves a key for that lock, commits and scores the item, and removes the lock a moment later.
 * Several tests work inside that short delay, where a lock already paid for can still be tapped.
 * The balance and the keys live in the preferences, and both lock and key names end in the current
 * mode name.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/Checker.h"
#include "game/core/LevelLockScript.h"

namespace game::testing {
namespace {

using D = myDress;

// Long dress 5 and 9 sit behind coin locks; 5 is "Primium" (300 coins), 9 "Common" (100).
class CoinLock : public ::testing::Test {
protected:
    explicit CoinLock(int coins = 1000, std::string mode = {})
        : f(7, [coins, mode] {
              engine::Prefs::SetInt("TotalCoins", coins);
              GameConstants::ModeName = mode;
          }) {}

    static std::string LockName(int item) { return ContestFixture::LockName(D::LongDress, item); }
    LevelLockScript* Lock(int item) {
        // Null once the lock has been removed, so callers must know it is still there before they
        // use the result.
        engine::GameObject* go = f.engine.Find(LockName(item) + GameConstants::ModeName);
        return go ? go->GetComponent<LevelLockScript>() : nullptr;
    }
    void Open(int item) {
        f.OpenCategory(D::LongDress);
        // The category gets a moment to open before its lock is tapped.
        f.Step(0.1);
        f.Tap(LockName(item) + GameConstants::ModeName);
        f.Step(1);  // the panel's entrance
    }
    void Buy() { f.Tap("BuyBtn"); }
    int Coins() { return engine::Prefs::GetInt("TotalCoins"); }
    // The fallback of -1 tells a key that was never written from one saved as 0, which is what a
    // lock not yet bought holds.
    int Key(int item) { return engine::Prefs::GetInt(LockName(item) + GameConstants::ModeName, -1); }

    MatchFixture f;
};

TEST_F(CoinLock, OpeningPreviewsTheItemOnThePanelWithItsPrice) {
    Open(5);
    EXPECT_TRUE(f.Shown(f.screen().ItemsUnlockPanleOnCoins));
    EXPECT_EQ(f.Text(f.screen().BuyValueToShow), "300");
    EXPECT_EQ(Checker::instance->lock_script.Get(), Lock(5));
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_EQ(f.LayerPicture(D::LongDress), "bride/longdress_05");
    // The picture is already on the layer, but a preview is neither committed nor open to
    // submitting.
    EXPECT_FALSE(f.Committed(D::LongDress));
    EXPECT_FALSE(f.Shown(f.screen().submitBtn));
    EXPECT_EQ(f.Text(Lock(5)->CoinsText), "300");
    EXPECT_FALSE(f.ItemButton(D::LongDress, 5).enabled());  // closed until bought
}

class CoinLockPrice : public CoinLock {
protected:
    CoinLockPrice() : CoinLock(300) {}
};

TEST_F(CoinLockPrice, TheExactPriceBuysCommitsAndScoresTheItem) {
    Open(5);
    Buy();
    // A balance equal to the price is enough, and leaves exactly 0.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(f.Text(f.screen().CoinsAre), "00");
    EXPECT_EQ(Key(5), 1);
    EXPECT_TRUE(f.Committed(D::LongDress));
    EXPECT_EQ(f.Score(), f.Points(D::LongDress, 5));
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_FALSE(f.Shown(f.screen().ItemsUnlockPanleOnCoins));
    EXPECT_TRUE(f.Shown(f.screen().submitBtn));
    EXPECT_EQ(f.screen().CoinBarPos.Get(), f.engine.Find(f.ItemName(D::LongDress, 5)));
    // The lock outlives the purchase by 0.1 s, and the item's own button is usable once it has
    // gone.
    f.Step(0.15);
    EXPECT_FALSE(f.engine.Find(LockName(5)));
    EXPECT_TRUE(f.ItemButton(D::LongDress, 5).enabled());
}

class CoinLockShort : public CoinLock {
protected:
    CoinLockShort() : CoinLock(299) {}
};

TEST_F(CoinLockShort, TooFewCoinsVibrateAndChargeNothing) {
    Open(5);
    // Drops earlier messages, so that the one found below comes from this attempt.
    engine::Log::TakeCaptured();
    Buy();
    EXPECT_TRUE(engine::Log::Contains("Not Enough Coin"));
    ASSERT_EQ(f.device.vibrations.size(), 1u);
    EXPECT_EQ(f.device.vibrations[0].milliseconds, 50);
    EXPECT_EQ(Coins(), 299);
    EXPECT_EQ(Key(5), 0);
    EXPECT_TRUE(f.Shown(f.screen().NeedMoreCoinsPanel));
    EXPECT_TRUE(f.Shown(f.screen().ItemsUnlockPanleOnCoins));
    EXPECT_TRUE(GameConstants::isLockedClicked);  // the preview stays until the panel closes
    EXPECT_FALSE(f.Committed(D::LongDress));
}

TEST_F(CoinLock, TwoBoughtInARowInOneCategoryAreEachCommittedAndScored) {
    Open(5);
    Buy();
    // Lets the first lock go before the next one is opened.
    f.Step(0.2);
    Open(9);
    Buy();
    EXPECT_EQ(Coins(), 1000 - 300 - 100);
    EXPECT_EQ(f.LayerPicture(D::LongDress), "bride/longdress_09");
    // Both items belong to one category, so the second replaces the first and the score is its
    // points alone, not the sum. Both stay bought.
    EXPECT_EQ(f.Score(), f.Points(D::LongDress, 9));
    EXPECT_EQ(Key(5), 1);
    EXPECT_EQ(Key(9), 1);
}

TEST_F(CoinLock, OpeningAgainBeforeTheLockGoesChargesOnce) {
    Open(9);
    Buy();
    f.Tap(LockName(9));  // still there for 0.1 s
    ASSERT_TRUE(f.Shown(f.screen().ItemsUnlockPanleOnCoins));
    // The buy button is still growing in, and the lock goes before it has grown: its click
    // is run as the button runs it, while the lock is still there.
    engine::GameObject* buy = f.Find("BuyBtn");
    ASSERT_TRUE(buy);
    buy->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(f.Shown(f.screen().ItemsUnlockPanleOnCoins)) << "the buy ran";
    // The price of 100 was taken once, 1000 to 900; a second charge would have left 800.
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(Key(9), 1);
    EXPECT_TRUE(f.Committed(D::LongDress));
}

TEST_F(CoinLock, ABuyOnAPanelWhoseLockWentClosesItAndChargesNothing) {
    Open(9);
    Buy();
    f.Tap(LockName(9));  // reopened in the 0.1 s before the lock goes
    f.Step(1);           // the lock goes while its panel is up
    ASSERT_FALSE(f.engine.Find(LockName(9)));
    ASSERT_TRUE(f.Shown(f.screen().ItemsUnlockPanleOnCoins));
    // The panel's lock no longer exists, so buying only closes the panel, and the item bought
    // earlier stays committed.
    Buy();
    EXPECT_FALSE(f.Shown(f.screen().ItemsUnlockPanleOnCoins));
    EXPECT_TRUE(f.Shown(f.screen().submitBtn));
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_EQ(Coins(), 900);
    EXPECT_TRUE(f.Committed(D::LongDress));
}

TEST_F(CoinLock, WithNothingSelectedTheLockItselfStandsForTheItem) {
    f.OpenCategory(D::LongDress);
    f.Step(0.1);
    f.engine.events().SetSelectedGameObject(nullptr);
    // Called directly, since a tap would select the lock and so defeat the setup.
    Lock(9)->OnClick_Lock();  // no preview without a selection
    EXPECT_FALSE(f.Committed(D::LongDress));
    // With no selected object to go by, the purchase takes the item from the lock: 100 coins are
    // charged and long dress 9 is scored.
    Checker::instance->onclick();
    EXPECT_EQ(Coins(), 900);
    EXPECT_TRUE(f.Committed(D::LongDress));
    EXPECT_EQ(f.Score(), f.Points(D::LongDress, 9));
}

TEST_F(CoinLock, ANegativePriceCostsNothingAndNeverRaisesTheBalance) {
    f.OpenCategory(D::LongDress);
    f.Step(0.1);
    // Written before the lock is opened, so that the purchase works with this price.
    Lock(9)->_CoinToUnlock = -50;
    engine::Prefs::SetInt("TotalCoins", 40);
    engine::Log::TakeCaptured();
    Open(9);
    Buy();
    // Subtracting -50 would have raised the balance to 90; it stays at 40, an error is logged and
    // the item is still handed over.
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(engine::Log::Contains("negative price", engine::LogLevel::Error));
    EXPECT_TRUE(f.Committed(D::LongDress));
}

struct CoinTextCase {
    int coins;
    const char* atStart;
    const char* afterBuying;  // long dress 9, 100 coins; null: too few to buy
};

// The coin counter shows at least two digits, at the match start and after a purchase.
TEST(CoinText, ShowsTheBalanceWithAtLeastTwoDigits) {
    // With 105 coins the purchase leaves 5, shown as 05, and 1234 becomes 1134 without padding.
    // With 0 or 7 the purchase fails and the counter keeps its text.
    const CoinTextCase cases[] = {{0, "00", nullptr}, {7, "07", nullptr}, {105, "105", "05"}, {1234, "1234", "1134"}};
    for (const CoinTextCase& c : cases) {
        SCOPED_TRACE(c.coins);
        MatchFixture f(7, [&] { engine::Prefs::SetInt("TotalCoins", c.coins); });
        EXPECT_EQ(f.Text(f.screen().CoinsAre), c.atStart);
        f.OpenCategory(D::LongDress);
        f.Step(0.1);
        f.Tap("longdress_09");
        f.Step(1);
        f.Tap("BuyBtn");
        EXPECT_EQ(f.Text(f.screen().CoinsAre), c.afterBuying ? c.afterBuying : c.atStart);
    }
}

class CoinLockEvent : public CoinLock {
protected:
    CoinLockEvent() : CoinLock(1000, "HeavenlyWedding_Event") {}
};

TEST_F(CoinLockEvent, TheKeyCarriesTheContestEvent) {
    Open(9);
    Buy();
    EXPECT_EQ(engine::Prefs::GetInt("longdress_09HeavenlyWedding_Event"), 1);
    // The key without the event name is never written, so a purchase made in one contest does not
    // open the item elsewhere.
    EXPECT_FALSE(engine::Prefs::HasKey("longdress_09"));
    // Bought under this event: gone on the next visit under it, closed under another.
    f.Revisit();
    f.OpenCategory(D::LongDress);
    f.Step(0.1);
    EXPECT_FALSE(f.engine.Find("longdress_09HeavenlyWedding_Event"));
    EXPECT_TRUE(f.ItemButton(D::LongDress, 9).enabled());
    // Changed before the revisit, because the locks take their names from the mode when the match
    // is built.
    GameConstants::ModeName = "DestinationElegance_Event";
    f.Revisit();
    f.OpenCategory(D::LongDress);
    f.Step(0.1);
    EXPECT_TRUE(f.engine.Find("longdress_09DestinationElegance_Event"));
    EXPECT_FALSE(f.ItemButton(D::LongDress, 9).enabled());
}

}  // namespace
}  // namespace game::testing
