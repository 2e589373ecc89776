/*
 * Checks what the hub reads from and writes to stored state as it loads, and what its multiplayer,
 * event and rating controls set in motion. Tests put preferences or static values in place, load
 * EventSelection, run a frame or two so the scene can start, and then inspect texts, sprites,
 * stored values and the events that reached analytics. Visits are simulated by loading the scene
 * again, which keeps both the preferences and the static state, and the rating count relies on
 * that.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/RatePopup.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

using Hub = FrontFixture;

TEST_F(Hub, FirstVisitAfterAFreshInstall) {
    Load("EventSelection");
    Frames(1);
    EXPECT_EQ(TextOf("PlayerName"), "Player_1");
    EXPECT_EQ(TextOf("LevelNoText"), "1");
    EXPECT_EQ(TextOf("CoinsAre"), "00");
    EXPECT_EQ(Find("fillbar")->GetComponent<engine::Image>()->fillAmount(), 0);
    EXPECT_EQ(Find("MyPic")->GetComponent<engine::Image>()->sprite.name, "profile/pic_1");
    EXPECT_EQ(Int("profileNo"), 1);
    // The default for a missing key is 0, the very value expected here. Checking the key, and
    // reading with -1 as the fallback, proves that the 0 was really written.
    EXPECT_TRUE(engine::Prefs::HasKey("LevelPofilePlayerd"));
    EXPECT_EQ(Int("LevelPofilePlayerd", -1), 0);
    EXPECT_EQ(Int("isNamePanelActive"), 1);
    EXPECT_EQ(Int("AppOpenAd"), 1);
    EXPECT_EQ(Int("LevelStatus"), 10);
    EXPECT_EQ(Requests("ShowBanner"), 1);
    EXPECT_FALSE(engine().Find("EventUnlockedPanle"));
}

struct PicCase {
    int picTrue, picNo;
    const char* shown;
};

class HubAvatar : public FrontFixture, public ::testing::WithParamInterface<PicCase> {};

// The stored number counts only while PicTrue is 1 and the number names an existing picture. 4 is
// shown as stored, but 0, 17 and -3 fall back to the first picture, as does 4 with the flag off.
// The hub picture and the one on the bar must agree.
TEST_P(HubAvatar, StoredPhotoOrTheFirst) {
    engine::Prefs::SetInt("PicTrue", GetParam().picTrue);
    engine::Prefs::SetInt("PicNo", GetParam().picNo);
    Load("EventSelection");
    Frames(1);
    EXPECT_EQ(Find("MyPic")->GetComponent<engine::Image>()->sprite.name, GetParam().shown);
    EXPECT_EQ(Find("ProfilePhotoOnBar")->GetComponent<engine::Image>()->sprite.name, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, HubAvatar,
                         ::testing::Values(PicCase{1, 4, "profile/pic_4"}, PicCase{0, 4, "profile/pic_1"},
                                           PicCase{1, 0, "profile/pic_1"}, PicCase{1, 17, "profile/pic_1"},
                                           PicCase{1, -3, "profile/pic_1"}));

// Cards are numbered in the order of the flags: 0 for the invitation, 1 for the flower and 2 for
// the cake.
struct HintCase {
    int coins, inv, flower, cake;
    int shownCard;  // -1: no hint
};

class UnlockHint : public FrontFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(UnlockHint, FirstLockedCardOnly) {
    engine::Prefs::SetInt("TotalCoins", GetParam().coins);
    engine::Prefs::SetInt("isInvetationCardHasValue", GetParam().inv);
    engine::Prefs::SetInt("isFlowerCardHasValue", GetParam().flower);
    engine::Prefs::SetInt("isCakeCardHasValue", GetParam().cake);
    // A launch leaves this at 0, which is also the number of the first card, so -1 is set to show
    // that the hint really wrote it.
    MainSelectionScript::EventCount = -1;
    Load("EventSelection");
    Frames(1);
    EXPECT_EQ(engine().Find("EventUnlockedPanle") != nullptr, GetParam().shownCard >= 0);
    if (GetParam().shownCard >= 0) {
        EXPECT_EQ(MainSelectionScript::EventCount, GetParam().shownCard);
    }
}

// Only the first card not yet held is considered, and the coins must reach its price. 499 is too
// little for card 0 and 500 is enough; with card 0 held, 900 shows nothing but 1200 shows card 1.
// With all three held, no amount of coins brings a hint.
INSTANTIATE_TEST_SUITE_P(Table, UnlockHint,
                         ::testing::Values(HintCase{499, 0, 0, 0, -1}, HintCase{500, 0, 0, 0, 0},
                                           HintCase{1200, 1, 0, 0, 1}, HintCase{900, 1, 0, 0, -1},
                                           HintCase{99999, 1, 1, 1, -1}, HintCase{1500, 1, 1, 0, 2}));

TEST_F(Hub, CoinTextPadsToTwoDigitsOnly) {
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(1234), "1234");
}

TEST_F(Hub, MultiplayerButtonReportsAtOnceAndLeavesASecondLater) {
    Load("EventSelection");
    Frames(1);
    Tap("MultiplayerBtn");
    // The event goes out with the tap, not with the scene change, and the same count after leaving
    // shows that it is not sent twice.
    EXPECT_EQ(CountEvent(kMultiStart), 1);
    EXPECT_EQ(GameConstants::ScenetoLoad, "Multi-Starvane Events");
    EXPECT_FALSE(GameConstants::FreeMode);
    EXPECT_TRUE(GameConstants::PopOnHandler);
    // The two steps put the departure between 0.9 and 1.05 seconds after the tap, and it goes
    // through the loading scene rather than straight to the target.
    Step(0.9);
    EXPECT_EQ(Scene(), "EventSelection");
    Step(0.15);
    EXPECT_EQ(Scene(), "Loading2");
    EXPECT_EQ(CountEvent(kMultiStart), 1);
}

TEST_F(Hub, EventNumbersReportTheirEventAndOthersNothing) {
    Load("EventSelection");
    Frames(1);
    auto& hub = *engine().FindObjectOfType<MainSelectionScript>();
    hub.EventNumber(1);
    EXPECT_EQ(CountEvent(R"(Velcrest {"MainSelection":{"BouquetDecorationEvent":"LevelStart"}})"), 1);
    // Number 3 still selects its event and stores the count, so only the unchanged number of
    // analytics events shows that nothing was reported.
    size_t before = Events().size();
    hub.EventNumber(3);
    EXPECT_EQ(MainSelectionScript::EventCount, 3);
    EXPECT_TRUE(GameConstants::IsEventSelected);
    EXPECT_EQ(Events().size(), before);
}

TEST_F(Hub, RatePopupAtEveryThirdCountedVisitUntilRated) {
    // Pressing the multiplayer button sets this flag; setting it directly lets the visits count
    // without leaving the hub.
    GameConstants::PopOnHandler = true;
    std::vector<int> shownAt;
    for (int visit = 1; visit <= 7; ++visit) {
        Load("EventSelection");
        Frames(2);
        if (engine().Find("RateUsPopUp")) shownAt.push_back(visit);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{3, 6}));
    // The count starts at 1 and grows by one a visit, so seven visits leave 8.
    EXPECT_EQ(Int("ratePopupCount"), 8);
    Load("EventSelection");
    Frames(2);
    // The handler is present even on a visit that shows no popup, so it can be called directly on
    // this eighth visit.
    engine().FindObjectOfType<PopupHandler_TQ>()->RateUs();
    EXPECT_EQ(Int("AppRate"), 1);
    EXPECT_EQ(device().openedUrls.back(), "market://details?id=com.sorvenna.dressup");
    for (int visit = 0; visit < 4; ++visit) {
        Load("EventSelection");
        Frames(2);
        EXPECT_FALSE(engine().Find("RateUsPopUp"));
    }
    // The eighth visit raised the count to 9 and the rating then froze it. The ninth visit would
    // have been due for the popup, so it is the stored rating that keeps it away.
    EXPECT_EQ(Int("ratePopupCount"), 9);
}

TEST_F(Hub, NoRateCountingBeforeTheMultiplayerButton) {
    Load("EventSelection");
    Frames(2);
    // Without the flag the visit does not even create the key, so counting later begins from its
    // initial value.
    EXPECT_FALSE(engine::Prefs::HasKey("ratePopupCount"));
}

}  // namespace
}  // namespace game::testing
