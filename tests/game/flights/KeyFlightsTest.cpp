// The hunt's key flight, the diamond burst of the coin card, and what every flight leaves
// stored: nothing but a landed chest key.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/Button.h"
#include "game/core/ContestFlights.h"
#include "game/core/WorldUnits.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/DiamondFlight.h"
#include "game/frontend/RewardEffects.h"
#include "game/frontend/RewardFlights.h"
#include "tests/game/flights/RewardFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

class KeyFlightsTest : public RewardFixture {
protected:
    // Searches direct children only and returns the first name match, or null when there is none,
    // so callers assert the result before using it.
    GameObject* FlyingKeyUnder(GameObject* parent, const char* name) {
        for (auto* c : parent->children())
            if (c->name == name) return c;
        return nullptr;
    }
};

TEST_F(KeyFlightsTest, TheHuntsKeyFliesFromTheUsedSlotMirroredIntoTheBoxAndHides) {
    OpenHunt();
    // Keys are spent from the last slot down, so the first of three picks uses slot 2. The slot is
    // looked up before the pick spends it.
    GameObject* slot = hunt->KeySImage[2]->parent();
    Pick(4);
    GameObject* cell = hunt->lootboxContainers[4]->parent();
    // One frame is enough for the key to exist while it is still near its start, which the
    // distance bound of 60 relies on.
    Frames(1);
    GameObject* key = FlyingKeyUnder(cell, "HuntFlyingKey");
    ASSERT_NE(key, nullptr) << "it goes under the box's cell";
    EXPECT_LT(engine::Distance(key->position(), slot->position()), 60.0f) << "from the used key's slot";
    Step(0.52);
    // The mirroring is a y scale of -1 at full size. It can be compared exactly because the flight
    // has ended by 0.52 s.
    EXPECT_EQ(key->localScale(), (engine::Vec3{1, -1, 1}));
    EXPECT_FLOAT_EQ(key->transform.localRotationZ, 83);
    EXPECT_LT(engine::Distance(key->position(), cell->position()), 3.0f) << "on the box";
    EXPECT_FALSE(key->activeSelf()) << "hidden when it lands";
}

TEST_F(KeyFlightsTest, TheContestsHuntKeyVariantEndsThirtyFivePixelsLeft) {
    OpenHunt();
    GameObject* host = engine().CreateObject("ContestKeys", hunt->gameObject());
    auto& contest = host->AddComponent<KeysGenerator2>();
    // The added component borrows its coin from the hunt's own generator, since nothing else in
    // this test fills that field.
    contest.coin = hunt->KeyesGenrater->GetComponent<KeysGenerator>()->coin;
    Frames(1);
    // The index is set by hand in place of a pick, so the key must head for box 0, whose cell is
    // measured below.
    hunt->tempIndex = 0;
    contest.ShowKeysTOBoxAnim();
    Step(0.55);
    GameObject* cell = hunt->lootboxContainers[0]->parent();
    GameObject* key = contest.tempkey.Get();
    ASSERT_NE(key, nullptr);
    EXPECT_NEAR(key->position().x - cell->position().x, -35, 2);
    EXPECT_NEAR(key->position().y, cell->position().y, 2);
}

TEST_F(KeyFlightsTest, TheCoinCardBurstsDiamondsUnderTheCoinBarOncePerPanel) {
    Open(false);
    Step(6);  // the card is in
    // The burst is parented to the third child of the bar, so both the count and the distances are
    // read from there.
    GameObject* end = panel->CoinBar->GetChild(2);
    Tap("DiamondsCard");
    // The second tap must add nothing: another burst would make the count 22.
    Tap("DiamondsCard");
    Step(0.5);
    int diamonds = 0;
    for (auto* c : end->children()) diamonds += c->name == "BurstDiamond";
    EXPECT_EQ(diamonds, 11) << "eleven diamonds, once";
    // The spread is 0.6 world units turned into pixels, plus one pixel of slack. Since x and y are
    // checked apart, the allowed area is a square around the card, not a circle.
    const float reach = WorldUnits::ToPixels(0.6f) + 1;
    for (auto* c : end->children()) {
        engine::Vec3 d = c->position() - panel->DiamondsCard->position();
        EXPECT_LE(std::abs(d.x), reach);
        EXPECT_LE(std::abs(d.y), reach);
    }
    EXPECT_NE(engine().Find("ChestCoins"), nullptr) << "the chest's coins set off";
}

TEST_F(KeyFlightsTest, EveryFlightRunToItsEndChangesNothingStoredButALandedKey) {
    AdsUp("grant");
    OpenHunt();
    Step(2);
    // This is a copy, so erasing from it leaves the real store alone. KeyCounts is dropped from
    // both snapshots because a landing chest key may change it; all other entries must match
    // exactly.
    auto stored = engine().prefs().values();
    stored.erase("KeyCounts");
    // Every flight of the panel and the hunt, run again to its end.
    panel->keyGenrator->ShowDiamonds();
    panel->diamondsGenrater->PlayDiamondsAnim();
    hunt->KeyesGenrater->GetComponent<KeysGenerator>()->ShowKeysTOBoxAnim();
    for (auto& burst : hunt->CoinsAdding) burst->SetActive(true);
    // Switching it off first makes the next line a real change from inactive to active, even if it
    // was already showing.
    hunt->TabToOpen->SetActive(false);
    hunt->TabToOpen->SetActive(true);
    engine().FindObjectOfType<Player>()->ShowCoinsAnim();
    panel->keyGenrator->ShowKeysTOBoxAnimChestPanel();
    Step(6);
    auto after = engine().prefs().values();
    // The key count must still be stored after the landing; only its value is left out of the
    // comparison.
    EXPECT_EQ(after.count("KeyCounts"), 1u);
    after.erase("KeyCounts");
    EXPECT_EQ(after, stored);
}

TEST_F(KeyFlightsTest, EveryListTheFlightsIndexIsFull) {
    OpenHunt();
    EXPECT_EQ(hunt->KeySImage.size(), 3u);
    EXPECT_EQ(hunt->KeySAnimation.size(), 3u);
    EXPECT_EQ(hunt->keyCount, 3);
    ASSERT_EQ(hunt->LootboxRewards.size(), 9u);
    EXPECT_EQ(hunt->lootboxContainers.size(), 9u);
    EXPECT_EQ(hunt->CoinsAdding.size(), 9u);
    int total = 0;
    for (auto& r : hunt->LootboxRewards) total += r.rewardAmount;
    // The sum catches a changed amount that the count of nine entries would let through.
    EXPECT_EQ(total, 2625);
    for (size_t i = 0; i < 9; ++i) {
        GameObject* container = hunt->lootboxContainers[i].Get();
        ASSERT_NE(container, nullptr);
        EXPECT_GE(container->childCount(), 1) << "its box";
        // Tests read the opened marker as child 1 of the cell, so two children are the least that
        // keeps that index valid.
        EXPECT_GE(container->parent()->childCount(), 2) << "its opened marker";
        // The three key slots are visited in turn through the remainder: box 7, for example,
        // checks slot 1.
        EXPECT_TRUE(hunt->CoinsAdding[i] && hunt->KeySImage[i % 3] && hunt->KeySAnimation[i % 3]);
    }
    EXPECT_TRUE(hunt->keyCountText && hunt->totalGem1Text && hunt->AddKeysBtn && hunt->NOThanksBtn && hunt->TabToOpen &&
                hunt->noMoreKeyLabel && hunt->noMoreKeyText && hunt->KeyesGenrater && hunt->lootboxPrefab);
    // The diamond burst uses child 2 of the bar, which needs at least three children.
    EXPECT_GE(panel->CoinBar->childCount(), 3);
    EXPECT_EQ(panel->Keys.size(), 3u);
    EXPECT_EQ(panel->keysFill.size(), 3u);
    auto* fireworks = panel->fireworkPS->GetComponent<FireWorks>();
    ASSERT_NE(fireworks, nullptr);
    EXPECT_EQ(fireworks->FireWorksCount.size(), 4u);
    EXPECT_FALSE(panel->diamondsGenrater->obj->GetComponent<coinsSpriteChange>()->DiamondImages.empty());
    EXPECT_TRUE(panel->keyGenrator->coin && panel->keyGenrator->Diamonds && panel->keyGenrator->startingPosition);
    EXPECT_TRUE(engine().FindObjectOfType<Player>()->coinsManager);
}

}  // namespace
}  // namespace game::testing
