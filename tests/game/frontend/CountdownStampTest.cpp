/*
 * Checks how a countdown's start time is written to text, read back as local ticks and turned into
 * remaining seconds, along with the related display text, millisecond stamp and day index. All
 * times are passed in as fixed values, so no result depends on the machine's clock or zone.
 * Reading and evaluating are separate steps: a stamp that can't be read is replaced by a very old
 * one, which the evaluation then reports as finished.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/frontend/CountdownStamp.h"

namespace game {
namespace {

constexpr int64_t k0900Z = 1'798'794'000;  // 2027-01-01T09:00:00Z

TEST(CountdownStamp, TheSameInstantWritesTheSameTextInEveryZone) {
    // The instant is 639343908000000000 ticks counted from year 1. Setting the top bit marks the
    // text as zone independent, and as a signed number that gives the negative value here.
    EXPECT_EQ(WriteCountdownStamp(k0900Z), "-8584028128854775808");
    // Offsets are minutes from UTC. Reading applies the offset to the stored instant and the
    // current time gets the same one, so they cancel and the elapsed time is 0.
    for (int offset : {0, 330, -300}) {
        engine::PrefValue stored = WriteCountdownStamp(k0900Z);
        ReadStamp r = ReadCountdownStamp(&stored, offset);
        ASSERT_EQ(r.status, StampRead::Ok) << offset;
        EXPECT_EQ(EvaluateCountdown(r.localTicks, LocalTicksOf(k0900Z, offset), 8).elapsed, 0) << offset;
    }
}

TEST(CountdownStamp, APlainStampReadsAsLocalTicks) {
    const int64_t local = LocalTicksOf(k0900Z, 60);
    engine::PrefValue stored = std::to_string(local);
    // An unmarked stamp is already local, so the offset of 60 must not be added a second time.
    ReadStamp r = ReadCountdownStamp(&stored, 60);
    EXPECT_EQ(r.status, StampRead::Ok);
    EXPECT_EQ(r.localTicks, local);
}

TEST(CountdownStamp, MissingAndDamagedStampsReadAsFinished) {
    const int64_t now = LocalTicksOf(k0900Z, 0);
    EXPECT_EQ(ReadCountdownStamp(nullptr, 0).status, StampRead::Missing);
    struct Case {
        engine::PrefValue stored;
    };
    // The texts include forms a lenient number parser would accept in whole or in part, a value
    // too large for 64 bits, and both stamp forms past the last valid tick. The last two rows hold
    // numbers instead of text.
    const Case bad[] = {{std::string("")},
                        {std::string("abc")},
                        {std::string(" 12")},
                        {std::string("1e5")},
                        {std::string("+12")},
                        {std::string("99999999999999999999")},
                        {std::string("3155378976000000000")},                           // past 9999
                        {std::to_string(int64_t(uint64_t(stamps::kMaxTicks + 1) | stamps::kLocalMarker))},
                        {12},
                        {1.5f}};
    for (const Case& c : bad) {
        ReadStamp r = ReadCountdownStamp(&c.stored, 0);
        EXPECT_EQ(r.status, StampRead::Damaged);
        EXPECT_EQ(r.localTicks, stamps::kMissingStampTicks);
        EXPECT_TRUE(EvaluateCountdown(r.localTicks, now, 8).finished());
    }
}

TEST(CountdownStamp, TheRuleTable) {
    const int64_t now = LocalTicksOf(k0900Z, 0);
    // Builds a stamp lying the given seconds before now; a negative argument puts it in the
    // future.
    auto at = [&](int64_t elapsedSeconds) { return now - elapsedSeconds * stamps::kTicksPerSecond; };
    struct Case {
        int64_t stamp;
        float hours;
        int remaining, result;
        bool finished;
        const char* text;
    };
    // Remaining is the period less the elapsed seconds, and result is one less: 8 h is 28800, so
    // at once they are 28800 and 28799. The countdown finishes when result reaches 0, one second
    // early. For the missing stamp, elapsed is capped at 2147483647, which as a float rounds to
    // 2147483648, giving -2147454848. Results at the integer limits stay there and do not wrap.
    const Case cases[] = {
        {at(0), 8, 28800, 28799, false, "07:59:59"},
        {at(28798), 8, 2, 1, false, "00:00:01"},
        {at(28799), 8, 1, 0, true, "00:00:00"},
        {at(-3600), 8, 32400, 32399, false, "08:59:59"},
        {stamps::kMissingStampTicks, 8, -2'147'454'848, -2'147'454'849, true, nullptr},
        {stamps::kMissingStampTicks, 0, INT_MIN, INT_MIN, true, nullptr},
        {at(-70LL * 365 * 86400), 8, INT_MAX, INT_MAX - 1, false, "596523:14:06"},
    };
    for (const Case& c : cases) {
        Countdown r = EvaluateCountdown(c.stamp, now, c.hours);
        EXPECT_EQ(r.remaining, c.remaining);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.finished(), c.finished);
        if (c.text) EXPECT_EQ(CountdownText(r.finished() ? 0 : r.result), c.text);
    }
    EXPECT_EQ(EvaluateCountdown(stamps::kMissingStampTicks, now, 8).elapsed, INT_MAX);
}

TEST(CountdownStamp, DisplayText) {
    // Hours are neither wrapped at 24 nor cut to two digits: 360000 s shows as 100 hours.
    const std::pair<int, const char*> cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {360000, "100:00:00"}};
    for (auto [t, text] : cases) EXPECT_EQ(CountdownText(t), text);
}

TEST(CountdownStamp, MillisecondStampIsLocal) {
    EXPECT_EQ(MillisecondStamp(k0900Z, 0), "63934390800000");
    // An offset of 60 minutes adds 3600000 ms.
    EXPECT_EQ(MillisecondStamp(k0900Z, 60), "63934394400000");
}

TEST(CountdownStamp, DayIndexTable) {
    const int64_t day = 86'400'000;
    // The index rounds down, also below zero: one second before the start is day -1, and a day and
    // a second before is day -2. An index too large for an int is capped.
    const std::pair<int64_t, int> cases[] = {{0, 0},           {day - 1000, 0}, {day, 1},       {-1000, -1},
                                             {-day, -1},       {-day - 1000, -2},  {40 * day, 40}, {INT64_C(1) << 62, INT_MAX}};
    for (auto [elapsed, index] : cases) EXPECT_EQ(DayIndex(1'000'000, 1'000'000 + elapsed), index) << elapsed;
}

}  // namespace
}  // namespace game
