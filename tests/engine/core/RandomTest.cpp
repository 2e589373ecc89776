/*
 * Pins down what callers of the random generator rely on: equal seeds repeat a sequence, integer
 * ranges leave out their maximum, and float ranges can reach both ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

namespace {

TEST(RandomSource, OneSeedDrawsOneSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        // One difference in 100 draws is enough, as two seeds may agree on a single draw.
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomSource, IntegerRangesExcludeTheirMaximum) {
    engine::Random r(1);
    std::set<int> seen;
    // With 2000 draws over five values, missing one by chance is practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomSource, AnEmptyIntegerRangeGivesItsMinimum) {
    engine::Random r(1);
    // A reversed range such as 5 to 2 counts as empty too and gives 5.
    for (auto [lo, hi] : {std::pair{5, 5}, std::pair{5, 2}, std::pair{-3, -3}}) EXPECT_EQ(r.Range(lo, hi), lo);
}

TEST(RandomSource, FloatRangesIncludeBothEnds) {
    EXPECT_EQ(engine::Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(engine::Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    engine::Random r(9);
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        float v = r.Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        lo = std::min(lo, v - 2), hi = std::max(hi, v - 2);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomSource, DerivedSeedsGiveGeneratorsOfTheirOwn) {
    engine::Random parent(5), again(5);
    // Both parents have the same seed and derive once, so their children must match.
    engine::Random child(parent.Derive()), twin(again.Derive());
    EXPECT_EQ(child.Next(), twin.Next());
    EXPECT_NE(parent.Next(), child.Next());
}

}  // namespace
