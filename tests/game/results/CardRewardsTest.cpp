// What a results card pays for reaches the wardrobe: the key a card stores is the key the
// item's lock reads, under the contest event of the match only.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/anim/Animator.h"
#include "game/core/ContestPanels.h"
#include "game/scenes/ContestCategories.h"

namespace game::testing {
namespace {

// Event names end the stored keys: a paid item is saved under its picture's name followed by the
// event.
constexpr const char* kEvent = "HeavenlyWedding_Event";
constexpr const char* kOtherEvent = "DestinationElegance_Event";

// Puts a contest on its results screen with the cards filled. googletest builds a new object for
// each test, so each begins with the same seed and its own scene.
struct CardRewards : ::testing::Test {
    ResultsFixture f{1};
    OtherChareterData& r() { return f.results(); }
    ItemsToUnlock& cards() { return r().itemsToUnlock; }

    // The order matters: SetCharImages() draws the opponent's items, and SetTagesOnUnlockPanel()
    // then sets up the cards for the items drawn.
    void SetUp() override {
        GameConstants::ModeName = kEvent;
        f.screen().SubmittingPanel->SetActive(true);
        r().SetCharImages();
        r().SetTagesOnUnlockPanel();
    }
    static std::string Video(int slot) { return "Card" + ContestFixture::NameOf(myDress(slot)) + "Video"; }
    // The sprite's name is the item's identity here: it finds the item in its grid and begins its
    // stored key.
    std::string Picture(int slot) { return cards().itemsImages[size_t(slot)]->GetComponent<engine::Image>()->sprite.name; }

    // The item a card shows, by its one-based number in its category (0: none).
    int CardItem(int slot) {
        const Grids& grid = f.Grid(myDress(slot));
        // Looks for the grid icon with the card's sprite; the first match counts. A match at index
        // 2 gives item 3.
        for (size_t k = 0; k < grid.GridIcons.size(); ++k)
            if (grid.GridIcons[k]->GetComponent<engine::Image>()->sprite.name == Picture(slot)) return int(k) + 1;
        return 0;
    }
    bool CardItemLocked(int slot) {
        const int item = CardItem(slot);
        const std::string_view locks = ContestCategoryOf(slot).locks;
        // The locks text has one character per item, and '.' means free: item 3 reads locks[2]. An
        // item beyond the text counts as free. Number 0, no match, is ruled out first so that it
        // never becomes an index.
        return item > 0 && size_t(item - 1) < locks.size() && locks[size_t(item - 1)] != '.';
    }
    std::vector<int> CardsOfLockedItems() {
        std::vector<int> slots;
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (CardItemLocked(slot)) slots.push_back(slot);
        return slots;
    }
    // With the category open (its locks named and checked): is item `number` free to wear?
    bool Open(int slot, int number) {
        f.OpenCategory(myDress(slot));
        f.Step(0.1);
        return f.ItemButton(myDress(slot), number).enabled();
    }
};

TEST_F(CardRewards, AVideoOnACardOpensItsItemOnLaterVisitsUnderThatEventOnly) {
    const std::vector<int> locked = CardsOfLockedItems();
    // Without a locked card there is nothing to pay for, and front() on an empty list is
    // undefined.
    ASSERT_FALSE(locked.empty()) << "seed 1 shows a card of a locked item";
    const int slot = locked.front();
    const std::string item = Picture(slot);
    // Picture and number are kept now, since the visits below set the scene up again.
    const int number = CardItem(slot);
    f.PressPaid(Video(slot), "grant");
    ASSERT_EQ(engine::Prefs::GetInt(item + kEvent), 1);
    // The paid event, another one, then the paid one again: the last round shows that playing
    // another event does not lose the unlock.
    for (const char* event : {kEvent, kOtherEvent, kEvent}) {
        SCOPED_TRACE(event);
        GameConstants::ModeName = event;
        f.Revisit();
        // This compares pointers, which works because the list holds kEvent's own pointer.
        EXPECT_EQ(Open(slot, number), event == kEvent);
        // A lock's object is named after the item and the current event. It must be gone under the
        // paid event and still be there under the other.
        EXPECT_EQ(f.engine.Find(item + event) == nullptr, event == kEvent) << "the lock's own name";
    }
}

TEST_F(CardRewards, UnlockAllOpensEveryCardedItem) {
    // The slots that have a card: the scene's own dress slot, the drawn dress slot, and everything
    // from slot 3 up. A locked item in any other slot is left out of the check.
    std::set<int> carded{GameConstants::SceneSeq, r().randDressNo};
    for (int slot = 3; slot < kSlotCount; ++slot) carded.insert(slot);
    // Collected before paying, because CardItem() reads the cards as they stand and the revisit
    // sets up new ones.
    std::vector<std::pair<int, int>> items;
    for (int slot : CardsOfLockedItems())
        if (carded.count(slot)) items.emplace_back(slot, CardItem(slot));
    ASSERT_FALSE(items.empty());
    f.PressPaid("UnlockAllBtn", "grant");
    GameConstants::ModeName = kEvent;
    f.Revisit();
    for (const auto& [slot, number] : items) EXPECT_TRUE(Open(slot, number)) << "slot " << slot << " item " << number;
}

TEST_F(CardRewards, EachCardShowsTheTierItsSceneGivesIt) {
    const Points& p = *f.gameManager().PointsGetClass();
    std::set<std::string> tiers;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string& tag = p.Oponentlasttag[size_t(slot)];
        SCOPED_TRACE(slot);
        // "Primium" is spelled as the data has it; these strings are matched exactly.
        ASSERT_TRUE(tag == "Common" || tag == "Hot" || tag == "Primium") << tag;
        tiers.insert(tag);
        // The tag shows on a Hot or Primium card until its key is stored as paid. A Common card
        // has none.
        EXPECT_EQ(cards().Tag[size_t(slot)]->activeSelf(), tag != "Common" && !engine::Prefs::GetInt(r().CardKey(slot)));
        EXPECT_NE(cards().ItemsPoints[size_t(slot)]->text, "0");
    }
    EXPECT_GT(tiers.size(), 1u) << "the cards do not all show one tier";
}

TEST_F(CardRewards, ANewResultsCardOfAnotherItemIsLockedAgain) {
    const int slot = 5;
    f.PressPaid(Video(slot), "grant");
    ASSERT_TRUE(cards().Unlocked[size_t(slot)]->activeSelf());
    const std::string paid = Picture(slot);
    // A second results (after extra time) draws the opponent again, until another item shows.
    for (int draw = 0; draw < 50 && Picture(slot) == paid; ++draw) r().SetCharImages();
    ASSERT_NE(Picture(slot), paid);
    // Drawing only changes the pictures; this call has to follow before the card's lock state is
    // read.
    r().SetTagesOnUnlockPanel();
    EXPECT_FALSE(cards().Unlocked[size_t(slot)]->activeSelf());
    EXPECT_TRUE(cards().unlockVediobtn[size_t(slot)]->activeSelf());
    // The tag's scale is checked apart from its visibility, as an active tag could still be
    // shrunk.
    EXPECT_EQ(cards().Tag[size_t(slot)]->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(CardRewards, TheWinPanelBringsTheAudiencesCheerUp) {
    engine::GameObject* cheer = f.engine.FindObjectOfType<CommentsGenerator>(true)->PlayerCommentsArea.Get();
    ASSERT_NE(cheer, nullptr);
    EXPECT_FALSE(cheer->activeSelf());
    r().InWin->SetActive(true);
    // Stronger than activeSelf(): the cheer's parents must be active too, so it can really be
    // seen.
    EXPECT_TRUE(cheer->activeInHierarchy());
    EXPECT_TRUE(cheer->GetComponent<engine::Animator>()->enabled());
}

}  // namespace
}  // namespace game::testing
