/*
 * Checks what the game reports to outside services, when it asks for interstitial ads, and how its
 * start-up behaviours act. Most tests build a match, call the game's own entry points, advance
 * simulated time and then read the services' logs or the panels on show. The start-up tests mostly
 * use a small scene of their own, with a second scene to move to, so they can show what outlives a
 * scene change. Services keep records between calls, so a test that counts events first drains
 * what start-up wrote.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ANROperation.h"
#include "game/core/GameAppmatricadata.h"
#include "game/core/LoadingADPanel.h"
#include "game/core/PrivacyPanel_TQ.h"
#include "game/core/firebasecall.h"
#include "game/scenes/PrivacyPanelBuild.h"
#include "platform/services/OutsideServices.h"

namespace game::testing {
namespace {

using R = GameAppmatricadata;

struct ReportCase {
    R::selection selection;
    R::levelState state;
    const char* json;
};

TEST(GameReporter, EveryReportNestsTheMemberNamesAndReachesTheServices) {
    const ReportCase cases[] = {
        {R::selection::MultiPlayermode, R::levelState::LevelStart, R"({"MainSelection":{"MultiPlayermode":"LevelStart"}})"},
        {R::selection::CakeDecorationEvent, R::levelState::LevelQuit, R"({"MainSelection":{"CakeDecorationEvent":"LevelQuit"}})"},
        {R::selection::InvitationEvent, R::levelState::LevelComplete,
         R"({"MainSelection":{"InvitationEvent":"LevelComplete"}})"},
        {R::selection::BouquetDecorationEvent, R::levelState::LevelFailed,
         R"({"MainSelection":{"BouquetDecorationEvent":"LevelFailed"}})"},
        {R::selection::FreeMode, R::levelState::LevelStart, R"({"MainSelection":{"FreeMode":"LevelStart"}})"},
    };
    MatchFixture f;
    // The instance is used only once the fixture above has been built. Each report nests scene,
    // then selection, then state, so the first case gives MainSelection holding MultiPlayermode
    // holding LevelStart.
    for (const ReportCase& c : cases) R::instance->ReportGameEvent(R::Scenes::MainSelection, c.selection, c.state);
    std::vector<std::string> want;
    for (const ReportCase& c : cases) want.push_back(c.json);
    // The whole list is compared, so a missing, extra or reordered report fails as well.
    EXPECT_EQ(f.GameReports(), want);
}

TEST(GameReporter, OneParameterEventsUseTheTextAsTheKey) {
    MatchFixture f;
    // Empties the captured log, so that the check below can only be met by the event sent next.
    engine::Log::TakeCaptured();
    platform::services::OutsideServices::AppMetrica().log().Drain();  // the services' own start-up events
    R::instance->RamEvent("> 4");
    EXPECT_TRUE(engine::Log::Contains("keyValuePairs1"));
    R::instance->ReportPrivacyEvent(R::Scenes::SplashLoading, R::privacystate::vistWebsite);
    R::InternetEvent("Offline");
    auto all = platform::services::OutsideServices::AppMetrica().log().Drain();
    std::vector<std::pair<std::string, std::string>> got;
    // The log holds other kinds of record too; only events are kept, in the order they were sent.
    for (auto& r : all)
        if (r.value("kind", "") == "event") got.emplace_back(r.value("name", ""), r.value("json", ""));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (std::pair<std::string, std::string>{"Ram", R"({"> 4":""})"}));
    // The text is matched letter for letter, unusual spellings included, since it is what the
    // service receives.
    EXPECT_EQ(got[1].second, R"({"SplashLoading":{"PrivacyPolicyPanle":"vistWebsite"}})");
    EXPECT_EQ(got[2], (std::pair<std::string, std::string>{"InternetStatus", R"({"Offline":""})"}));
}

// In-play requests, by the remote interval: the first at AdTimer + 3 s, then every AdTimer + 3.
struct TimerCase {
    const char* remote;
    // Seconds from the start of the chain to its first request, and between requests.
    double period;
};

class InPlayTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(InPlayTimer, AsksAtTheIntervalPlusTheSplashAndRepeats) {
    MatchFixture f(7, {}, GetParam().remote);
    const double period = GetParam().period;
    double now = 0;
    // Takes a time counted from the start and steps by the difference, so the checks below read as
    // points on one timeline. Calls must go forward in time.
    auto at = [&](double t) {
        f.Step(t - now);
        now = t;
    };
    f.ads().StartAdTime();
    // With a period of just over 3 s, period - 3.1 would lie before the start, and the splash is
    // due almost at once, so there is no earlier moment to check.
    if (period > 3.2) {
        at(period - 3.1);
        EXPECT_FALSE(f.Shown(f.ads().loadingAdSplash));
    }
    // For a remote timer of 45 the period is 48: the splash is hidden at 44.9 and shown at 45.1,
    // the first request falls between 47.9 and 48.1, and the second between 95.9 and 96.1.
    at(period - 2.9);
    EXPECT_TRUE(f.Shown(f.ads().loadingAdSplash));  // the splash covers the last 3 s
    at(period - 0.1);
    EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 0);
    at(period + 0.1);
    EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 1);
    at(2 * period - 0.1);
    EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 1);
    at(2 * period + 0.1);
    EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 2);
}

INSTANTIATE_TEST_SUITE_P(Remote, InPlayTimer,
                         ::testing::Values(TimerCase{"", 33}, TimerCase{R"({"AdTimer":45})", 48},
                                           TimerCase{R"({"AdTimer":0})", 3 + 1.0 / 60}));

TEST(InPlayTimerChains, EachStartAddsAChainAndSwitchingTheObjectOffEndsThem) {
    MatchFixture f;
    AdManager& ads = f.ads();
    ads.StartAdTime();
    ads.StopTime();  // the submit's stop leaves the chain running
    // The second start does not replace the first chain; both reach their request within 33.1 s,
    // which gives two.
    ads.StartAdTime();
    f.Step(33.1);
    EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 2);
    ads.gameObject()->SetActive(false);
    // Long enough for two more periods, so a chain that had survived would have asked again.
    f.Step(70);
    EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 2);
    ads.gameObject()->SetActive(true);
    // Switching the object back on does not revive the old chains: the fresh start adds exactly
    // one request, taking the count from 2 to 3.
    ads.StartAdTime();
    f.Step(33.1);
    EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 3);
}

TEST(InPlayTimerChains, ShowStartAdOffSilencesOnlyTheGameOwnRequests) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        MatchFixture f(7, {}, on ? R"({"ShowStartAd":true})" : R"({"ShowStartAd":false})");
        AdManager& ads = f.ads();
        ads.ShowInterstitial("GamePlayStart");
        ads.ShowInterstitial("JudgeScene_Ad");
        GameConstants::timeElapsed = 16;  // nothing in play advances it
        ads.PlayingAdOnAnyBtnAndReset("ExitGamePlay_Ad");
        // The elapsed time is reset under both settings, even when the request itself is silenced.
        EXPECT_EQ(GameConstants::timeElapsed, 0);
        ads.StartAdTime();
        f.Step(33.1);
        for (const char* placement : {"GamePlayStart", "JudgeScene_Ad", "ExitGamePlay_Ad"})
            EXPECT_EQ(f.Interstitials(placement), on ? 1 : 0) << placement;
        // The timed request is expected once under both settings, as the switch does not govern
        // it.
        EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 1);
    }
}

TEST(LoadingAdCountdown, WithNoInterstitialReadyNothingHappens) {
    MatchFixture f;
    LoadingADPanel& panel = *LoadingADPanel::instance;
    panel.LoadingPanel("AnyPlace");
    // Longer than the whole countdown, so a panel or request that was merely late would be caught.
    f.Step(4);
    EXPECT_FALSE(f.Shown(panel.panel));
    EXPECT_EQ(f.Text(panel.loadingAdText), "");
    EXPECT_EQ(f.Interstitials("AnyPlace"), 0);
}

TEST(LoadingAdCountdown, WithAnInterstitialReadyCountsDownThenAsks) {
    MatchFixture f(7, [] { platform::services::AdAnswers::Interstitial("ready"); });
    monetization::AdsManager::ResetInterstitialTime();  // past the pacing gap
    LoadingADPanel& panel = *LoadingADPanel::instance;
    panel.LoadingPanel("AnyPlace");
    std::vector<std::string> shown;
    // The zero-length step shows the text as it stands at the start, before a second has passed;
    // the three steps of 1 s then count it down to 0.
    for (double t : {0.0, 1.0, 1.0, 1.0}) {
        f.Step(t);
        shown.push_back(f.Text(panel.loadingAdText));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading Ad in 3", "Loading Ad in 2", "Loading Ad in 1", "Loading Ad in 0"}));
    EXPECT_TRUE(f.Shown(panel.panel));
    // Reaching 0 does not ask yet: the panel stays up for a short while longer, and only the step
    // of 0.35 s closes it and sends the request.
    EXPECT_EQ(f.Interstitials("AnyPlace"), 0);
    f.Step(0.35);
    EXPECT_FALSE(f.Shown(panel.panel));
    EXPECT_EQ(f.Interstitials("AnyPlace"), 1);
}

// A scene of its own for the start-up behaviours.
struct StartUpScene {
    StartUpScene() {
        engine::Log::SetEcho(false);
        // Registering only stores the builder; the objects are made when Load asks for the scene,
        // by which time all the members of this struct exist.
        engine.scenes().Register("StartUp", 9, [](engine::SceneBuilder& s) {
            BuildPrivacyPanel(s);
            s.Object("ANROperation")->AddComponent<ANROperation>();
            s.Object("firebasecall")->AddComponent<firebasecall>();
        });
        engine.scenes().Register("Other", 10, [](engine::SceneBuilder& s) { s.Object("Nothing"); });
    }
    void Load(const char* name) {
        // The step after the load gives the new scene's behaviours a frame to run before a test
        // looks at them.
        engine.scenes().LoadNow(name);
        engine.Step();
    }
    engine::Engine engine;
    platform::Device device;
};

TEST(StartUpBehaviours, ThePrivacyPanelShowsUntilAcceptedThenRaisesAtOnce) {
    StartUpScene s;
    s.Load("StartUp");
    auto* privacy = s.engine.FindObjectOfType<PrivacyPanel_TQ>();
    int accepted = 0;
    privacy->OnAcceptPolicy.AddListener([&] { ++accepted; });
    EXPECT_TRUE(privacy->PPPanel->activeSelf());
    auto& ev = s.engine.events();
    engine::Vec2 at = ev.ScreenPositionOf(*s.engine.Find("AcceptPolicyBtn"));
    ev.QueuePointerDown(at);
    ev.QueuePointerUp(at);
    s.engine.Step();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(engine::Prefs::GetInt("PrivacyPolicy"), 1);
    EXPECT_FALSE(privacy->PPPanel->activeSelf());
    // The next visit: hidden from its wake on, and the acceptance raised at once.
    s.Load("StartUp");
    // Looked up again because the earlier pointer belongs to the previous visit's scene.
    privacy = s.engine.FindObjectOfType<PrivacyPanel_TQ>(true);
    EXPECT_FALSE(privacy->PPPanel->activeSelf());
}

TEST(StartUpBehaviours, TheContestShowsThePrivacyPanelOverTheIntroUntilItIsAccepted) {
    ContestFixture f(7, [] { engine::Prefs::SetInt("PrivacyPolicy", 0); }, /*playIntro=*/true);
    ASSERT_NE(f.engine.Find("PPPanel"), nullptr);
    // The hit test is made at the intro panel's own position, so getting the privacy panel back
    // proves that it lies in front there.
    EXPECT_EQ(f.engine.events().HitTest(f.engine.events().ScreenPositionOf(*f.engine.Find("VersesPanel"))).target,
              f.engine.Find("PPPanel"));  // it takes the touches over the intro
    f.Tap("AcceptPolicyBtn");
    EXPECT_EQ(engine::Prefs::GetInt("PrivacyPolicy"), 1);
    EXPECT_EQ(f.engine.Find("PPPanel"), nullptr);
    // The acceptance is read from the saved preference, so a second visit must not bring the panel
    // back.
    f.Revisit();
    EXPECT_EQ(f.engine.Find("PPPanel"), nullptr);
}

TEST(StartUpBehaviours, TheWatchdogStartsThroughTheBridgeOncePerStarterAndStays) {
    StartUpScene s;
    s.Load("StartUp");
    std::vector<std::string> calls;
    for (auto& c : s.device.javaCalls) calls.push_back(c.className + "." + c.method);
    EXPECT_EQ(calls, (std::vector<std::string>{"ANRSucker.create", "ANRSucker.start"}));
    s.Load("Other");
    // The object is still found after moving to a scene that does not build it, and the unchanged
    // call count shows that the move did not start the watchdog again.
    EXPECT_TRUE(s.engine.Find("ANROperation"));
    EXPECT_EQ(s.device.javaCalls.size(), 2u);
}

TEST(StartUpBehaviours, TheFirebaseStarterLogsOnlyOnceItsDependenciesAreAvailable) {
    for (auto status : {platform::services::DependencyStatus::Available, platform::services::DependencyStatus::UnavailableOther}) {
        MatchServices scope;
        StartUpScene s;
        s.Load("StartUp");
        auto& firebase = platform::services::OutsideServices::Firebase();
        // Set before OnFireBase asks, since that call starts the dependency check.
        firebase.dependencyAnswer = status;
        auto* starter = firebasecall::Instance.Get();
        ASSERT_TRUE(starter);
        // Sent before the check has been started, so it must not reach the log under either
        // answer.
        starter->Event("before");
        starter->OnFireBase();
        // Gives the answer frames in which to arrive before the next event is sent.
        s.engine.RunFrames(2);
        starter->Event("after");
        std::vector<std::string> events;
        for (auto& r : firebase.log().All())
            if (r.value("kind", "") == "event") events.push_back(r.value("name", ""));
        bool available = status == platform::services::DependencyStatus::Available;
        EXPECT_EQ(starter->firebaseInitialized, available);
        EXPECT_EQ(firebase.collectionEnabled(), available);
        std::vector<std::string> want;
        // The test never sends level_start; it is logged by the starter itself once the
        // dependencies are available, ahead of the later event.
        if (available) want = {"level_start", "after"};
        EXPECT_EQ(events, want);
    }
}

}  // namespace
}  // namespace game::testing
