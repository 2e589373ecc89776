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
    uint64_t Derive();  // a seed for a generator of its own

private:
    uint32_t s_[4];
};

}  // namespace engine
