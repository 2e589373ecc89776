/*
 * Checks the object that drives monetization from the engine's frames: what it ticks and in which
 * order, how it reacts to the app's pause, focus and return, and how it takes the managers down.
 * Most tests add the host and run one step so that it has started, then post work and look at the
 * order in which it ran. The teardown test instead puts probes into the managers' lists and lets
 * their destructors report what was already gone.
 */
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/SceneManager.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/remote/FirebaseRemoteConfigService.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/DelayedActionManager.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "game/monetization/runtime/ThreadDispatcher.h"

namespace monetization_test {
namespace {

using namespace game::monetization;

// Writes its name at each tick into a list owned by the test. It keeps only a pointer, so the list
// must outlive it.
struct Recorder final : ITickable {
    std::vector<std::string>* order;
    std::string name;
    Recorder(std::vector<std::string>& o, std::string n) : order(&o), name(std::move(n)) {}
    void Tick() override { order->push_back(name); }
};

class HostFixture : public MonetizationFixture {
protected:
    MonetizationHost& MakeHost() {
        auto* go = engine.CreateObject("MonetizationObject");
        return go->AddComponent<MonetizationHost>();
    }
};

TEST_F(HostFixture, TicksDispatcherThenDelayedActionsAndReReadsTheLengthEachStep) {
    auto& host = MakeHost();
    Steps(1);  // started: dispatcher and scheduler
    ASSERT_EQ(host.tickableCount(), 2u);
    std::vector<std::string> order;
    Recorder appended(order, "appended");
    // Runs in the dispatcher's tick, while the host is still going through its tickables. The list
    // grows from two to three there, and a loop that had kept the old length would miss the new
    // entry until the next step.
    ThreadDispatcher::Enqueue([&] {
        order.push_back("dispatcher");
        host.AddTickable(appended);  // appended during the loop: ticked in this frame
    });
    // With no delay it is due at the scheduler's next tick, which falls in the same step as the
    // dispatcher's.
    DelayedActionManager::Add([&] { order.push_back("scheduler"); }, 0);
    Steps(1);
    EXPECT_EQ(order, (std::vector<std::string>{"dispatcher", "scheduler", "appended"}));
}

TEST_F(HostFixture, SurvivesSceneLoads) {
    // An empty scene without a host of its own, so the one found after the load must be the one
    // made before it.
    engine.scenes().Register("Other", 1, [](engine::SceneBuilder&) {});
    MakeHost();
    Steps(1);
    engine.scenes().LoadScene("Other");
    Steps(1);
    EXPECT_NE(engine.FindObjectOfType<MonetizationHost>(), nullptr);
    // and it still runs what is posted to it
    std::vector<std::string> ran;
    ThreadDispatcher::Enqueue([&] { ran.push_back("dispatcher"); });
    DelayedActionManager::Add([&] { ran.push_back("scheduler"); }, 0);
    Steps(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"dispatcher", "scheduler"}));
}

TEST_F(HostFixture, ComingBackToTheForegroundPostsShowAppOpenForTheNextTick) {
    MakeHost();
    Steps(1);
    device.EnterBackground();
    device.EnterForeground();
    EXPECT_EQ(TakeCount("[Admob] AppStateChanged: Background"), 1u);
    EXPECT_TRUE(AdsManager::requests().empty());  // posted, not run inside the notification
    // The posted call needs this tick of the dispatcher to run.
    Steps(1);
    ASSERT_EQ(AdsManager::requests().size(), 1u);
    EXPECT_EQ(AdsManager::requests()[0].operation, "ShowAppOpen");
}

TEST_F(HostFixture, LogsPauseAndFocus) {
    MakeHost();
    Steps(1);
    engine.ApplicationPause(true);
    engine.ApplicationFocus(false);
    auto lines = engine::Log::TakeCaptured();
    // Other lines may come before these two, so they are read from the end. The size is unsigned,
    // and without this check size() - 2 could wrap round.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].text, "[AppCycle] OnApplicationPause : True");
    EXPECT_EQ(lines.back().text, "[AppCycle] OnApplicationFocus : False");
}

// Says, as it is destroyed, which managers were already disposed.
struct DisposeProbe final : IConsentSettingsService, IAnalyticsEventsService {
    std::vector<std::string>* seen;
    std::function<std::string()> describe;
    DisposeProbe(std::vector<std::string>& s, std::function<std::string()> d) : seen(&s), describe(std::move(d)) {}
    void ApplySettings(const ConsentInfo&) override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsParameters&) override {}
    // Runs while the owning manager is being taken down, which is the moment whose order matters.
    // What describe and seen refer to must still exist then.
    ~DisposeProbe() override { seen->push_back(describe()); }
};

const char* State(bool gone) { return gone ? "gone" : "live"; }

TEST_F(HostFixture, DisposesAdsThenConsentThenAnalyticsThenRemote) {
    auto& host = MakeHost();
    Steps(1);
    // All managers must be live at first; one that was never started would look disposed from the
    // beginning.
    AdsManager::Initialize();
    AnalyticsManager::Create();
    // The empty callback is only a marker: the remote side counts as gone once its list of
    // callbacks is empty.
    RemoteConfigManager::AddOnFetchComplete([] {});
    auto remoteGone = [] { return RemoteConfigManager::remoteConfig().OnFetchComplete.empty(); };
    std::vector<std::string> seen;
    // The list gets the only reference, so emptying it destroys the probe at once. Neither probe
    // asks about its own list, which is just then being emptied.
    ConsentManager::AddAndUpdateConsentService(std::make_shared<DisposeProbe>(seen, [&] {
        return fmt::format("consent: ads {}, analytics {}, remote {}", State(!AdsManager::IsInitialized()),
                           State(AnalyticsManager::EventsNetworks().empty()), State(remoteGone()));
    }));
    AnalyticsManager::EventsNetworks().push_back(std::make_shared<DisposeProbe>(seen, [&] {
        return fmt::format("analytics: consent {}, remote {}", State(ConsentManager::serviceCount() == 0), State(remoteGone()));
    }));
    // The step after it completes the destruction, and the reports are read only after that.
    engine.Destroy(host.gameObject());
    Steps(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"consent: ads gone, analytics live, remote live",
                                              "analytics: consent gone, remote live"}));
    // Both probes saw the remote side live, so being gone now proves that it went last.
    EXPECT_TRUE(remoteGone());
}

// tickables is 2 for the dispatcher and the scheduler alone, and 3 when the poll has joined them.
struct PollCase {
    const char* internetSettings;
    bool showInternetPopup;
    size_t tickables;
};

class InternetPoll : public HostFixture, public ::testing::WithParamInterface<PollCase> {};

TEST_P(InternetPoll, TheThirdTickableComesOnlyWithTheUpdateLoopAndTheRemoteSwitch) {
    engine.resources().RegisterText("Configurations/InternetPopupSettings", GetParam().internetSettings);
    RemoteConfigManager::AddOrUpdateValue("AdsSettings",
                                          GetParam().showInternetPopup ? R"({"ShowInternetPopup":true})" : R"({"ShowInternetPopup":false})");
    std::vector<std::string> order;
    // Puts a recorder in the place of the real panel, so that the test can see whether it was
    // ticked as well as added.
    MonetizationHost::internetPanelFactory = [&] { return std::make_unique<Recorder>(order, "poll"); };
    auto& host = MakeHost();
    // The panel is due after 2 s, which is 120 steps. At 119 no row may have it, and two more
    // steps pass the moment and leave time for a tick.
    Steps(119);
    EXPECT_EQ(host.tickableCount(), 2u);
    Steps(2);  // "Create Internet Panel" after 2 s
    EXPECT_EQ(host.tickableCount(), GetParam().tickables);
    // The list is empty exactly when only two tickables are expected, so an added poll must also
    // have run.
    EXPECT_EQ(order.empty(), GetParam().tickables == 2);
}

// The first two rows each switch on one of the two settings and get nothing; only both together
// create the poll.
INSTANTIATE_TEST_SUITE_P(Table, InternetPoll,
                         ::testing::Values(PollCase{R"({"Visibility":0})", true, 2}, PollCase{R"({"Visibility":1})", false, 2},
                                           PollCase{R"({"Visibility":1})", true, 3}));

}  // namespace
}  // namespace monetization_test
