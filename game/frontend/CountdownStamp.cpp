/*
 * Turns clock seconds into stored stamp text and back, and works out how much of a wait is left.
 * WriteCountdownStamp stores a UTC instant, ReadCountdownStamp brings it back as local ticks, and
 * EvaluateCountdown subtracts it from a local "now". Both sides of that subtraction must use the
 * same zone offset, or the wait shifts by the difference. Bad text never throws: it comes back as
 * a status with the long-finished default.
 */
#include "game/frontend/CountdownStamp.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {

using namespace stamps;

int64_t UtcTicksOf(int64_t unixUtcSeconds) { return kUnixEpochTicks + unixUtcSeconds * kTicksPerSecond; }

int64_t LocalTicksOf(int64_t unixUtcSeconds, int offsetMinutes) {
    return UtcTicksOf(unixUtcSeconds + int64_t(offsetMinutes) * 60);
}

std::string WriteCountdownStamp(int64_t unixUtcSeconds) {
    // The marker is the sign bit, so a marked stamp is written as a negative number and the reader
    // tells the two kinds apart by sign. Real tick counts stay below 2^62, so the bit is free.
    const uint64_t bits = uint64_t(UtcTicksOf(unixUtcSeconds)) | kLocalMarker;
    return std::to_string(int64_t(bits));
}

bool ParseWholeInt64(std::string_view text, int64_t& out) {
    if (text.empty() || text.front() == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters: "12a" parses as 12 but stops early. In that case
    // out already holds 12, so use it only when the result is true.
    return ec == std::errc{} && end == text.data() + text.size();
}

ReadStamp ReadCountdownStamp(const engine::PrefValue* stored, int offsetMinutes) {
    if (!stored) return {};
    const auto* text = std::get_if<std::string>(stored);
    int64_t value = 0;
    if (!text || !ParseWholeInt64(*text, value)) return {kMissingStampTicks, StampRead::Damaged};
    if (value < 0) {
        // A negative value is UTC, so the range is checked on the bare ticks before the offset is
        // added. A positive value is local already and takes no offset.
        const int64_t utcTicks = int64_t(uint64_t(value) & ~kLocalMarker);
        if (utcTicks > kMaxTicks) return {kMissingStampTicks, StampRead::Damaged};
        return {utcTicks + int64_t(offsetMinutes) * 60 * kTicksPerSecond, StampRead::Ok};
    }
    if (value > kMaxTicks) return {kMissingStampTicks, StampRead::Damaged};
    return {value, StampRead::Ok};
}

int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Converting a double outside the int range is undefined, so the ends are caught before the
    // cast.
    if (value >= double(INT_MAX)) return INT_MAX;
    if (value <= double(INT_MIN)) return INT_MIN;
    return int(value);
}

Countdown EvaluateCountdown(int64_t stampLocalTicks, int64_t nowLocalTicks, float hours) {
    Countdown c;
    const double seconds = double(nowLocalTicks - stampLocalTicks) / double(kTicksPerSecond);
    // With a two-hour wait and 90.5 s gone, elapsed is 90, remaining 7200 - 90 = 7110 and result
    // 7109. The INT_MIN test below keeps the final subtraction from overflowing.
    c.elapsed = SaturateToInt(std::floor(double(float(seconds))));
    c.remaining = SaturateToInt(std::floor(double(hours * 3600.0f - float(c.elapsed))));
    c.result = c.remaining == INT_MIN ? INT_MIN : c.remaining - 1;
    return c;
}

namespace {
void AppendPart(std::string& out, int part) {
    char buf[16];
    // The sign is written apart so that a negative part keeps two digits: -65 seconds reads
    // "00:-01:-05".
    const int n = part < 0 ? std::snprintf(buf, sizeof buf, "-%02d", -part) : std::snprintf(buf, sizeof buf, "%02d", part);
    out.append(buf, size_t(n));
}
}  // namespace

void CountdownText(int seconds, std::string& out) {
    out.clear();
    AppendPart(out, seconds / 3600);
    out.push_back(':');
    AppendPart(out, (seconds % 3600) / 60);
    out.push_back(':');
    AppendPart(out, seconds % 60);
}

std::string CountdownText(int seconds) {
    std::string out;
    CountdownText(seconds, out);
    return out;
}

std::string MillisecondStamp(int64_t unixUtcSeconds, int offsetMinutes) {
    return std::to_string(LocalTicksOf(unixUtcSeconds, offsetMinutes) / kTicksPerMillisecond);
}

int DayIndex(int64_t stampMilliseconds, int64_t nowMilliseconds) {
    const float days = float(nowMilliseconds - stampMilliseconds) / 86'400'000.0f;
    // Floor, not truncation: 36 hours give day 1, and a clock set one hour before the stamp gives
    // -1 rather than 0.
    return SaturateToInt(std::floor(double(days)));
}

}  // namespace game
