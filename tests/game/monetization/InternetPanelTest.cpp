/*
 * Drives the no-internet panel frame by frame, flipping the device's reachability and checking the
 * panel object, the time scale, the audio pause and the analytics events. Most tests set
 * reachability, call Host, and step past the host's first check before looking for the panel.
 * Sixty steps make one second, so step counts such as 120 and 61 stand for 2 s and just over 1 s.
 * A tap also costs a step, which matters when a count sits close to a poll.
 */
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/anim/AudioListener.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/monetization/MonetizationServices.h"
#include "game/monetization/internet/InternetPanelManager.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "game/scenes/MonetizationPanels.h"

namespace monetization_test {
namespace {

using namespace game::monetization;

// Scenes, panels and analytics are ready before a test body runs, but the host is not: a test
// first picks reachability and visibility, then calls Host. CreateAnalytics runs one step, which
// falls before the host exists and so does not count toward its 2 s check.
class InternetPanel : public MonetizationFixture {
protected:
    InternetPanel() {
        game::RegisterMonetizationPanels(engine.resources());
        engine.scenes().Register("First", 0, [](engine::SceneBuilder& s) { s.Object("Ground"); });
        engine.scenes().Register("Second", 1, [](engine::SceneBuilder& s) { s.Object("Ground"); });
        engine.scenes().LoadNow("First");
        CreateAnalytics();
    }
    // The visibility text is pasted into the JSON unquoted, so it must be a valid JSON value: "1"
    // gives {"Visibility":1,...}. With 1 the panel opens by itself when offline, with 0 only on
    // request. The settings are registered before the component is added, so they are in place
    // whenever the host reads them.
    void Host(const char* visibility = "1") {
        engine.resources().RegisterText("Configurations/InternetPopupSettings",
                                        std::string(R"({"Visibility":)") + visibility + R"(,"PanelPath":"Monetization/InternetPanel"})");
        engine.CreateObject("MonetizationObject")->AddComponent<MonetizationHost>();
    }
    void Online(bool on) {
        device.internetReachability =
            on ? platform::NetworkReachability::ReachableViaLocalAreaNetwork : platform::NetworkReachability::NotReachable;
    }
    bool Open() { return engine.Find("NoInternetPanel") != nullptr; }
    // Press and release are queued at the same point and handled in one step. A missing object
    // fails the assertion, but that returns from Tap only; the calling test carries on.
    void Tap(std::string_view name) {
        engine::GameObject* go = engine.Find(name);
        ASSERT_NE(go, nullptr) << name;
        auto at = engine.events().ScreenPositionOf(*go);
        engine.events().QueuePointerDown(at);
        engine.events().QueuePointerUp(at);
        engine.Step();
    }
    // Keeps log order, so a comparison with {kShow, kHide} also proves the panel was reported
    // shown before it was reported hidden.
    std::vector<std::string> PopupEvents() {
        std::vector<std::string> out;
        for (auto& r : Records(appMetrica().log(), "event"))
            if (r["json"].get<std::string>().find("InternetPopup") != std::string::npos) out.push_back(r["json"]);
        return out;
    }
    static constexpr const char* kShow = R"({"InternetPopup":"Show"})";
    static constexpr const char* kHide = R"({"InternetPopup":"Hide"})";
};

TEST_F(InternetPanel, OfflineAtStartOpensAtTheFirstPollPausesAndSurvivesALoadThenOnlineCloses) {
    Online(false);
    Host();
    Steps(120);
    EXPECT_FALSE(Open());
    Steps(1);  // the 2 s check makes the poll, which checks at once
    ASSERT_TRUE(Open());
    Steps(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{kShow}));
    engine.scenes().LoadNow("Second");
    // Two more seconds offline in the new scene: the polls in between must neither close the panel
    // nor send a second Show event.
    Steps(120);
    EXPECT_TRUE(Open());
    EXPECT_EQ(PopupEvents().size(), 1u);
    Online(true);
    // The time scale is still 0 here, so the poll that closes the panel has to run on unscaled
    // time; on scaled time it would never come due.
    Steps(61);  // within about a second
    EXPECT_FALSE(Open());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{kShow, kHide}));
}

// The starting values differ from the usual 1 and false, so a close that wrote fixed values
// instead of the saved ones would fail. The host's check ignores scaling too: at 0.01, 123 steps
// are only about 0.02 s of scaled time, yet the panel is open.
TEST_F(InternetPanel, ClosingGivesBackTheTimeScaleAndAudioPauseItFound) {
    engine::Time::SetTimeScale(0.01f);
    engine::AudioListener::SetPause(true);
    Online(false);
    Host();
    Steps(123);
    ASSERT_TRUE(Open());
    Online(true);
    Steps(61);
    EXPECT_FALSE(Open());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_TRUE(engine::AudioListener::pause());
}

TEST_F(InternetPanel, RetryClosesOnlyOnceTheInternetIsBack) {
    Online(false);
    Host();
    Steps(122);
    ASSERT_TRUE(Open());
    Tap("RetryBtn");
    EXPECT_TRUE(Open());
    Online(true);
    // This tap and the step after it make two frames, far fewer than the 60 between polls, so the
    // close comes from the button and not from the poll.
    Tap("RetryBtn");
    Steps(1);
    EXPECT_FALSE(Open());
}

// The first two members set up the device; the last two are what the tap is expected to cause.
struct SecondButtonCase {
    const char* language;
    bool pickerFails;
    bool toast;
    bool picker;
};

class InternetPanelSecondButton : public InternetPanel, public ::testing::WithParamInterface<SecondButtonCase> {};

TEST_P(InternetPanelSecondButton, ToastOrWifiPicker) {
    device.systemLanguage = GetParam().language;
    if (GetParam().pickerFails) device.failingJavaCalls.push_back("android.app.Activity.startActivity");
    Online(false);
    Host();
    Steps(122);
    ASSERT_TRUE(Open());
    // Drops what the device recorded before the tap, so a toast or Java call found below belongs
    // to the button.
    device.ClearRecords();
    Tap("WifiBtn");
    EXPECT_EQ(!device.toasts.empty() && device.toasts.back().text == "No Internet Connection!", GetParam().toast);
    bool picked = false;
    for (auto& call : device.javaCalls)
        picked |= call.method == "startActivity" && call.args == std::vector<std::string>{"android.net.wifi.WifiManager.ACTION_PICK_WIFI_NETWORK"};
    EXPECT_EQ(picked, GetParam().picker);
}

// English gets the toast and no picker, French gets the picker and no toast. When startActivity is
// set to fail, the attempt is still recorded, so the third row expects both: the picker call and
// then the toast as the fallback.
INSTANTIATE_TEST_SUITE_P(Table, InternetPanelSecondButton,
                         ::testing::Values(SecondButtonCase{"English", false, true, false},
                                           SecondButtonCase{"French", false, false, true},
                                           SecondButtonCase{"French", true, true, true}));

TEST_F(InternetPanel, ViaCodeOpensOnlyOnRequestAndClosesOnlyByRetry) {
    Online(false);
    Host("0");
    // Four seconds offline, well past the 2 s check, so a panel that opened by itself would be
    // seen.
    Steps(240);
    EXPECT_FALSE(Open());
    MonetizationServices::Internet::ShowPanelIfRequired();
    Steps(1);
    ASSERT_TRUE(Open());
    Online(true);
    // Four seconds online leave the panel open: with visibility 0 no poll closes it, and only the
    // Retry tap below does.
    Steps(240);
    EXPECT_TRUE(Open());
    Tap("RetryBtn");
    Steps(1);
    EXPECT_FALSE(Open());
}

TEST_F(InternetPanel, TheRemoteSwitchOffOpensNothingButAnOpenPanelStillCloses) {
    Online(false);
    Host();
    Steps(122);
    ASSERT_TRUE(Open());
    firebase().SetServerValues({{"AdsSettings", R"({"ShowInternetPopup":false})"}});
    // The fetch needs the network: back for a moment, shorter than the panel's poll.
    Online(true);
    // Called directly because CreateAnalytics passed a null callback to the dependency check, so
    // nothing has started the remote config yet.
    RemoteConfigManager::Initialize();
    Steps(4);  // defaults, fetch, activation: the live settings rebuilt
    Online(false);
    ASSERT_FALSE(RemoteConfigManager::Configuration().ShowInternetPopup);
    ASSERT_TRUE(Open());
    // Empties the log capture, so the counts below cover only lines written from here on.
    TakeCount("");
    InternetPanelManager::TogglePanel(false);
    EXPECT_EQ(TakeCount("[SDK] Failed to show internet panel because panel is disabled via remote config!"), 1u);
    Online(true);
    Steps(61);
    EXPECT_FALSE(Open());
    // Offline again with the switch off: the next poll tries to open the panel and is refused,
    // which gives the single log line counted below. Closing the panel before that logged no
    // refusal.
    Online(false);
    Steps(61);
    EXPECT_FALSE(Open());
    EXPECT_EQ(TakeCount("Failed to show internet panel because panel is disabled via remote config!"), 1u);
}

TEST_F(InternetPanel, TheMessageAndButtonsRead) {
    Online(false);
    Host();
    Steps(122);
    ASSERT_TRUE(Open());
    EXPECT_EQ(engine.Find("NoInternetTitle")->GetComponent<engine::Text>()->text, "No Internet Connection!");
    EXPECT_EQ(engine.Find("RetryBtnLabel")->GetComponent<engine::Text>()->text, "Retry");
    EXPECT_EQ(engine.Find("WifiBtnLabel")->GetComponent<engine::Text>()->text, "Wi-Fi Settings");
}

// No host is needed here. The second wait counts from its own call: the network returns at step
// 100, but 100 + 19 = 119 steps are still short of 2 s, and step 120 runs the action. The first
// call runs its action before returning, with no step taken.
TEST_F(InternetPanel, WaitingForTheInternetRunsAtOnceWhenOnlineElseAtTheFirstTwoSecondCheck) {
    int ran = 0;
    InternetPanelManager::WaitForInternetAsync([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    Online(false);
    InternetPanelManager::WaitForInternetAsync([&] { ++ran; });
    Steps(100);
    Online(true);
    Steps(19);
    EXPECT_EQ(ran, 1);
    Steps(1);
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace monetization_test
