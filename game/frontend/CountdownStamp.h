#pragma once
// The countdown rule the timed gifts share, and the stamp texts they store. Pure: every
// function takes "now" and the time-zone offset from its caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace game {

namespace stamps {
// 100-nanosecond ticks since 0001-01-01 00:00 UTC.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
inline constexpr int64_t kMaxMilliseconds = kMaxTicks / kTicksPerMillisecond;
// What a missing stamp reads as: 1922-03-01 00:00, plain local ticks, long finished.
inline constexpr int64_t kMissingStampTicks = 606'259'296'000'000'000;
inline constexpr uint64_t kLocalMarker = uint64_t(1) << 63;
}  // namespace stamps

int64_t UtcTicksOf(int64_t unixUtcSeconds);
int64_t LocalTicksOf(int64_t unixUtcSeconds, int offsetMinutes);

// The stored text of a countdown started now: the UTC instant with the local marker set, so
// the same instant writes the same text in every zone.
std::string WriteCountdownStamp(int64_t unixUtcSeconds);

enum class StampRead { Ok, Missing, Damaged };

struct ReadStamp {
    int64_t localTicks = stamps::kMissingStampTicks;
    StampRead status = StampRead::Missing;
};

// A whole signed 64-bit decimal and nothing else (no spaces, no sign '+', no exponent).
bool ParseWholeInt64(std::string_view text, int64_t& out);

// A missing or damaged stamp reads as the 1922 default, so its countdown counts as finished.
ReadStamp ReadCountdownStamp(const engine::PrefValue* stored, int offsetMinutes);

// E, R and the result R - 1 of the countdown rule, all saturating at the 32-bit range.
struct Countdown {
    int elapsed = 0;    // E
    int remaining = 0;  // R
    int result = 0;     // R - 1
    bool finished() const { return result <= 0; }
};

int SaturateToInt(double value);
Countdown EvaluateCountdown(int64_t stampLocalTicks, int64_t nowLocalTicks, float hours);

// "{0:D2}:{1:D2}:{2:D2}" of hours, minutes and seconds, each part truncating toward zero.
std::string CountdownText(int seconds);
// The same into a reused buffer, for the per-frame path.
void CountdownText(int seconds, std::string& out);

// The millisecond stamp of the daily gift: local ticks / 10,000.
std::string MillisecondStamp(int64_t unixUtcSeconds, int offsetMinutes);
// Whole 24-hour days from a millisecond stamp to now, the division in single precision.
int DayIndex(int64_t stampMilliseconds, int64_t nowMilliseconds);

}  // namespace game
