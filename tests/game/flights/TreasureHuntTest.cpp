/*
 * Plays the treasure hunt through taps on its boxes and buttons, then compares coins, keys, texts
 * and markers with what each pick should cause. Rewards are shuffled over the boxes, so tests that
 * care about a reward first ask which box holds it, while the others pick by box number. The hunt
 * must be opened through the fixture before a helper reads it, because that is what fills the
 * shared hunt pointer. Simulated time is stepped by hand, which lets delayed effects be checked
 * just before and just after they are due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/monetization/ads/AdsManager.h"
#include "platform/services/ads/AdAnswers.h"
#include "tests/game/flights/RewardFixture.h"

namespace game::testing {
namespace {

using TreasureHunt::GameController;

class Hunt : public RewardFixture {
protected:
    // The box hiding reward entry i.
    int BoxOf(int entry) { return hunt->LootboxRewards[size_t(entry)].lootboxId; }
    // Counts active opened markers, each being child 1 of its cell. Cell names start at 1 while
    // box indexes start at 0, hence the added one.
    int OpenedBoxes() {
        int n = 0;
        for (int i = 0; i < 9; ++i) n += Find("Cell" + std::to_string(i + 1))->GetChild(1)->activeSelf();
        return n;
    }
    // Relies on the engine lookup finding nothing for an object that has been switched off.
    bool Shown(const char* name) { return engine().Find(name) != nullptr; }
    // Picks by box index, not by reward: from 3 it opens boxes 3, 4 and 5, whatever they hold.
    void PickThree(int from) {
        for (int i = from; i < from + 3; ++i) Pick(i);
    }
};

TEST_F(Hunt, EachPickCostsAKeyPaysItsRewardInCoinsAndShowsTheBox) {
    OpenHunt();
    EXPECT_EQ(TextOf("keyCountText"), "3");
    for (int pick = 0; pick < 3; ++pick) {
        int coins = Int("TotalCoins");
        int box = BoxOf(pick);
        Pick(box);
        EXPECT_EQ(TextOf("keyCountText"), std::to_string(2 - pick));
        const auto& reward = hunt->LootboxRewards[size_t(pick)];
        // The amount is compared without any time step after the tap, so a payment delayed until
        // the animation ends would fail here.
        EXPECT_EQ(Int("TotalCoins"), coins + reward.rewardAmount) << "paid at once, whatever its type";
        auto* lootbox = hunt->lootboxContainers[size_t(box)]->GetChild(0)->GetComponent<TreasureHunt::Lootbox>();
        EXPECT_EQ(lootbox->rewardText->text, std::to_string(reward.rewardAmount));
        EXPECT_EQ(lootbox->rewardImage->sprite.name, reward.icon.name);
        EXPECT_TRUE(Find("Cell" + std::to_string(box + 1))->GetChild(1)->activeSelf()) << "the opened marker";
        EXPECT_TRUE(hunt->CoinsAdding[size_t(box)]->activeSelf()) << "the coin burst";
        // The used key: its icon hidden, its animation shown with "KeyUsed" for 2 s.
        int used = 2 - pick;
        // Slots empty from the end: pick 0 uses slot 2, pick 1 slot 1 and pick 2 slot 0.
        EXPECT_FALSE(hunt->KeySImage[size_t(used)]->activeSelf());
        auto* anim = hunt->KeySAnimation[size_t(used)].Get();
        EXPECT_TRUE(anim->activeSelf());
        EXPECT_TRUE(anim->GetComponent<engine::Animator>()->GetBool("KeyUsed"));
        Step(2.0);
        EXPECT_FALSE(anim->activeSelf());
        EXPECT_FALSE(anim->GetComponent<engine::Animator>()->GetBool("KeyUsed"));
    }
    // Picks are recorded by reward entry in the order made. Box numbers would differ with each
    // shuffle.
    EXPECT_EQ(hunt->selectedRewardIds, (std::vector<int>{0, 1, 2}));
}

TEST_F(Hunt, TheCoinTextCatchesUpThreeSecondsAfterThePick) {
    OpenHunt();
    std::string before = TextOf("totalGem1Text");
    Pick(BoxOf(8));
    // 2.9 s falls just short of the delay, and the 0.12 s added below brings the total to 3.02 s,
    // just past it.
    Step(2.9);
    EXPECT_EQ(TextOf("totalGem1Text"), before);
    Step(0.12);
    EXPECT_EQ(TextOf("totalGem1Text"), std::to_string(Int("TotalCoins")));
}

TEST_F(Hunt, RefusedPicksChangeNothing) {
    OpenHunt();
    int box = BoxOf(0);
    Pick(box);
    // An opened box, and a box whose reward entry is gone, are refused.
    int lost = BoxOf(1);
    // The box was looked up before this line, because afterwards the entry gives -1 and its box
    // can no longer be found.
    hunt->LootboxRewards[1].lootboxId = -1;
    // Gathers all the state a pick could touch into one comparable value. It captures by
    // reference, so each call reads the hunt as it is at that moment.
    auto snapshot = [&] {
        return std::tuple{Int("TotalCoins"), hunt->keyCount, hunt->openedLootboxCount, hunt->tempIndexs,
                          ActiveCount(hunt->KeySImage), OpenedBoxes()};
    };
    auto before = snapshot();
    Pick(box);
    Pick(lost);
    // Called directly because no box exists to tap for an index outside 0 to 8.
    hunt->LootboxSelected(42);  // outside the boxes
    EXPECT_EQ(snapshot(), before);
    // No key in hand.
    Pick(BoxOf(2));
    Pick(BoxOf(3));
    ASSERT_EQ(hunt->keyCount, 0);
    // The baseline is taken again, since the two accepted picks above have changed coins, keys and
    // markers.
    before = snapshot();
    Pick(BoxOf(4));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Hunt, OutOfKeysTwiceOffersThreeMoreThenContinue) {
    AdsUp("grant");
    OpenHunt();
    for (int round = 0; round < 3; ++round) {
        PickThree(round * 3);  // by box: every box once
        EXPECT_EQ(hunt->keyCount, 0);
        EXPECT_TRUE(Shown("noMoreKeyLabel"));
        EXPECT_TRUE(Shown("noMoreKeyText"));
        EXPECT_TRUE(Shown("NOThanksBtn"));
        EXPECT_FALSE(Shown("TabToOpen"));
        if (round < 2) {
            EXPECT_TRUE(Shown("AddKeysBtn"));
            EXPECT_EQ(TextOf("NOThanksText"), "No Thanks");
            Tap("AddKeysBtn");
            FinishVideo();
            // A repeated delivery must leave three keys, not six.
            hunt->AddKey();  // the reward delivered twice
            EXPECT_EQ(hunt->keyCount, 3);
            EXPECT_EQ(ActiveCount(hunt->KeySImage), 3);
            EXPECT_TRUE(Shown("TabToOpen"));
            EXPECT_FALSE(Shown("NOThanksBtn"));
            // The first refill brings the keys handed out to six and the label stays; the second
            // brings them to nine, one for each box, and the label goes.
            EXPECT_EQ(Shown("noMoreKeyLabel"), round == 0) << "the label goes once the ninth key is in hand";
        }
    }
    EXPECT_FALSE(Shown("AddKeysBtn"));
    EXPECT_EQ(TextOf("NOThanksText"), "Continue!");
    hunt->AddKey();
    EXPECT_EQ(hunt->keyCount, 0) << "nine opened: no more keys";
    // One request for each of the first two rounds; the direct calls to AddKey show no video.
    EXPECT_EQ(Requests("ShowRewarded", "AddKeys_Ad"), 2);
    Step(4);  // every burst, key flight and gathering has run
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Hunt, AVideoWithheldOrUnfilledGivesNoKeys) {
    AdsUp("withhold");
    OpenHunt();
    PickThree(0);
    Tap("AddKeysBtn");
    FinishVideo();
    EXPECT_EQ(hunt->keyCount, 0) << "withheld";
    // The ad answer is switched between the two taps, so one hunt covers both ways of getting no
    // reward.
    platform::services::AdAnswers::Rewarded("none");
    Step(1);
    Tap("AddKeysBtn");
    FinishVideo();
    EXPECT_EQ(hunt->keyCount, 0) << "unfilled";
    EXPECT_TRUE(Shown("AddKeysBtn"));
    EXPECT_GE(Requests("ShowRewarded", "AddKeys_Ad"), 1);
}

TEST_F(Hunt, LeavingLoadsTheLoaderForTheHubAtOnce) {
    OpenHunt();
    PickThree(0);
    // Cleared so that the name found below can only come from leaving the hunt.
    GameConstants::ScenetoLoad = "";
    Tap("NOThanksBtn");
    EXPECT_EQ(GameConstants::ScenetoLoad, "EventSelection");
    EXPECT_EQ(Scene(), "Loading2");
}

TEST_F(Hunt, ALaterHuntRegistersItself) {
    OpenHunt();
    engine::Ref<GameController> first = hunt;
    Load("RewardOnly");
    // The reference turns false once loading the scene has destroyed the old controller, and the
    // static accessor must not keep pointing at it.
    EXPECT_FALSE(first);
    EXPECT_EQ(GameController::ins(), nullptr);
    OpenHunt();
    EXPECT_NE(hunt, first.Get());
}

TEST_F(Hunt, EveryBoxHidesOneRewardAndEveryOrderIsReachable) {
    OpenHunt();
    std::set<int> boxes;
    for (auto& r : hunt->LootboxRewards) boxes.insert(r.lootboxId);
    // With nine entries, a duplicate box would leave another number out, so equality with the full
    // set also rules out duplicates.
    EXPECT_EQ(boxes, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    std::set<std::vector<int>> orders;
    // Fixed seeds repeat the same 200 shuffles in each run. Three items have 3 * 2 * 1 = 6 orders,
    // and all six must turn up.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random random(seed);
        std::vector<int> order{0, 1, 2};
        GameController::Shuffle(order, random);
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace game::testing
