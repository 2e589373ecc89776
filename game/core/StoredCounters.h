#pragma once
#include <string_view>

namespace game {

// Sums and products of counters stop at int's limits instead of wrapping round: a player
// at the top keeps the top, never a negative balance.
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = (long long)a + b;
    return sum > 2147483647LL ? 2147483647 : (sum < -2147483647LL - 1 ? -2147483647 - 1 : int(sum));
}
constexpr int SaturatingMul(int a, int b) {
    const long long product = (long long)a * b;
    return product > 2147483647LL ? 2147483647 : (product < -2147483647LL - 1 ? -2147483647 - 1 : int(product));
}

// A stored counter that counts up from 0 (coins, experience, wins, totals). A negative value
// read back can only come from damage: it is logged and read as 0.
int ReadStoredCount(std::string_view key);
// The counter plus `amount`, saturated, stored; returns what was stored.
int AddToStoredCount(std::string_view key, int amount);

}  // namespace game
