// The unlock cards after the parade: the jewellery card drawn, each card's tier, cards
// already unlocked, and the unlocks that only a watched video pays for.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "ResultsFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::testing {
namespace {

using D = myDress;

// Prepares the unlock cards of a submitted match. Tests call SetTagesOnUnlockPanel again whenever
// they need a new visit, since that call redraws the jewellery card, the badges, the points and
// the locks.
struct UnlockCards : ::testing::Test {
    ResultsFixture f{7};
    OtherChareterData& r() { return f.results(); }
    ItemsToUnlock& cards() { return r().itemsToUnlock; }

    void SetUp() override {
        // The event name is part of each card's stored key, so it is set before the cards are
        // prepared.
        GameConstants::ModeName = "HeavenlyWedding_Event";
        f.screen().SubmittingPanel->SetActive(true);
        r().SetCharImages();  // each card takes the picture of the opponent's item
        r().SetTagesOnUnlockPanel();
    }
    // Builds the name of a card's own video button from its slot, so a test can press that one
    // card through the scene.
    static std::string Video(int slot) { return "Card" + ContestFixture::NameOf(D(slot)) + "Video"; }
    bool Unlocked(int slot) { return cards().Unlocked[size_t(slot)]->activeSelf(); }
    bool BadgeShown(int slot) { return cards().Tag[size_t(slot)]->activeSelf(); }
};

// With an even draw, 400 visits give about 200 earrings with a standard deviation of 10. The
// limits of 150 and 250 lie five deviations away, so they tolerate chance but catch a clear bias.
TEST_F(UnlockCards, TheJewelleryCardIsEarringsAboutHalfTheTime) {
    int earrings = 0;
    for (int visit = 0; visit < 400; ++visit) {
        r().SetTagesOnUnlockPanel();
        const bool e = r().earingCard->activeSelf(), n = r().NacklaceCard->activeSelf();
        ASSERT_NE(e, n) << "exactly one jewellery card";
        earrings += e;
    }
    EXPECT_GT(earrings, 150);
    EXPECT_LT(earrings, 250);
}

TEST_F(UnlockCards, EachCardShowsItsTierBadgeAndAFreshDrawOfItsPoints) {
    struct Case {
        const char* tag;
        bool badge;
        const char* sprite;
        int min, max;  // the points' half-open range; min 0 = the text is left as it is
        // The extremes start inverted, so the first value drawn replaces both of them.
        int lowest = INT_MAX, highest = INT_MIN;
    } cases[] = {
        {"Common", false, "", 1000, 3000},
        {"Hot", true, "ui/tag_hot", 4000, 7000},
        {"Primium", true, "ui/tag_premium", 8000, 15000},
        {"Rare", false, "", 0, 0},
    };
    // Every card takes the cases in turn; many visits, so a range one wider at either end shows.
    auto caseOf = [&](int slot) -> Case& { return cases[slot % 4]; };
    Points& p = *f.gameManager().PointsGetClass();
    const int slots = int(cards().Tag.size());
    ASSERT_EQ(slots, kSlotCount);
    for (int slot = 0; slot < slots; ++slot) {
        p.Oponentlasttag[size_t(slot)] = caseOf(slot).tag;
        // A marker that no draw produces. Rare cards must still show it after all visits, which
        // proves that their text is not touched.
        cards().ItemsPoints[size_t(slot)]->text = "kept";
    }
    for (int visit = 0; visit < 10000; ++visit) {
        r().SetTagesOnUnlockPanel();
        for (int slot = 0; slot < slots; ++slot) {
            Case& c = caseOf(slot);
            SCOPED_TRACE(::testing::Message() << c.tag << " card " << slot);
            ASSERT_EQ(BadgeShown(slot), c.badge);
            if (c.badge) {
                ASSERT_EQ(cards().Tag[size_t(slot)]->GetComponent<engine::Image>()->sprite.name, c.sprite);
            }
            const std::string shown = cards().ItemsPoints[size_t(slot)]->text;
            if (c.min == 0) {
                ASSERT_EQ(shown, "kept");
                continue;
            }
            const int points = std::stoi(shown);
            ASSERT_GE(points, c.min);
            ASSERT_LT(points, c.max);
            // std::stoi stops at the first character that is not part of the number, so \"1500.5\"
            // would pass the range checks as 1500. Comparing with the number written back rejects
            // such text.
            ASSERT_EQ(shown, std::to_string(points)) << "a whole number";
            c.lowest = std::min(c.lowest, points);
            c.highest = std::max(c.highest, points);
        }
    }
    for (const Case& c : cases) {
        if (c.min == 0) continue;
        SCOPED_TRACE(c.tag);
        // The extremes must come within a hundredth of the range of each end. For Common that is
        // (3000 - 1000) / 100 = 20, so the lowest draw must be below 1020 and the highest at least
        // 2980.
        EXPECT_LT(c.lowest, c.min + (c.max - c.min) / 100);  // the whole range is drawn from
        EXPECT_GE(c.highest, c.max - (c.max - c.min) / 100);
    }
}

// Card 6 has the same tier but no stored key, so it serves as the control: the differences between
// the two cards come from the key alone.
TEST_F(UnlockCards, ACardWhoseKeyIsOneShowsUnlockedWhateverItsTier) {
    Points& p = *f.gameManager().PointsGetClass();
    p.Oponentlasttag[5] = "Primium";
    p.Oponentlasttag[6] = "Primium";
    engine::Prefs::SetInt(r().CardKey(5), 1);
    r().SetTagesOnUnlockPanel();
    EXPECT_TRUE(Unlocked(5));
    EXPECT_FALSE(BadgeShown(5));
    EXPECT_EQ(cards().Tag[5]->localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(cards().unlockVediobtn[5]->activeSelf());
    EXPECT_FALSE(Unlocked(6));
    EXPECT_TRUE(BadgeShown(6));
    EXPECT_TRUE(cards().unlockVediobtn[6]->activeSelf());
}

// Each row uses the next card, starting at 5, so one row's unlock cannot hide another's failure.
// Cards 5, 6 and 7 stay locked for want of a connection, a video or a reward; card 8 is unlocked.
TEST_F(UnlockCards, ACardUnlocksOnlyForAWatchedVideoAndEachCardAsksItsOwn) {
    struct Case {
        const char* answer;
        bool online, unlocks;
    } const cases[] = {
        {"grant", false, false}, {"none", true, false}, {"withhold", true, false}, {"grant", true, true}};
    int asks = 0, slot = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.answer << (c.online ? " online" : " offline"));
        using platform::NetworkReachability;
        f.device.internetReachability =
            c.online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
        // Each press asks for a video (offline the ads front says so and grants nothing).
        f.PressPaid(Video(slot), c.answer);
        // The number of asks rises by one per press, even when the video brings nothing: 1, 2, 3,
        // 4.
        EXPECT_EQ(f.RewardedAsks("UnlockItem_Ad"), ++asks);
        EXPECT_EQ(engine::Prefs::GetInt(r().CardKey(slot)), c.unlocks ? 1 : 0);
        EXPECT_EQ(Unlocked(slot), c.unlocks);
        EXPECT_EQ(cards().unlockVediobtn[size_t(slot)]->activeSelf(), !c.unlocks);
        ++slot;
    }
    // The other cards keep their locks and their own videos.
    f.PressPaid(Video(slot), "grant");
    EXPECT_EQ(engine::Prefs::GetInt(r().CardKey(slot)), 1);
    // Card 5 was refused its video in the first row. It must still be locked after cards 8 and 9
    // were paid for, so a grant does not reach back to an earlier request.
    EXPECT_EQ(engine::Prefs::GetInt(r().CardKey(5)), 0);
}

// Checks two different effects of one grant. Every card looks unlocked, but of slots 0 to 2 only
// the main dress and the drawn dress card are stored. With main slot 1 and card 2, slot 0 stays at
// 0.
TEST(UnlockAllCards, StoresTheShownCardsUnderThisEventOnlyAndOnlyForAVideo) {
    struct Case {
        int sceneSeq, randDressNo;
    } const cases[] = {{0, 0}, {1, 2}, {19, 1}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "main slot " << c.sceneSeq << " card " << c.randDressNo);
        ResultsFixture g(7);
        GameConstants::ModeName = "DestinationElegance_Event";
        g.screen().SubmittingPanel->SetActive(true);
        OtherChareterData& res = g.results();
        res.SetCharImages();
        res.SetTagesOnUnlockPanel();
        // The row's values go in after the cards are prepared, so they are the ones in force when
        // the button is pressed.
        GameConstants::SceneSeq = c.sceneSeq;
        res.randDressNo = c.randDressNo;
        auto otherEvent = [&](int slot) {
            std::string key = res.CardKey(slot);
            // Everything from the event name to the end of the key is replaced, so the name has to
            // be the last part of the key. If it were absent, replace would throw
            // std::out_of_range.
            return key.replace(key.find("DestinationElegance_Event"), std::string::npos, "HeavenlyWedding_Event");
        };
        // The value 5 is neither the empty 0 nor the unlocked 1, so either kind of stray write to
        // the other event's keys would show.
        for (int slot = 0; slot < kSlotCount; ++slot) engine::Prefs::SetInt(otherEvent(slot), 5);

        g.PressPaid("UnlockAllBtn", "withhold");
        for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(engine::Prefs::GetInt(res.CardKey(slot)), 0);

        g.PressPaid("UnlockAllBtn", "grant");
        // A set absorbs repeats. Main slot 19 with card 1 gives 1 and everything from 3 up, 19
        // included, leaving slots 0 and 2 unstored.
        std::set<int> stored{c.sceneSeq, c.randDressNo};
        for (int slot = 3; slot < kSlotCount; ++slot) stored.insert(slot);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            EXPECT_EQ(engine::Prefs::GetInt(res.CardKey(slot)), stored.count(slot) ? 1 : 0) << "card " << slot;
            EXPECT_TRUE(res.itemsToUnlock.Unlocked[size_t(slot)]->activeSelf());
            EXPECT_EQ(engine::Prefs::GetInt(otherEvent(slot)), 5) << "another event's key of card " << slot;
        }
        EXPECT_EQ(g.RewardedAsks("UnlockAllItems_Ad"), 2);
        // Two seconds later the reward panel takes over, once.
        g.Step(2.1);
        EXPECT_TRUE(res.nextDone);
    }
}

}  // namespace
}  // namespace game::testing
