/*
 * Checks the shared GameConstants values and the random points drawn for an item's tier. Fields
 * are listed in tables as pointers to members inside a variant, so Dirty can spoil and Read can
 * fetch bools, numbers and strings through the same loop. The values are global and outlive a
 * test, so a test that relies on them reinitialises them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/Engine.h"
#include "game/core/GameConstants.h"
#include "game/core/ItemTier.h"

namespace game {
namespace {

using V = GameConstantsValues;
using Field = std::variant<bool V::*, int V::*, float V::*, std::string V::*>;
using Value = std::variant<bool, int, float, std::string>;

// The lambda spells out its return type because std::visit needs the same type for every
// alternative.
Value Read(const Field& f) {
    return std::visit([](auto member) -> Value { return GameConstants::values.*member; }, f);
}

// A value no initial value equals.
void Dirty(const Field& f) {
    std::visit(
        [](auto member) {
            using T = std::remove_reference_t<decltype(GameConstants::values.*member)>;
            // A bool has no third value to take, so it is flipped. Dirtying the same bool twice
            // would restore it, so a table should list a field once.
            if constexpr (std::is_same_v<T, bool>)
                GameConstants::values.*member = !(GameConstants::values.*member);
            else if constexpr (std::is_same_v<T, std::string>)
                GameConstants::values.*member = "dirty";
            else
                GameConstants::values.*member = T(-77);
        },
        f);
}

// `initial` must hold the same alternative as the field's type, since variants holding different
// alternatives never compare equal.
struct InitialCase {
    const char* name;
    Field field;
    Value initial;
};

// Hence 0.0f for timeElapsed, as a plain 0 would be stored as an int, and std::string around the
// literals.
const InitialCase kInitial[] = {
    {"ScenetoLoad", &V::ScenetoLoad, std::string("EventSelection")},
    {"FreeMode", &V::FreeMode, true},
    {"SoundOn", &V::SoundOn, true},
    {"PhotoNo", &V::PhotoNo, 1},
    {"hastoshowAd", &V::hastoshowAd, true},
    {"EventName", &V::EventName, std::string()},
    {"ModeName", &V::ModeName, std::string()},
    {"FromWhichScene", &V::FromWhichScene, 0},
    {"SceneSeq", &V::SceneSeq, 0},
    {"SelectedState", &V::SelectedState, 0},
    {"UpDateEventNo", &V::UpDateEventNo, 0},
    {"isLockedClicked", &V::isLockedClicked, false},
    {"isAfterHairs", &V::isAfterHairs, false},
    {"isToGiveNumber", &V::isToGiveNumber, false},
    {"winner", &V::winner, false},
    {"TabCounter", &V::TabCounter, 0},
    {"timeElapsed", &V::timeElapsed, 0.0f},
    {"CommonMinValue", &V::CommonMinValue, 1000},
    {"CommonMaxValue", &V::CommonMaxValue, 3000},
    {"HotMinValue", &V::HotMinValue, 4000},
    {"HotMaxValue", &V::HotMaxValue, 7000},
    {"PremiumMinValue", &V::PremiumMinValue, 8000},
    {"PremiumMaxValue", &V::PremiumMaxValue, 15000},
};

TEST(GameConstants, StartsFromItsInitialValues) {
    // Without this a Reinitialise that skipped a field could pass, because the field might still
    // hold its initial value.
    for (const InitialCase& c : kInitial) Dirty(c.field);
    GameConstants::Reinitialise();
    for (const InitialCase& c : kInitial) EXPECT_EQ(Read(c.field), c.initial) << c.name;
}

// Writes go through the short names and are read from `values`, then the other way round after
// Reinitialise. A name that was a copy would fail one of the two.
TEST(GameConstants, NamesAliasTheirValues) {
    GameConstants::Reinitialise();
    GameConstants::ModeName = "HeavenlyWedding_Event";
    GameConstants::SelectedState = 15;
    EXPECT_EQ(GameConstants::values.ModeName, "HeavenlyWedding_Event");
    EXPECT_EQ(GameConstants::values.SelectedState, 15);
    GameConstants::Reinitialise();
    EXPECT_EQ(GameConstants::ModeName, "");
}

// `reset` is true when ResetValues must bring the field back to its initial value, and false when
// it must leave it as it was.
struct ResetCase {
    const char* name;
    Field field;
    bool reset;
};

const ResetCase kReset[] = {
    {"isLockedClicked", &V::isLockedClicked, true},
    {"isSumittedPanle", &V::isSumittedPanle, true},
    {"isBackBtnClicked", &V::isBackBtnClicked, true},
    {"CheckReward1", &V::CheckReward1, true},
    {"CheckReward3", &V::CheckReward3, true},
    {"CheckReward5", &V::CheckReward5, true},
    {"tempHairNo", &V::tempHairNo, true},
    {"tempLipsNo", &V::tempLipsNo, true},
    {"tempEyesNo", &V::tempEyesNo, true},
    {"winner", &V::winner, false},
    {"Scoring", &V::Scoring, false},
    {"SceneSeq", &V::SceneSeq, false},
    {"ModeName", &V::ModeName, false},
    {"isAfterHairs", &V::isAfterHairs, false},
    {"SubmitIsTrue", &V::SubmitIsTrue, false},
    {"GlowIndex", &V::GlowIndex, false},
};

TEST(GameConstants, ResetValuesClearsTheMatchFlagsOnly) {
    GameConstants::Reinitialise();
    // Both snapshots are copies taken by value, one before the fields are dirtied and one after,
    // so ResetValues cannot change what it is compared with.
    const GameConstantsValues initial = GameConstants::values;
    for (const ResetCase& c : kReset) Dirty(c.field);
    const GameConstantsValues dirty = GameConstants::values;
    GameConstants::ResetValues();
    for (const ResetCase& c : kReset) {
        // Picks the snapshot first and then reads the same member from it. A kept field must equal
        // its dirty value, not merely differ from the initial one.
        Value expected = std::visit([&](auto m) -> Value { return (c.reset ? initial : dirty).*m; }, c.field);
        EXPECT_EQ(Read(c.field), expected) << c.name;
    }
}

struct TierCase {
    const char* tag;
    int min, maxExclusive;
};

TEST(ItemTier, DrawsCoverEachRangeButNeverItsTop) {
    engine::Engine e(engine::EngineOptions{.seed = 11});
    GameConstants::Reinitialise();
    for (TierCase c : {TierCase{"Common", 1000, 3000}, TierCase{"Hot", 4000, 7000}, TierCase{"Primium", 8000, 15000}}) {
        // Both start just outside what they should end at, so the first valid draw replaces them.
        int lo = c.maxExclusive, hi = c.min - 1;
        // Enough draws that missing either end of the range by chance is out of the question.
        for (int i = 0; i < 40 * (c.maxExclusive - c.min); ++i) {
            // The -1 comes back if the tag is not recognised, and would then fail the check on
            // `lo`. Common gets 40 * 2000 = 80,000 draws over 1000 to 2999, each value being
            // expected about 40 times.
            int p = DrawTierPoints(c.tag, -1);
            lo = std::min(lo, p);
            hi = std::max(hi, p);
        }
        EXPECT_EQ(lo, c.min) << c.tag;
        EXPECT_EQ(hi, c.maxExclusive - 1) << c.tag;
    }
}

// Tags match exactly, case included. "common" returns the 321 passed in, and "Premium" has no
// range because the tag in use is "Primium".
TEST(ItemTier, AnyOtherTagKeepsItsPoints) {
    engine::Engine e;
    EXPECT_EQ(DrawTierPoints("common", 321), 321);
    EXPECT_EQ(DrawTierPoints("", 5), 5);
    EXPECT_FALSE(TierRangeOf("Premium"));
}

}  // namespace
}  // namespace game
