#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "AdsFixture.h"

namespace monetization_test {
namespace {

using ThreadedAds = AdsFixture;

// Both networks run their events on their own threads while the game steps; the game's
// state is touched on the main thread only (ThreadSanitizer runs this one).
TEST_F(ThreadedAds, BothNetworksDeliverOnTheirOwnThreadsWhileTheGameSteps) {
    std::mutex m;
    std::set<std::thread::id> eventThreads;
    auto note = [&] {
        std::lock_guard lock(m);
        eventThreads.insert(std::this_thread::get_id());
    };
    svc::MaxFormatEvents probe;
    probe.OnAdLoadedEvent = [&](const std::string&, const svc::MaxAdInfo&) { note(); };
    max().Subscribe(AdKind::Banner, probe);
    for (auto& f : max().answers.formats) f.fillRate = 1, f.loadLatency = 0.2;
    for (auto& f : admob().answers.formats) f.fillRate = 1, f.loadLatency = 0.3;
    svc::AdAnswers::Rewarded("grant");
    int rewards = 0;
    Start();
    AdsManager::ShowBanner();
    AdsManager::ShowMRec();
    for (int round = 0; round < 4; ++round) {
        Run(10.5);
        AdsManager::ShowInterstitial("threaded", nullptr);
        Run(6);  // it closes after its 5 s
        AdsManager::ShowRewarded("threaded", [&] { ++rewards; });
        Run(9);
    }
    Run(31);  // a refresh of each view
    EXPECT_EQ(rewards, 4);
    std::lock_guard lock(m);
    EXPECT_FALSE(eventThreads.empty());
    EXPECT_EQ(eventThreads.count(std::this_thread::get_id()), 0u) << "events never arrive on the main thread";
    EXPECT_GE(Records(appMetrica().log(), "ad_revenue").size(), 10u);
}

}  // namespace
}  // namespace monetization_test
