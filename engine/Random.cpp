/*
 * Spreads one 64-bit seed over four 32-bit state words that Next advances; all other draws go
 * through Next, so the sequence of calls decides every result.
 */
#include "engine/Random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must stay within 1 to 31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    s_[3] = uint32_t(b >> 32);
    // An all-zero state would only ever produce zeros.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::Next() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes below.
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, as the difference can overflow int.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
    // Scales the draw without division: 0x80000000 over [0, 10) gives 5.
    return int(int64_t(min) + int64_t((uint64_t(Next()) * span) >> 32));
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

float Random::Value() { return UnitFromBits(Next()); }

uint64_t Random::Derive() { return (uint64_t(Next()) << 32) | Next(); }

}  // namespace engine
