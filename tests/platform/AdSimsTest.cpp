/*
 * Runs the simulated ad services on a fresh engine and checks what they log. One test plays the
 * same series of interstitial loads twice and expects identical events, the other makes calls for
 * units that were never created. The services are reached through static accessors and outlive an
 * engine, so each run resets them before it starts and again when it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/services/OutsideServices.h"

namespace platformtest {
namespace {

using platform::services::AdKind;
using platform::services::MaxFormatEvents;
using platform::services::OutsideServices;

// One run of the MAX-like service on a fresh engine: half-filled interstitial loads, each
// answer asking for the next load; what the log says, event by event.
std::vector<std::string> OneRun() {
    // Clears what an earlier run or test left in the shared services; otherwise the second run
    // would not start from the same state as the first.
    OutsideServices::Reset();
    engine::Engine e;
    auto& max = OutsideServices::Max();
    max.answers[AdKind::Interstitial].fillRate = 0.5;
    max.answers[AdKind::Interstitial].loadLatency = 0.25;
    int answers = 0;
    MaxFormatEvents events;
    events.OnAdLoadedEvent = [&](const std::string&, const platform::services::MaxAdInfo&) { ++answers; };
    events.OnAdLoadFailedEvent = [&](const std::string&, const platform::services::MaxErrorInfo&) { ++answers; };
    max.Subscribe(AdKind::Interstitial, events);
    for (int i = 0; i < 12; ++i) {
        max.LoadAd(AdKind::Interstitial, "unit");
        // An answer takes 0.25 s, so running 0.3 s lets each one arrive before the next load is
        // requested. Twelve loads therefore give twelve answers, filled or failed.
        e.RunFor(0.3);
        if (max.IsAdReady(AdKind::Interstitial, "unit")) max.ShowAd(AdKind::Interstitial, "unit", "p"), max.CloseFullScreen();
    }
    EXPECT_EQ(answers, 12);
    std::vector<std::string> out;
    // Keeps only the event records and their order, which is what the two runs are compared on.
    for (auto& r : max.log().All())
        if (r.value("kind", "") == "event") out.push_back(r.value("event", ""));
    OutsideServices::Reset();
    return out;
}

TEST(AdSims, TheSameRunGivesTheSameLog) {
    engine::Log::SetEcho(false);
    const auto first = OneRun();
    EXPECT_EQ(OneRun(), first);
    // Both outcomes must occur, or the comparison would say little: a run in which every load
    // succeeded would match itself without exercising the random fill.
    EXPECT_NE(std::count(first.begin(), first.end(), "Loaded"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "LoadFailed"), 0);
}

// Bad ids must leave a log line and no view behind, for a text id and a numeric one alike.
TEST(AdSims, ACallForAnUnknownUnitIsLoggedAndSkipped) {
    engine::Log::SetEcho(false);
    OutsideServices::Reset();
    engine::Engine e;
    engine::Log::StartCapture();
    OutsideServices::Max().ShowAdView(AdKind::Banner, "nobody");
    OutsideServices::Admob().ShowView(42);
    EXPECT_TRUE(engine::Log::Contains("ShowAdView for the unknown banner unit 'nobody' is skipped"));
    EXPECT_TRUE(engine::Log::Contains("ShowView for the unknown view 42 is skipped"));
    EXPECT_TRUE(OutsideServices::Max().Views().empty());
    OutsideServices::Reset();
}

}  // namespace
}  // namespace platformtest
