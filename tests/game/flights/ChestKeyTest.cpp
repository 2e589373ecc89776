/*
 * Follows the key that flies into a chest panel's slot, and the stored key count that goes with
 * it. The stored count picks the slot when the flight begins, and it changes only when the key
 * lands, so timing is checked on both sides of the landing. The third key sets the flag that opens
 * the chest hunt and returns the count to 0. The last tests take away the slots or the template to
 * pin down what is still counted then.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/frontend/RewardFlights.h"
#include "tests/game/flights/RewardFixture.h"

namespace game::testing {
namespace {

class ChestKey : public RewardFixture {
protected:
    // A loser's panel flies no key of its own, so the flight is started here alone.
    void OpenWith(int stored) {
        // Stored before the panel opens, because the panel fills its key row from this value as it
        // switches on.
        engine::Prefs::SetInt("KeyCounts", stored);
        Open(false);
        Step(1.5);  // the key row has grown in
    }
    void Fly() { panel->keyGenrator->ShowKeysTOBoxAnimChestPanel(); }
    engine::GameObject* FlyingKey() { return engine().Find("FlyingKey"); }
    int FilledShown() { return ActiveCount(panel->keysFill); }
};

// Slot is an index from 0, so two keys already held send the next one to index 2.
struct StoredCase {
    int stored, slot;
};
class ChestKeyByStore : public ChestKey, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(ChestKeyByStore, FliesIntoItsSlotAndCountsOnLanding) {
    const auto [stored, k] = GetParam();
    OpenWith(stored);
    EXPECT_EQ(FilledShown(), k) << "the keys already held show on the panel's switch-on";
    Fly();
    // At 60 frames a second, 7 frames are 0.117 s and 8 are 0.133 s, which puts the 0.125 s start
    // between the two checks.
    Frames(7);
    EXPECT_EQ(FlyingKey(), nullptr);
    Frames(1);  // 0.125 s
    engine::GameObject* key = FlyingKey();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->parent(), panel->Keys[size_t(k)].Get());
    EXPECT_GT(key->localScale().x, 1.9f) << "set off at scale 2";
    EXPECT_LT(engine::Distance(key->position(), panel->KeysCard->Find("KeyIcon")->position()), 40.0f)
        << "one frame from the key card's icon";
    // Takes off the 8 frames already run, so the clock stands at 1.10 s.
    Step(1.10 - 8.0 / 60);
    EXPECT_EQ(Int("KeyCounts"), stored) << "not landed at 1.10 s";
    Step(0.05);
    // The new count comes from the slot, not from the stored value: 7 flies to index 0 and leaves
    // 1, while index 2 completes the set and leaves 0.
    EXPECT_EQ(Int("KeyCounts"), k < 2 ? k + 1 : 0) << "landed by 1.15 s";
    EXPECT_TRUE(panel->keysFill[size_t(k)]->activeSelf());
    EXPECT_EQ(GiftBoxScript2::openChestBoxs, k == 2);
    Step(1);
    EXPECT_LT(engine::Distance(key->position(), panel->Keys[size_t(k)]->position()), 10.0f) << "in the slot, and it stays";
}

// A stored count outside 0..2 reads as 0: slot 1, and the landing stores 1.
INSTANTIATE_TEST_SUITE_P(Stored, ChestKeyByStore,
                         ::testing::Values(StoredCase{0, 0}, StoredCase{1, 1}, StoredCase{2, 2}, StoredCase{-1, 0},
                                           StoredCase{7, 0}));

TEST_F(ChestKey, TheThirdKeyOpensTheHuntAndTheNextPanelShowsNoFilledKey) {
    OpenWith(2);
    Fly();
    Step(1.2);
    EXPECT_TRUE(GiftBoxScript2::openChestBoxs);
    EXPECT_EQ(Int("KeyCounts"), 0);
    OpenWith(0);
    EXPECT_EQ(FilledShown(), 0);
}

TEST_F(ChestKey, TwoFlightsTogetherAimAtOneSlotAndCountInTurn) {
    OpenWith(0);
    Fly();
    Fly();
    // Both keys are in the air at 0.2 s and neither has landed, so the count still reads 0 and
    // both aim at the first slot. Each landing then adds one, giving 2.
    Step(0.2);
    int n = 0;
    for (auto* child : panel->Keys[0]->children()) n += child->name == "FlyingKey";
    EXPECT_EQ(n, 2);
    Step(1);
    EXPECT_EQ(Int("KeyCounts"), 2);
}

TEST_F(ChestKey, AWinnersPanelFliesOneKeyALosersNone) {
    for (bool winner : {true, false}) {
        engine::Prefs::SetInt("KeyCounts", 0);
        Open(winner);
        Step(9);
        EXPECT_EQ(Int("KeyCounts"), winner ? 1 : 0);
    }
}

TEST_F(ChestKey, AKeyWithNoSlotToFlyToCountsAtOnce) {
    OpenWith(1);
    panel->Keys.clear();
    Fly();
    // Far too short for a flight, so the count can only have come from the fallback. The log
    // numbers slots from 1, hence "slot 2" for one stored key.
    Step(0.15);
    EXPECT_EQ(Int("KeyCounts"), 2);
    EXPECT_EQ(FlyingKey(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("no slot 2", engine::LogLevel::Error));
}

TEST_F(ChestKey, WithoutATemplateNoKeyFlies) {
    OpenWith(1);
    panel->keyGenrator->coin = {};
    Fly();
    // Longer than a full flight. Unlike a missing slot, a missing template leaves the count as it
    // was.
    Step(1.5);
    EXPECT_EQ(Int("KeyCounts"), 1);
}

}  // namespace
}  // namespace game::testing
