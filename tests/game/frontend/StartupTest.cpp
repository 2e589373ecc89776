/*
 * Drives launches through the splash, the hub and the two loading scenes, and checks what they
 * leave behind in the preferences, the device, the ad requests and the current scene. A test sets
 * up the device and the statics, loads a scene, then steps frames; many waits are checked just
 * before and just after their end. Preferences outlive Launch(), which lets one test play two runs
 * of the app. GameConstants::ScenetoLoad has to be set before a loading scene opens, since it
 * names where that scene leads.
 */
#include <gtest/gtest.h>

#include "engine/anim/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/frontend/Loaders.h"
#include "game/frontend/ScreenHelpers.h"
#include "game/monetization/privacy/PrivacyPolicyPanel.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

using Startup = FrontFixture;

TEST_F(Startup, FirstLaunchKeysThenASecondLaunchAfterTheSplashAnimation) {
    PolicyAcceptedBefore();
    Load(kSplashSceneName);
    Frames(1);
    for (const char* key : {"Show_AppOpen", "isDailyRewardAvelable", "isFirstTimeInGame", "isNamePanelActive", "check",
                            "EventCheck"}) {
        EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
        // The -1 default keeps a missing key from reading as a stored 0.
        EXPECT_EQ(Int(key, -1), 0) << key;
    }
    Step(0.6);  // the animation's LoadnewScene
    EXPECT_EQ(Int("check"), 1);
    Launch();
    Load(kSplashSceneName);
    Frames(1);
    // The second run finds the keys already stored and turns these two to 1.
    EXPECT_EQ(Int("Show_AppOpen"), 1);
    EXPECT_EQ(Int("isFirstTimeInGame"), 1);
}

struct MemoryCase {
    int mb;
    const char* ramEvent;  // nullptr: none
    int width;             // after start
};

class SplashMemory : public FrontFixture, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(SplashMemory, RamReportAndResolution) {
    device().systemMemorySize = GetParam().mb;
    Load(kSplashSceneName);
    Frames(1);
    int rams = 0;
    // A match at position 0 is a prefix test, so a RAM report with some other text is counted too
    // and would upset the total.
    for (auto& e : Events()) rams += e.rfind("Ram ", 0) == 0;
    if (GetParam().ramEvent) {
        EXPECT_EQ(rams, 1);
        EXPECT_EQ(CountEvent(GetParam().ramEvent), 1);
    } else {
        EXPECT_EQ(rams, 0);
    }
    EXPECT_EQ(device().screenWidth(), GetParam().width);
    EXPECT_FALSE(PerformanceHandler::resFlag);
}

// The rows sit on the limits: a report is sent above 2000 MB, and the width is halved below 2100
// MB. So 2001 and 2099 get both, 2000 gets the halving alone, and 2100 gets the report at full
// width.
INSTANTIATE_TEST_SUITE_P(Table, SplashMemory,
                         ::testing::Values(MemoryCase{2000, nullptr, 540}, MemoryCase{2001, R"(Ram {" 2 - 3":""})", 540},
                                           MemoryCase{2099, R"(Ram {" 2 - 3":""})", 540},
                                           MemoryCase{2100, R"(Ram {" 2 - 3":""})", 1080}));

TEST_F(Startup, LowMemoryHalvesOnceAndTheHandlerSurvivesLoads) {
    Load(kSplashSceneName);
    Frames(1);
    device().RaiseLowMemory();
    EXPECT_EQ(device().screenWidth(), 540);
    // The full width is put back so that a second halving would show.
    device().SetResolution(1080, 1920, platform::FullScreenMode::FullScreenWindow);
    device().RaiseLowMemory();
    EXPECT_EQ(device().screenWidth(), 1080);  // once per process
    Load("EventSelection");
    EXPECT_NE(engine().FindObjectOfType<PerformanceHandler>(), nullptr);
    Load(kSplashSceneName);
    // Coming back to the splash must not leave a second handler beside the one that survived.
    EXPECT_EQ(engine().FindObjectsOfType<PerformanceHandler>().size(), 1u);
}

TEST_F(Startup, SplashBarLoadsTheHub) {
    PolicyAcceptedBefore();
    Load(kSplashSceneName);
    // The bar needs 1 / 0.008 = 125 frames, about 2.08 s, so it fills near 3.28 s and the hub
    // shows between 3.3 s and 3.4 s.
    Step(3.3);  // 1.2 s, then the bar's 0.008 a frame and the load
    EXPECT_EQ(Scene(), kSplashSceneName);
    Step(0.1);
    EXPECT_EQ(Scene(), "EventSelection");
    EXPECT_EQ(Int("GameLaunch"), 1);
    EXPECT_EQ(device().sleepTimeout, platform::SleepTimeout::NeverSleep);
}

TEST_F(Startup, TheSplashWaitsForThePrivacyPolicyAndReachesTheHubAfterAccept) {
    Load(kSplashSceneName);
    Step(30);
    EXPECT_EQ(Scene(), kSplashSceneName);
    EXPECT_EQ(Int("check"), 0);  // the intro has not asked for the hub
    // The wait counts from this call and not from the scene load: the times below are those of a
    // launch with the policy accepted before.
    monetization::PrivacyPolicyPanel::AcceptPolicy();
    Step(3.3);  // 1.2 s, then the bar's 0.008 a frame and the load
    EXPECT_EQ(Scene(), kSplashSceneName);
    EXPECT_EQ(Int("check"), 1);
    Step(0.1);
    EXPECT_EQ(Scene(), "EventSelection");
}

// The accept arrives when the waiting splash is already gone. A 0 in "check" shows that its intro
// did not play on in the scene that replaced it.
TEST_F(Startup, ASplashLeftBeforeAcceptIsNotPlayedByALaterAccept) {
    Load(kSplashSceneName);
    Frames(2);
    Load("Loading2");
    monetization::PrivacyPolicyPanel::AcceptPolicy();
    Frames(2);
    EXPECT_EQ(Int("check"), 0);
    EXPECT_EQ(Scene(), "Loading2");
}

TEST_F(Startup, OfflineLaunchDoesNotCount) {
    device().internetReachability = platform::NetworkReachability::NotReachable;
    Load(kSplashSceneName);
    Frames(1);
    EXPECT_EQ(Int("GameLaunch", -1), 0);
}

TEST_F(Startup, BannerHiddenOnFourByThreeWhileEnabled) {
    // 768 by 1024 is 3:4 in portrait; the 720 by 1280 further down is 9:16, where no hiding is
    // requested.
    engine::Screen::SetSize(768, 1024);
    Load("EventSelection");
    EXPECT_EQ(Requests("HideBanner"), 1);
    Find("BannerArea")->SetActive(false);
    EXPECT_GE(Requests("ShowBanner"), 1);
    monetization::AdsManager::ClearRequests();
    engine::Screen::SetSize(720, 1280);
    Load("EventSelection");
    EXPECT_EQ(Requests("HideBanner"), 0);
}

TEST_F(Startup, BackKeyOpensTheExitPanelOnlyAndItsYesReportsTheQuit) {
    Load("EventSelection");
    Frames(2);
    device().PressBack();
    Frames(1);
    ASSERT_TRUE(Find("ExitPanel"));
    device().PressBack();
    Frames(1);
    EXPECT_TRUE(Find("ExitPanel")->activeSelf());  // the back key never closes it
    Tap("ExitYesBtn");
    EXPECT_EQ(CountEvent(kMultiQuit), 1);
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(Startup, OfflineOverlayPausesAndSilencesThenOnlineRestores) {
    device().internetReachability = platform::NetworkReachability::NotReachable;
    Load("EventSelection");
    EXPECT_TRUE(engine().Find("NoInternetPanel"));
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    device().internetReachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    Load("EventSelection");
    EXPECT_FALSE(engine().Find("NoInternetPanel"));
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // With sound off, an online hub leaves the volume alone. It is set to 0 by hand first, so that
    // a raise would be seen.
    GameConstants::SoundOn = false;
    engine::AudioListener::SetVolume(0);
    Load("EventSelection");
    EXPECT_EQ(engine::AudioListener::volume(), 0);  // never raised with sound off
}

TEST_F(Startup, LoadingBarWaitsForItsAnimationAndEndsInTheHub) {
    GameConstants::ScenetoLoad = "EventSelection";
    Load("Loading");
    auto* bar = Find("LoadingBar")->GetComponent<engine::Image>();
    auto* myBar = Find("MyBar")->GetComponent<engine::Image>();
    Frames(90);  // 1.5 s: the tween is done, the animation event has just fired
    EXPECT_FLOAT_EQ(myBar->fillAmount(), 1);
    EXPECT_EQ(Requests("HideBanner"), 1);
    // This ends at frame 162, or 2.7 s. LoadingBar is still empty then, although MyBar was full at
    // 1.5 s.
    Frames(72);  // StartGame's 1.2 s
    EXPECT_EQ(bar->fillAmount(), 0);
    Frames(2);
    EXPECT_GT(bar->fillAmount(), 0);
    Step(3);
    EXPECT_EQ(Scene(), "EventSelection");
}

class Loading2Fixture : public FrontFixture {
protected:
    // Runs the bar to its end and leaves the scene waiting there. Once the fill is above 0.95 the
    // percent is read before each frame, so lastPercent keeps the final text shown short of full.
    // The cap of 2000 frames ends the loop if the bar stalls.
    void Open(const char* target) {
        GameConstants::ScenetoLoad = target;
        Load("Loading2");
        bar = Find("Bar")->GetComponent<engine::Image>();
        // Two steps a bar step (0.022 s at dt 1/60): step until full.
        framesToFull = 0;
        while (bar->fillAmount() < 1 && framesToFull < 2000) {
            if (bar->fillAmount() > 0.95f) lastPercent = TextOf("Percent");
            Frames(1);
            ++framesToFull;
        }
    }
    engine::Image* bar = nullptr;
    int framesToFull = 0;
    std::string lastPercent;
};

TEST_F(Loading2Fixture, TruncatedPercentAndContinueThirteenSecondsAfterFull) {
    Open("MainMenuOrlen");
    EXPECT_EQ(lastPercent, "99%");
    EXPECT_GE(framesToFull, 200);  // at least 100 bar steps
    EXPECT_EQ(Scene(), "Loading2");
    // Counted from a full bar, the prompt has replaced the percent by 3.05 s, the scene is
    // unchanged at 12.95 s, and the target is open by 13.15 s.
    Step(3.05);
    EXPECT_TRUE(engine().Find("TapToContinue"));
    EXPECT_FALSE(engine().Find("Percent"));
    Step(9.9);
    EXPECT_EQ(Scene(), "Loading2");
    Step(0.2);
    EXPECT_EQ(Scene(), "MainMenuOrlen");
}

TEST_F(Loading2Fixture, TapBeforeTheTimerContinuesOnceOnly) {
    Open("MainMenuOrlen");
    Step(3.1);
    int bannersBefore = Requests("ShowBanner");
    auto* handler = engine().FindObjectOfType<LoadingHandeler_TQ>();
    handler->LoadNextScene();
    handler->CallToNextScene();  // the timer's call arriving too
    EXPECT_EQ(Requests("ShowBanner"), bannersBefore + 1);
    Frames(1);
    EXPECT_EQ(Scene(), "MainMenuOrlen");
}

TEST_F(Loading2Fixture, TapBeforeTheBarIsFullDoesNothing) {
    GameConstants::ScenetoLoad = "MainMenuOrlen";
    Load("Loading2");
    // Ten frames are about five bar steps, far from the hundred or more that a full bar takes.
    Frames(10);
    Tap("LoadingHandler");
    Frames(5);
    EXPECT_EQ(Scene(), "Loading2");
}

TEST_F(Startup, EveryPlaceholderLeadsBackToTheHub) {
    for (const SceneEntry& e : SceneTable()) {
        // Picks rows by their build function, so a placeholder added to the table later is tested
        // without a change here.
        if (e.build != BuildPlaceholderScene) continue;
        Load(e.name);
        Frames(1);
        EXPECT_EQ(TextOf("Title"), ScreenTitle(e.name));
        EXPECT_NE(TextOf("Title"), e.name) << "a placeholder's title is in plain words";
        Tap("HomeBtn");
        Frames(1);
        EXPECT_EQ(Scene(), "EventSelection") << e.name;
    }
    EXPECT_EQ(engine().scenes().NameOf(0), kSplashSceneName);
}

}  // namespace
}  // namespace game::testing
