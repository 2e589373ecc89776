/*
 * Lets a script read and move the wall clock and its time zone. A move first becomes a target in
 * UTC seconds, is checked against the years 0001 to 9999, and only then is set on a
 * SteppedWallClock, which takes the place of the system clock when needed. ParseIsoUtc and
 * FormatIso convert between text and seconds with the calendar arithmetic here, so the host's time
 * zone plays no part. The zone offset is kept apart from the UTC time and shifts only the local
 * reading in the answer.
 */
#include "app/ClockCommands.h"

#include <charconv>
#include <cmath>

#include "app/Driver.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/Device.h"

namespace app {
namespace {

using Answer = Driver::Answer;

// Unix seconds of 0001-01-01 and of the second after 9999-12-31 23:59:59.
constexpr int64_t kMinUnix = -62'135'596'800;
constexpr int64_t kEndUnix = 253'402'300'800;

// Days from 1970-01-01 to a date of the Gregorian calendar. Years are counted from March, so a
// leap day falls at the end of its year and the month lengths follow one formula. For 1970-01-01
// the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468
// gives 0.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. Taking 399 off a
    // negative year makes the division round down, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years. Day 0 becomes 719468, which is
// era 4 and doe 135080; that gives yoe 369, doy 306 and mp 10, and so January 1 of 1970.
void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out so that the rest divides by 365. The last term matters on the final
    // day of an era only: for 2000-02-29 doe is 146096, and without it yoe would come out as 400
    // instead of 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// Reads exactly `count` digits, with no sign or space allowed. On false `out` may hold a partial
// value, so callers use it only after true.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

bool InRange(int64_t unixSeconds) { return unixSeconds >= kMinUnix && unixSeconds < kEndUnix; }

engine::WallClock& Wall(engine::Engine& e) { return e.wallClock(); }

// A system-clock run's first move starts from the system's reading.
engine::SteppedWallClock& Stepped(engine::Engine& e) {
    if (auto* s = dynamic_cast<engine::SteppedWallClock*>(&e.wallClock())) return *s;
    // The replaced clock is gone after this call, so the new one is fetched again below.
    StartSteppedWallClock(e, e.wallClock().NowUtcSeconds());
    return dynamic_cast<engine::SteppedWallClock&>(e.wallClock());
}

// "+24", "-1.5" (hours) or "+7:59:58" (H:MM:SS), in whole seconds.
std::optional<int64_t> ParseMove(std::string_view w) {
    if (w.size() < 2 || (w[0] != '+' && w[0] != '-')) return std::nullopt;
    const int sign = w[0] == '-' ? -1 : 1;
    std::string_view body = w.substr(1);
    if (size_t colon = body.find(':'); colon != std::string_view::npos) {
        int64_t h = 0;
        auto [end, ec] = std::from_chars(body.data(), body.data() + colon, h);
        int mm = 0, ss = 0;
        // The length test comes before body[colon + 3] is read, which keeps that index inside the
        // text. For "+7:59:58" the colon is at 1 and the body has 7 characters, giving 7 * 3600 +
        // 59 * 60 + 58 = 28798 seconds.
        if (ec != std::errc{} || end != body.data() + colon || colon == 0 || body.size() != colon + 6 ||
            body[colon + 3] != ':' || !Digits(body, colon + 1, 2, mm) || !Digits(body, colon + 4, 2, ss) || mm > 59 ||
            ss > 59 || h > 100'000'000)
            return std::nullopt;
        return sign * (h * 3600 + mm * 60 + ss);
    }
    // The scan admits only digits with at most one point, because stod alone would also take
    // exponents, hex and "inf". Digits on both sides are counted together, so ".5" passes and "."
    // doesn't. "-1.5" comes out as -5400.
    size_t i = 0, digits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
    }
    if (digits == 0 || i != body.size() || body.size() > 18) return std::nullopt;
    const double hours = std::stod(std::string(body));
    return sign * int64_t(std::llround(hours * 3600));
}

Answer ClockAnswer(engine::Engine& e) {
    const engine::WallClock& w = Wall(e);
    const int64_t utc = w.NowUtcSeconds();
    return Answer{{"utc", FormatIso(utc, true)},
                  {"local", FormatIso(utc + int64_t(w.tzOffsetMinutes) * 60, false)},
                  {"offsetMinutes", w.tzOffsetMinutes}};
}

void SetZone(engine::Engine& e, const std::string& word) {
    int minutes = 0;
    std::string_view v = word;
    // from_chars takes a minus but no plus, so a leading plus is removed first.
    if (!v.empty() && v[0] == '+') v.remove_prefix(1);
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), minutes);
    if (v.empty() || ec != std::errc{} || end != v.data() + v.size() || minutes < -840 || minutes > 840)
        throw CommandError("clock zone takes whole minutes from -840 to 840, not '" + word + "'");
    // The offset goes to the device, when there is one, and to the wall clock, which is where
    // ClockAnswer reads it.
    if (auto* device = platform::Device::TryCurrent()) device->SetTimeZoneOffsetMinutes(minutes);
    e.wallClock().tzOffsetMinutes = minutes;
}

}  // namespace

std::optional<int64_t> ParseIsoUtc(std::string_view t) {
    // YYYY-MM-DDTHH:MM:SSZ
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length is tested first, so the fixed positions after it are all inside the text.
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' || t[19] != 'Z')
        return std::nullopt;
    if (!Digits(t, 0, 4, y) || !Digits(t, 5, 2, mo) || !Digits(t, 8, 2, d) || !Digits(t, 11, 2, h) ||
        !Digits(t, 14, 2, mi) || !Digits(t, 17, 2, s))
        return std::nullopt;
    // February has 29 days here, and the leap test below refuses that day in common years:
    // 1900-02-29 fails, 2000-02-29 passes. The month is checked before it indexes this table.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap) || h > 23 || mi > 59 ||
        s > 59)
        return std::nullopt;
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

std::string FormatIso(int64_t unixSeconds, bool utc) {
    // Rounds down for times before 1970, so secs stays within 0 to 86399. For -1 this gives day -1
    // and second 86399, printed as 1969-12-31T23:59:59.
    const int64_t days = (unixSeconds >= 0 ? unixSeconds : unixSeconds - 86399) / 86400;
    const int64_t secs = unixSeconds - days * 86400;
    int64_t y = 0;
    int m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02lld:%02lld:%02lld%s", static_cast<long long>(y), m, d,
                  static_cast<long long>(secs / 3600), static_cast<long long>(secs % 3600 / 60),
                  static_cast<long long>(secs % 60), utc ? "Z" : "");
    return buf;
}

void StartSteppedWallClock(engine::Engine& e, int64_t utcSeconds) {
    // The zone offset lives in the clock object, so it is saved before the clock is replaced and
    // put on the new one.
    const int offset = e.wallClock().tzOffsetMinutes;
    e.SetWallClock(std::make_unique<engine::SteppedWallClock>(e.clocks(), utcSeconds));
    e.wallClock().tzOffsetMinutes = offset;
}

void AddClockCommands(Driver& driver) {
    engine::Engine& e = driver.engine();
    driver.Add("clock", "clock [set ISO-TIME | +H | -H | +H:MM:SS | zone MINUTES]", [&e](const CommandLine& c) {
        if (c.words.empty()) return ClockAnswer(e);
        if (c.words[0] == "zone") {
            if (c.words.size() != 2) throw CommandError("clock zone takes MINUTES");
            SetZone(e, c.words[1]);
            return ClockAnswer(e);
        }
        int64_t target = 0;
        if (c.words[0] == "set") {
            if (c.words.size() != 2) throw CommandError("clock set takes an ISO time like 2027-01-01T09:00:00Z");
            auto at = ParseIsoUtc(c.words[1]);
            if (!at) throw CommandError("clock set takes an ISO UTC time like 2027-01-01T09:00:00Z, not '" + c.words[1] + "'");
            target = *at;
        } else {
            auto move = c.words.size() == 1 ? ParseMove(c.words[0]) : std::nullopt;
            if (!move) throw CommandError("clock takes set ISO-TIME, +H, -H, +H:MM:SS or zone MINUTES, not '" + c.rest + "'");
            // Read from whatever clock is in use, so a relative move also works as the first move
            // of a system-clock run.
            const int64_t now = e.wallClock().NowUtcSeconds();
            target = now + *move;
        }
        // Checked before Stepped is called, so a refused move leaves a system clock running as it
        // was.
        if (!InRange(target)) throw CommandError("the clock stays within the years 0001 to 9999");
        Stepped(e).Set(target);
        return ClockAnswer(e);
    });
}

}  // namespace app
