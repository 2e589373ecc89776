#pragma once
#include <cstdint>

// Counts every heap allocation of the benchmark executable, whoever makes it (operator new
// ends in malloc). Read it around a steady step to show that the step allocates nothing.
namespace bench {
uint64_t AllocationCount();
}
