/*
 * Checks integer arithmetic that stops at the int limits and the stored counter that uses it. The
 * counter reads a preference, adds to it, and both stores and returns the result.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/StoredCounters.h"

namespace game {
namespace {

// For example, 2147483600 + 300 is 253 above INT_MAX and stops there, and INT_MIN * -1 is one
// above it. INT_MAX + INT_MIN fits, so its sum stays -1.
TEST(StoredCounters, SumsAndProductsStopAtTheLimits) {
    struct Case {
        int a, b, sum, product;
    } const cases[] = {
        {2, 3, 5, 6},
        {INT_MAX, 1, INT_MAX, INT_MAX},
        {2147483600, 300, INT_MAX, INT_MAX},
        {INT_MIN, -1, INT_MIN, INT_MAX},
        {INT_MAX, INT_MIN, -1, INT_MIN},
        {-5, 3, -2, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(SaturatingMul(c.a, c.b), c.product);
    }
}

TEST(StoredCounters, AddingToAStoredCountSaturatesAndANegativeOneStartsFromZero) {
    engine::Engine e;
    engine::Log::SetEcho(false);
    engine::Log::StartCapture();
    engine::Prefs::SetInt("TotalWins", INT_MAX - 1);
    EXPECT_EQ(AddToStoredCount("TotalWins", 5), INT_MAX);
    EXPECT_EQ(engine::Prefs::GetInt("TotalWins"), INT_MAX);
    EXPECT_EQ(AddToStoredCount("Missing", 7), 7);
    // A negative count is treated as 0, so adding 10 gives 10 and not -30, and the bad value is
    // logged as an error.
    engine::Prefs::SetInt("EarnedCoins", -40);
    EXPECT_EQ(AddToStoredCount("EarnedCoins", 10), 10);
    EXPECT_TRUE(engine::Log::Contains("'EarnedCoins' is -40", engine::LogLevel::Error));
    engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace game
