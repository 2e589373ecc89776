/*
 * Drives the monetization start-up over simulated services, from the launch to running ads, and
 * checks in which frame a stage may begin. A launch counts the session and normally makes the
 * host; the flow then waits for the privacy policy, for an internet check a second later, and for
 * the consent answer that starts analytics and ads. The fixtures build on one another: the base
 * one launches, the next adds scenes and a panel to tap, and the last two add repeated launches
 * and a splash scene. Tests count time in pumped frames, 60 to the second, so an added or dropped
 * step can shift a result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "MonetizationFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/MonetizationServices.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/privacy/PrivacyPolicyPanel.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/MonetizationPanels.h"
#include "engine/ui/Image.h"
#include "game/monetization/startup/DummySplashLoading.h"
#include <algorithm>
#include <stdexcept>

namespace monetization_test {
namespace {

using namespace game::monetization;

class StartupFixture : public MonetizationFixture {
protected:
    // Keep this order: Activate alone already counts the session and activates AppMetrica, as the
    // first test shows, and the host is looked for after both calls.
    void Launch() {
        MonetizationInitializeOnLoad::Activate();
        MonetizationInitializeOnLoad::OnGameInitialized();
    }
    // Searches the engine on each call, so it gives null when no host was made and finds the new
    // one after a relaunch.
    MonetizationHost* Host() { return engine.FindObjectOfType<MonetizationHost>(); }
};

TEST_F(StartupFixture, EachLaunchIsCountedAndAppMetricaIsActiveBeforeTheFirstScene) {
    MonetizationInitializeOnLoad::Activate();
    EXPECT_EQ(TakeCount("[SDK] Session Count : 1"), 1u);
    EXPECT_TRUE(appMetrica().IsActivated());
    // The stored preferences outlive the relaunch, so the count goes on from 1 to 2 instead of
    // starting again.
    Relaunch();
    MonetizationInitializeOnLoad::Activate();
    EXPECT_EQ(TakeCount("[SDK] Session Count : 2"), 1u);
}

TEST_F(StartupFixture, StartsHostRemoteDefaultsAndTheFetchButNothingElseBeforeThePolicy) {
    Launch();
    ASSERT_NE(Host(), nullptr);
    EXPECT_EQ(Host()->gameObject()->name, "MonetizationObject");
    EXPECT_EQ(device.sleepTimeout, platform::SleepTimeout::NeverSleep);
    // Comparing the whole vector fixes the order of the four keys as well as their number, so a
    // new remote default needs its place here too.
    auto added = TakeLinesWith("RemoteKey Added : ");
    EXPECT_EQ(added, (std::vector<std::string>{"[Firebase] RemoteKey Added : AdsSettings", "[Firebase] RemoteKey Added : Taichi_Enabled",
                                               "[Firebase] RemoteKey Added : Taichi_MaxValue",
                                               "[Firebase] RemoteKey Added : Taichi_AdImpressionCount"}));
    Steps(4);  // dependency answer, defaults, fetch, activation
    EXPECT_EQ(firebase().defaults().at("Taichi_MaxValue"), "0.15");
    auto monetization = Records(appMetrica().log(), "event");
    // Proves the event is sent once, and guards the index below: a failed ASSERT ends the test
    // before monetization[0] is read.
    ASSERT_EQ(monetization.size(), 1u);
    EXPECT_EQ(monetization[0]["name"], "Monetization");
    // The record's json field is a string that itself holds JSON, hence the second parse before
    // RemoteSettings can be reached.
    EXPECT_EQ(platform::JsonValue::parse(monetization[0]["json"].get<std::string>())["RemoteSettings"]["AdTimer"], 30);
    // Without an acceptance, 120 more frames must change nothing: the ads wait for the policy, not
    // for a delay to run out.
    Steps(120);
    EXPECT_FALSE(AdsManager::IsInitialized());
    EXPECT_FALSE(MonetizationInitializeOnLoad::SDKsFlag);
}

TEST_F(StartupFixture, AcceptingThePolicyStartsConsentASecondLaterAndItsAnswerAnalyticsAndAds) {
    Launch();
    // Ten frames cover the four that the dependency answer, defaults, fetch and activation need,
    // which the data collection check at the end relies on.
    Steps(10);
    // With this extra listener registered, the later checks also prove that adding one does not
    // replace the start-up's own reaction to the policy.
    MonetizationServices::SDK::AddOnPolicyAccepted([] {});
    PrivacyPolicyPanel::AcceptPolicy();
    EXPECT_TRUE(MonetizationPreferences::PrivacyPolicy.Get());
    // One frame short of the 60 that make a second, so a delay that ended even one frame early
    // would fail the next check.
    Pump(59);
    EXPECT_EQ(TakeCount("Updating consent form"), 0u);
    Pump(1);  // 1 s: the update is asked; its answer reaches the main thread at the next tick
    EXPECT_EQ(TakeCount("Updating consent form"), 1u);
    EXPECT_FALSE(AdsManager::IsInitialized());
    Pump(1);
    EXPECT_EQ(TakeCount("[UMP] CanRequestAds: OK"), 1u);
    EXPECT_TRUE(AdsManager::IsInitialized());
    EXPECT_TRUE(MonetizationInitializeOnLoad::SDKsFlag);
    EXPECT_TRUE(firebase().collectionEnabled());  // the dependency check had succeeded by then
    EXPECT_TRUE(adjust().IsStarted());
}

TEST_F(StartupFixture, APolicyAcceptedEarlierStartsWithoutAPanelOnceTheInternetIsBack) {
    MonetizationPreferences::PrivacyPolicy.Set(true);
    device.internetReachability = platform::NetworkReachability::NotReachable;
    Launch();
    // 300 frames are 5 s, long enough for several connection checks, none of which may start the
    // ads while offline.
    Pump(300);
    EXPECT_FALSE(AdsManager::IsInitialized());
    device.internetReachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    Pump(121);  // the next 2 s poll, then the answer
    EXPECT_TRUE(AdsManager::IsInitialized());
    int ran = 0;
    MonetizationServices::SDK::AddOnPolicyAccepted([&] { ++ran; });
    EXPECT_EQ(ran, 1);  // already accepted: at once
}

TEST_F(StartupFixture, WithoutAutoInitializeOnlyTheLaunchIsCounted) {
    // Registered before Launch, because the start-up decides from this configuration whether to go
    // on after counting the session.
    engine.resources().RegisterText("Configurations/SDKConfiguration", R"({"AutoInitialize":false})");
    Launch();
    Steps(10);
    EXPECT_EQ(Host(), nullptr);
    EXPECT_TRUE(firebase().defaults().empty());
    EXPECT_EQ(MonetizationPreferences::SessionCount.Get(), 1);
}

TEST_F(StartupFixture, VisitingThePrivacyPolicyOpensTheConfiguredAddress) {
    MonetizationServices::SDK::VisitPrivacyPolicy();
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{"https://sorvenna.example/privacy-policy"}));
    // No launch came before, so the ads manager records the request without being initialised. The
    // check also protects index 0 below.
    ASSERT_FALSE(AdsManager::requests().empty());
    EXPECT_EQ(AdsManager::requests()[0].operation, "ExtendAppOpenTime");
}

TEST_F(StartupFixture, TheDriverDrainsWhatReachedEachServiceAndTheLogsKeepOneLineEach) {
    Launch();
    MonetizationServices::Analytics::SendEvent("Velcrest", {{"MainSelection", {{"FreeMode", "LevelStart"}}}});
    // No frame has run since the launch, so the start-up's own Monetization event has not been
    // sent yet and Velcrest stands alone. The launch's mark is not among the drained events,
    // though the file read below holds it.
    auto first = platform::JsonValue::parse(svc::OutsideServices::DrainEventsJson());
    ASSERT_EQ(first["events"]["appmetrica"].size(), 1u);
    EXPECT_EQ(first["events"]["appmetrica"][0]["name"], "Velcrest");
    EXPECT_TRUE(first["events"]["firebase"].empty());
    // Draining hands an event over once; the log file is separate and keeps its lines, as the
    // count at the end shows.
    auto second = platform::JsonValue::parse(svc::OutsideServices::DrainEventsJson());
    EXPECT_TRUE(second["events"]["appmetrica"].empty());

    std::ifstream file(dataFolder() / "services" / "appmetrica.jsonl");
    std::string line;
    int lines = 0;
    while (std::getline(file, line)) {
        ++lines;
        EXPECT_EQ(platform::JsonValue::parse(line)["service"], "appmetrica");
    }
    EXPECT_EQ(lines, 2);  // the launch's mark, then the event
}

TEST_F(StartupFixture, EachLaunchOpensItsServiceLogWithAMarkOfItsCountAndTime) {
    for (int launch = 1; launch <= 2; ++launch) {
        if (launch > 1) Relaunch();
        Launch();
        MonetizationServices::Analytics::SendEvent("Velcrest", {{"MainSelection", {{"FreeMode", "LevelStart"}}}});
        MonetizationServices::Analytics::SendEvent("Velcrest", {{"MainSelection", {{"FreeMode", "LevelStart"}}}});
    }
    std::ifstream file(dataFolder() / "services" / "appmetrica.jsonl");
    std::vector<platform::JsonValue> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(platform::JsonValue::parse(line));
    // Two launches with one mark and two events each give 2 x 3 = 6 lines, which also proves that
    // the second launch appends to the file instead of replacing it.
    ASSERT_EQ(lines.size(), 6u);
    for (int launch = 1; launch <= 2; ++launch) {
        // Marks stand at 3 * (launch - 1), so at 0 and 3, and a launch's first event follows at 1
        // and 4.
        const platform::JsonValue& mark = lines[size_t(3 * (launch - 1))];
        EXPECT_EQ(mark["launch"], launch);
        // Compares the length alone, 20 characters, so the test does not depend on the time that
        // was stamped.
        EXPECT_EQ(mark["started"].get<std::string>().size(), std::string("2026-12-27T21:04:00Z").size());
        EXPECT_EQ(lines[size_t(3 * (launch - 1) + 1)]["seq"], 1) << "the numbers start again";
    }
}

class PrivacyPanelFixture : public StartupFixture {
protected:
    // The panels are registered and a scene is loaded before a test launches, so the start-up
    // finds both. Build index 1 must stay with "Second", because the splash test expects to land
    // there.
    PrivacyPanelFixture() {
        game::RegisterMonetizationPanels(engine.resources());
        engine.scenes().Register("First", 0, [](engine::SceneBuilder& s) { s.Object("Ground"); });
        engine.scenes().Register("Second", 1, [](engine::SceneBuilder& s) { s.Object("Ground"); });
        engine.scenes().LoadNow("First");
    }
    // The press and release are queued, and the step at the end delivers them, so a tap costs one
    // frame. A failed ASSERT here leaves Tap but not the calling test, which goes on.
    void Tap(std::string_view name) {
        engine::GameObject* go = engine.Find(name);
        ASSERT_NE(go, nullptr) << name;
        auto at = engine.events().ScreenPositionOf(*go);
        engine.events().QueuePointerDown(at);
        engine.events().QueuePointerUp(at);
        engine.Step();
    }
    // Keeps the raw JSON text of events that mention the policy, in log order, so a test can
    // compare the whole history while others, such as the Monetization event, are left out.
    std::vector<std::string> PrivacyEvents() {
        std::vector<std::string> out;
        for (auto& r : Records(appMetrica().log(), "event"))
            if (r["json"].get<std::string>().find("PrivacyPolicy") != std::string::npos) out.push_back(r["json"]);
        return out;
    }
};

TEST_F(PrivacyPanelFixture, AFirstLaunchShowsThePanelAndAcceptingItHidesItAndStartsTheServices) {
    Launch();
    Steps(2);
    ASSERT_NE(engine.Find("PolicyPanel"), nullptr);
    Tap("AcceptBtn");
    EXPECT_TRUE(MonetizationPreferences::PrivacyPolicy.Get());
    EXPECT_EQ(engine.Find("PolicyPanel"), nullptr);  // hidden, still in the scene
    // The true argument includes inactive objects, which is how a hidden panel is told apart from
    // a destroyed one.
    EXPECT_NE(engine.FindObjectOfType<PrivacyPolicyPanel>(true), nullptr);
    EXPECT_EQ(PrivacyEvents(), (std::vector<std::string>{R"({"PrivacyPolicy":"Show"})", R"({"PrivacyPolicy":"Accept"})"}));
    // 60 frames for the second after the acceptance, and two more for the consent answer to
    // arrive.
    Pump(62);
    EXPECT_TRUE(AdsManager::IsInitialized());
}

TEST_F(PrivacyPanelFixture, TheNextLaunchShowsNoPanel) {
    MonetizationPreferences::PrivacyPolicy.Set(true);
    Launch();
    Steps(2);
    // Searching inactive objects too proves that no panel was made, not merely that it is hidden.
    EXPECT_EQ(engine.FindObjectOfType<PrivacyPolicyPanel>(true), nullptr);
}

TEST_F(PrivacyPanelFixture, LeavingTheSceneBeforeAcceptingDropsTheWaitingCallbacks) {
    Launch();
    Steps(2);
    int ran = 0;
    PrivacyPolicyPanel::AddOnPolicyAccepted([&] { ++ran; });
    // The panel goes with its scene and takes the waiting callbacks along, the start-up's own
    // included, so accepting afterwards starts nothing.
    engine.scenes().LoadNow("Second");
    Steps(2);
    PrivacyPolicyPanel::AcceptPolicy();
    EXPECT_EQ(ran, 0);
    Steps(120);
    EXPECT_FALSE(AdsManager::IsInitialized());
}

}  // namespace
}  // namespace monetization_test

namespace monetization_test {
namespace {

// The whole start-up with the consent service answering on its own thread.
class ThreadedStartup : public PrivacyPanelFixture {
protected:
    // A new process over the same store and device: the surviving objects go too.
    void NextLaunch() {
        // The host survives scene loads, so loading "First" would not remove it; it has to be
        // destroyed by hand or the next launch would begin with the previous one's host.
        if (auto* host = Host()) engine.Destroy(host->gameObject());
        Steps(1);
        engine.scenes().LoadNow("First");
        Relaunch();
    }
    // Takes the captured log, so a second call returns just the lines written since. Keep the
    // result in a variable when several checks need the same lines.
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (auto& l : engine::Log::TakeCaptured()) out.push_back(l.text);
        return out;
    }
    // `expected` appear in `lines` in this order (other lines between them).
    static ::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
        // The position moves forward only and steps past each match, so one line cannot satisfy
        // two fragments. For lines A, B and expected B, A, the match of B leaves the position at
        // 2, nothing is left for A, and the check fails.
        size_t at = 0;
        for (const auto& want : expected) {
            while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
            if (at == lines.size()) return ::testing::AssertionFailure() << "missing, or out of order: " << want;
            ++at;
        }
        return ::testing::AssertionSuccess();
    }
    static bool Has(const std::vector<std::string>& lines, std::string_view fragment) {
        for (auto& l : lines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Counts the update requests that reached the consent service. Reading its log is independent
    // of Lines, so neither check uses up the other's data.
    size_t InfoUpdates() { return Records(ump().log(), "info_update").size(); }
};

TEST_F(ThreadedStartup, TwoLaunchesInOrder) {
    // Set before the launch, so that the update meets a region where a form is needed: the lines
    // expected below include gdprApplies = 1 and a loaded form.
    ump().SetRegion(svc::UmpSim::Region::Eea);
    Launch();
    Pump(2);
    EXPECT_TRUE(InOrder(Lines(), {"[SDK] Session Count : 1", "[SDK] Initializing BVMonetization v5.4.0",
                                  "RemoteKey Added : AdsSettings", "RemoteKey Added : Taichi_Enabled",
                                  "RemoteKey Added : Taichi_MaxValue", "RemoteKey Added : Taichi_AdImpressionCount"}));
    EXPECT_EQ(PrivacyEvents(), (std::vector<std::string>{R"({"PrivacyPolicy":"Show"})"}));
    // Half a minute without a tap shows that no timeout accepts the policy on the player's behalf.
    Pump(30 * 60);
    // Taken once and kept, since two checks read the same half minute.
    auto waiting = Lines();
    EXPECT_FALSE(Has(waiting, "Updating consent form"));
    EXPECT_FALSE(Has(waiting, "Initializing Analytics Manager"));
    EXPECT_FALSE(AdsManager::IsInitialized());
    EXPECT_EQ(InfoUpdates(), 0u);

    Tap("AcceptBtn");
    EXPECT_TRUE(Has(Lines(), "[SDK] On Privacy Policy panel accepted."));
    Pump(59);
    EXPECT_FALSE(Has(Lines(), "UMP Timeout"));
    Pump(1);  // 1.0 s after Accept
    auto accepted = Lines();
    EXPECT_TRUE(Has(accepted, "[SDK] Added action 'UMP Timeout' to be invoked after 10s delay"));
    EXPECT_EQ(InfoUpdates(), 1u);
    Pump(4);
    // Joins the lines of the last four frames to those taken before them, because the expected
    // sequence starts with the timeout line logged in the earlier part.
    for (auto& l : Lines()) accepted.push_back(l);
    EXPECT_TRUE(InOrder(accepted, {"[SDK] Added action 'UMP Timeout'", "[UMP] Updating consent form", "[UMP] Loading consent form",
                                  "[UMP] PurposeConsents = 11111111111, gdprApplies = 1", "[UMP] ShowSuccess: OK",
                                  "[SDK] Initializing Analytics Manager...", "[UMP] Updating all consent services"}));
    EXPECT_TRUE(AdsManager::IsInitialized());
    // 600 frames are 10 s, so the timeout scheduled above comes due here and must find nothing
    // left to do.
    Pump(600);
    EXPECT_TRUE(Has(Lines(), "[UMP] Skipping consent timeout because form is already loaded, showed or accepted"));

    NextLaunch();
    ump().SetRegion(svc::UmpSim::Region::Eea);
    Launch();
    Pump(2);
    EXPECT_TRUE(Has(Lines(), "[SDK] Session Count : 2"));
    EXPECT_EQ(engine.FindObjectOfType<PrivacyPolicyPanel>(true), nullptr);
    // With the two frames above this makes 59, one short of the second after which the stored
    // consent is looked up.
    Pump(57);
    EXPECT_FALSE(Has(Lines(), "HasConsent"));
    Pump(1);  // 1.0 s after the first scene
    Pump(2);
    auto second = Lines();
    EXPECT_TRUE(InOrder(second, {"[UMP] HasConsent: OK", "[SDK] Initializing Analytics Manager...", "[UMP] CanRequestAds: OK"}));
    // std::count compares entire lines. Analytics starts from the stored consent, and the
    // CanRequestAds answer that follows must not start it again.
    EXPECT_EQ(std::count(second.begin(), second.end(), "[SDK] Initializing Analytics Manager..."), 1);
    EXPECT_FALSE(Has(second, "UMP Timeout"));
}

TEST_F(ThreadedStartup, AcceptedOfflineNothingStartsUntilTheFirstTwoSecondCheckWithTheInternetBack) {
    device.internetReachability = platform::NetworkReachability::NotReachable;
    Launch();
    Pump(2);
    Tap("AcceptBtn");
    // 599 frames after the tap is just under 10 s, so the connection returns between the checks at
    // 9 s and 11 s.
    Pump(599);  // checks at 1, 3, 5, 7 and 9 s found no internet
    EXPECT_EQ(InfoUpdates(), 0u);
    EXPECT_FALSE(AdsManager::IsInitialized());
    device.internetReachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    // 599 + 60 = 659 frames, one short of 11 s: the returned connection goes unnoticed until the
    // next check is due.
    Pump(60);
    EXPECT_EQ(InfoUpdates(), 0u);
    Pump(1);  // 11 s
    EXPECT_EQ(InfoUpdates(), 1u);
    Pump(2);
    EXPECT_TRUE(AdsManager::IsInitialized());
}

TEST_F(ThreadedStartup, ASceneChangeBeforeAcceptRemovesThePanelAndTheNextLaunchAsksAgain) {
    Launch();
    Pump(2);
    engine.scenes().LoadNow("Second");
    Pump(2);
    EXPECT_EQ(engine.FindObjectOfType<PrivacyPolicyPanel>(true), nullptr);
    PrivacyPolicyPanel::AcceptPolicy();  // too late for this launch's start-up
    // AcceptPolicy stores the acceptance even without a panel, so it is undone here; otherwise the
    // next launch would skip the panel that the last check looks for.
    MonetizationPreferences::PrivacyPolicy.Set(false);
    Pump(600);
    EXPECT_EQ(InfoUpdates(), 0u);
    EXPECT_FALSE(AdsManager::IsInitialized());
    NextLaunch();
    Launch();
    Pump(2);
    EXPECT_NE(engine.Find("PolicyPanel"), nullptr);
}

TEST_F(ThreadedStartup, ASecondInitializeWarnsAndMakesNothingTwice) {
    Launch();
    Pump(2);
    MonetizationInitializeOnLoad::Initialize();
    Pump(2);
    EXPECT_TRUE(Has(Lines(), "[SDK] Initialize was already called in this launch; the second call does nothing"));
    // The counts cover what a repeated start-up could double: the host, the panel (hidden ones
    // included) and the Show event.
    EXPECT_EQ(engine.FindObjectsOfType<MonetizationHost>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<PrivacyPolicyPanel>(true).size(), 1u);
    EXPECT_EQ(PrivacyEvents().size(), 1u);
}

TEST_F(ThreadedStartup, AcceptActsOncePerPanelAndAFailingCallbackLeavesTheOthersRunning) {
    Launch();
    Pump(2);
    int ran = 0;
    // Registered before the counting callback, so ran can reach 1 only if the exception is caught
    // for each callback separately and not around the whole list.
    MonetizationServices::SDK::AddOnPolicyAccepted([] { throw std::runtime_error("splash gone wrong"); });
    MonetizationServices::SDK::AddOnPolicyAccepted([&] { ++ran; });
    auto* panel = engine.FindObjectOfType<PrivacyPolicyPanel>();
    ASSERT_NE(panel, nullptr);
    // Calls the panel directly, because after the first acceptance it is hidden and could not be
    // tapped a second time.
    panel->Accept();
    panel->Accept();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Has(Lines(), "A privacy-policy accepted callback failed: splash gone wrong"));
    EXPECT_EQ(PrivacyEvents(), (std::vector<std::string>{R"({"PrivacyPolicy":"Show"})", R"({"PrivacyPolicy":"Accept"})"}));
    Pump(62);
    EXPECT_TRUE(AdsManager::IsInitialized());  // the start-up's own callback ran after the failing one
}

class DummySplash : public PrivacyPanelFixture {
protected:
    DummySplash() {
        // The fields are set while the scene is built, before its first frame. The fill starts at
        // 0, so a value above 0 later must come from the splash itself.
        engine.scenes().Register("Dummy", 5, [](engine::SceneBuilder& s) {
            auto* canvas = s.Canvas("Canvas");
            auto& splash = s.Object("Splash", canvas)->AddComponent<DummySplashLoading>();
            splash.fillImage = s.Image(canvas, "Fill", {0, 0}, {100, 10})->GetComponent<engine::Image>();
            splash.fillImage->SetFillAmount(0);
            splash.loadingDuration = 1;
        });
    }
    // Needs the Dummy scene to be loaded, since the result of Find is used without a null check.
    float Fill() { return engine.Find("Fill")->GetComponent<engine::Image>()->fillAmount(); }
};

TEST_F(DummySplash, APolicyAcceptedEarlierFillsFromTheFirstFrameAndLoadsBuildIndexOneOnceFull) {
    MonetizationPreferences::PrivacyPolicy.Set(true);
    engine.scenes().LoadNow("Dummy");
    Steps(1);
    EXPECT_GT(Fill(), 0.0f);
    int frames = 1;
    // Stops at the first full frame, while Dummy is still active and Fill can still find its
    // image. The limit of 200 frames ends the loop if the bar never fills.
    while (Fill() < 1.0f && frames < 200) {
        Steps(1);
        ++frames;
    }
    EXPECT_EQ(engine.scenes().activeSceneName(), "Dummy");
    // The scene changes one step after the bar is full, so the player gets to see it complete.
    Steps(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
}

TEST_F(DummySplash, AFirstLaunchWaitsForAccept) {
    engine.scenes().LoadNow("Dummy");
    Steps(120);
    EXPECT_EQ(Fill(), 0.0f);
    // Accepting works here without a launch or a tap on a panel; the splash needs nothing but the
    // acceptance to begin filling.
    PrivacyPolicyPanel::AcceptPolicy();
    Steps(2);
    EXPECT_GT(Fill(), 0.0f);
}

}  // namespace
}  // namespace monetization_test
