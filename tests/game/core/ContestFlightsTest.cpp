// The contest HUD's flights: the coin fly after a coin purchase and the score bar's flights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContestFixture.h"
#include "engine/ui/Text.h"
#include "game/core/ContestFlights.h"
#include "game/core/WorldUnits.h"
#include "game/minigames/bouquet/Bouquetdecoration.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "game/minigames/invitation/invitationCartScript.h"

namespace game::testing {
namespace {

using engine::GameObject;

// Each test gets a new fixture object, so a new engine and a match whose versus intro was closed
// about 1.2 s of engine time earlier. The tests measure their times from there.
class ContestFlights : public ::testing::Test {
protected:
    CoinsGeneratorCustom& Coins() { return *f.screen().GamesDetector->GetComponent<CoinsGeneratorCustom>(); }
    KeysGenerator2& Keys() { return *f.screen().KeyGenraterOnPointsBar->GetComponent<KeysGenerator2>(); }
    // Copies already marked for destruction are left out, so one that still hangs under the panel
    // does not count as a live coin.
    std::vector<GameObject*> CoinCopies() {
        std::vector<GameObject*> out;
        for (auto* c : f.screen().CoinsPanel->children())
            if (c->name == "ContestCoin" && !c->destroyRequested()) out.push_back(c);
        return out;
    }
    double Now() { return f.engine.clocks().time; }
    ContestFixture f;
};

TEST_F(ContestFlights, APurchasesCoinsLandAboutTheCounterThenEndOnTheItemAndAreGoneAt1Point2Seconds) {
    GameObject* item = f.Find("submitBtn");  // where the bought item's button would be
    // With no minigame event named, the screen's CoinBarPos is the coins' target, so moving it
    // here moves where they end.
    f.screen().CoinBarPos = item;
    f.screen().ShowHeartDetectionAnim();
    f.engine.RunFrames(3);
    ASSERT_EQ(CoinCopies().size(), 1u);
    // A Ref rather than a raw pointer: it turns false once the coin is destroyed, which the checks
    // below read.
    engine::Ref<GameObject> first = CoinCopies().front();
    const double made = Now() - 0.05;  // made on the step its 0.05 s wait ended
    while (CoinCopies().size() < 8 && Now() - made < 1) f.engine.RunFrames(1);
    // The loop above gives up a second after the first coin, so a coin that never comes fails here
    // instead of hanging the test.
    EXPECT_EQ(CoinCopies().size(), 8u) << "eight coins, 0.05 s apart";
    f.Step(1.1 - (Now() - made));
    ASSERT_TRUE(first);
    EXPECT_LT(engine::Distance(first->position(), item->position()), 10.0f) << "on the bought item's button";
    f.Step(0.17);
    EXPECT_FALSE(first) << "gone 1.2 s after it was made";
    // The eighth coin is made 7 * 0.05 = 0.35 s after the first and so ends near 1.55 s. This step
    // reaches about 1.77 s.
    f.Step(0.5);
    EXPECT_TRUE(CoinCopies().empty());
}

// The flag is due at coins * 0.05 + 0.5 s. Eight coins give 0.9 s, checked at 0.88 and 0.93; none
// gives 0.5 s, checked at 0.48 and 0.53.
TEST_F(ContestFlights, StartMovingIsSetHalfASecondAfterTheLastCoinEvenWithNone) {
    for (int coins : {8, 0}) {
        GameConstants::startMoving = false;
        Coins().totalNumOfCoins = coins;
        Coins().ShowCoinAnim();
        const double last = coins * 0.05;
        f.Step(last + 0.48);
        EXPECT_FALSE(GameConstants::startMoving) << coins;
        f.Step(0.05);
        EXPECT_TRUE(GameConstants::startMoving) << coins;
        // Lets the eight coins of the first pass finish before the flag is cleared for the next
        // one.
        f.Step(1.5);
    }
}

TEST_F(ContestFlights, NoTimeToLandPutsACoinOnItsLandingAtOnce) {
    Coins().timefactor = 0;
    Coins().totalNumOfCoins = 1;
    Coins().ShowCoinAnim();
    f.engine.RunFrames(4);
    ASSERT_EQ(CoinCopies().size(), 1u);
    // The position is relative to the coins panel. It must lie within 40 units on both axes but
    // not exactly on the panel's origin.
    engine::Vec3 at = CoinCopies().front()->localPosition();
    EXPECT_TRUE(std::abs(at.x) <= 40 && std::abs(at.y) <= 40 && (at.x != 0 || at.y != 0)) << at.x << ", " << at.y;
}

TEST_F(ContestFlights, TheCoinsTargetFollowsTheEventInPlay) {
    GameObject* bars = f.engine.CreateObject("Bars");
    auto& bouquet = f.engine.CreateObject("Bouquet", bars)->AddComponent<Bouquetdecoration>();
    auto& cake = f.engine.CreateObject("Cake", bars)->AddComponent<cakeDecorationScript>();
    auto& card = f.engine.CreateObject("Card", bars)->AddComponent<invitationCartScript>();
    bouquet.CoinBarPos = bouquet.gameObject();
    cake.CoinBarPos = cake.gameObject();
    card.CoinBarPos = card.gameObject();
    f.engine.Step();
    const struct {
        const char* event;
        GameObject* target;
    } cases[] = {{"Bouquet", bouquet.gameObject()}, {"Cake", cake.gameObject()}, {"Invitadion", card.gameObject()},
                 {"playMode", f.screen().CoinBarPos.Get()}, {"", f.screen().CoinBarPos.Get()},
                 {"Somewhere", f.screen().CoinBarPos.Get()}};
    // The three minigame names pick their own component's CoinBarPos, and "Invitadion" must be
    // spelled just so. The other names tried, the empty one included, fall back to the screen's
    // CoinBarPos.
    for (const auto& c : cases) {
        GameConstants::EventName = c.event;
        EXPECT_EQ(Coins().CoinTarget(), c.target) << "'" << c.event << "'";
    }
}

TEST_F(ContestFlights, TheScoreFlightStartsNothingOnALowEndDeviceAndFliesWhenStartedItself) {
    GameConstants::isToGiveNumber = true;
    GameObject* label = Keys().Score.Get();
    Keys().ShowScoreAdding();
    f.Step(0.5);
    EXPECT_FALSE(label->activeSelf()) << "the switch is always on";
    f.wardrobe().SetclickedObjForScore(f.Find("DressUpBtn"));
    // Starting the coroutine directly goes round ShowScoreAdding, which has just been seen to
    // leave the label hidden even with isToGiveNumber on.
    Keys().StartCoroutine(Keys().ScoreFlight());
    f.engine.RunFrames(2);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(label->parent(), f.screen().TotalScore->gameObject());
    f.Step(Keys().speedScore);
    EXPECT_FALSE(label->activeSelf()) << "hidden at the end of its jump";
    EXPECT_LT(engine::Distance(label->position(), f.screen().TotalScore->gameObject()->position()), 1.0f);
}

TEST_F(ContestFlights, TheVersusCloseFliesPointsTheTotalAndAKeyOnceAMatch) {
    // The fixture closed the versus panel 1.2 s ago.
    GameObject* bar = f.screen().MyscoreBar.Get();
    GameObject* points = nullptr;
    // The children are walked by hand because the engine's Find returns active objects, and this
    // copy is expected to be hidden.
    for (auto* c : bar->children())
        if (c->name == "TotalScore(Clone)") points = c;
    ASSERT_NE(points, nullptr) << "the points copy went under the score bar";
    EXPECT_FALSE(points->activeSelf()) << "hidden, not destroyed";
    EXPECT_EQ(f.engine.Find("TotalPointsFly"), nullptr) << "the total copy is destroyed";
    f.Step(0.6);
    GameObject* counter = f.screen().totalKeysInBar->gameObject();
    ASSERT_EQ(counter->childCount(), 1);
    // The key stays as a child of the counter at zero scale, so the child count below would show a
    // second flight.
    EXPECT_EQ(counter->GetChild(0)->localScale().x, 0) << "the key shrinks to nothing on the counter";
    EXPECT_EQ(f.screen().totalKeysInBar->text, "");
    f.Step(5);
    EXPECT_EQ(counter->childCount(), 1) << "once a match";
}

}  // namespace
}  // namespace game::testing
