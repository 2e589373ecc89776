#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

class Driver;

// "2027-01-01T09:00:00Z" (or without the "Z" for a local reading) and back, years 0001..9999.
std::optional<int64_t> ParseIsoUtc(std::string_view text);
std::string FormatIso(int64_t unixSeconds, bool utc);

// The wall clock a run starts from (--clock): it then follows the unscaled step time.
void StartSteppedWallClock(engine::Engine& e, int64_t utcSeconds);

// "clock", "clock set ISO", "clock +H", "clock -H", "clock +H:MM:SS", "clock zone MINUTES".
void AddClockCommands(Driver& driver);

}  // namespace app
