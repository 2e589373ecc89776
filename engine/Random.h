#pragma once
#include <cstdint>

namespace engine {

// A small, seedable generator (xoshiro128**) so every run with one seed draws the same.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t Next();
    // [min, max): an empty range gives min.
    int Range(int min, int maxExclusive);
    // [min, max]: both ends reachable.
    float Range(float min, float maxInclusive);
    float Value();  // [0, 1]
    // The draw behind Value: 0 maps to 0 and the largest draw to 1.
    static float UnitFromBits(uint32_t bits) { return float(bits) / 4294967295.0f; }
    uint64_t Derive();  // a seed for a generator of its own

private:
    uint32_t s_[4];
};

}  // namespace engine
