#pragma once
#include <optional>
#include <string>

namespace game {

// The splash's launch keys, in their order, on the current store.
void WriteLaunchKeys();

// The memory-size bucket of the "Ram" report; none on a bound (1000, 2000, 3000, 4000 MB).
std::optional<std::string> RamBucket(int systemMemoryMb);

// Below this the resolution is halved at start.
inline constexpr int kLowMemoryMb = 2100;

}  // namespace game
