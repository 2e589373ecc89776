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

namespace monetization_test {
namespace {

using namespace game::monetization;

class StartupFixture : public MonetizationFixture {
protected:
    void Launch() {
        MonetizationInitializeOnLoad::Activate();
        MonetizationInitializeOnLoad::OnGameInitialized();
    }
    MonetizationHost* Host() { return engine.FindObjectOfType<MonetizationHost>(); }
};

TEST_F(StartupFixture, EachLaunchIsCountedAndAppMetricaIsActiveBeforeTheFirstScene) {
    MonetizationInitializeOnLoad::Activate();
    EXPECT_EQ(TakeCount("[SDK] Session Count : 1"), 1u);
    EXPECT_TRUE(appMetrica().IsActivated());
    Relaunch();
    MonetizationInitializeOnLoad::Activate();
    EXPECT_EQ(TakeCount("[SDK] Session Count : 2"), 1u);
}

TEST_F(StartupFixture, StartsHostRemoteDefaultsAndTheFetchButNothingElseBeforeThePolicy) {
    Launch();
    ASSERT_NE(Host(), nullptr);
    EXPECT_EQ(Host()->gameObject()->name, "MonetizationObject");
    EXPECT_EQ(device.sleepTimeout, platform::SleepTimeout::NeverSleep);
    auto added = TakeLinesWith("RemoteKey Added : ");
    EXPECT_EQ(added, (std::vector<std::string>{"[Firebase] RemoteKey Added : AdsSettings", "[Firebase] RemoteKey Added : Taichi_Enabled",
                                               "[Firebase] RemoteKey Added : Taichi_MaxValue",
                                               "[Firebase] RemoteKey Added : Taichi_AdImpressionCount"}));
    Steps(4);  // dependency answer, defaults, fetch, activation
    EXPECT_EQ(firebase().defaults().at("Taichi_MaxValue"), "0.15");
    auto monetization = Records(appMetrica().log(), "event");
    ASSERT_EQ(monetization.size(), 1u);
    EXPECT_EQ(monetization[0]["name"], "Monetization");
    EXPECT_EQ(platform::JsonValue::parse(monetization[0]["json"].get<std::string>())["RemoteSettings"]["AdTimer"], 30);
    Steps(120);
    EXPECT_FALSE(AdsManager::IsInitialized());
    EXPECT_FALSE(MonetizationInitializeOnLoad::SDKsFlag);
}

TEST_F(StartupFixture, AcceptingThePolicyStartsAnalyticsAndAdsASecondLater) {
    Launch();
    Steps(10);
    MonetizationServices::SDK::AddOnPolicyAccepted([] {});
    PrivacyPolicyPanel::AcceptPolicy();
    EXPECT_TRUE(MonetizationPreferences::PrivacyPolicy.Get());
    Steps(59);
    EXPECT_FALSE(AdsManager::IsInitialized());
    Steps(1);
    EXPECT_TRUE(AdsManager::IsInitialized());
    EXPECT_TRUE(MonetizationInitializeOnLoad::SDKsFlag);
    EXPECT_TRUE(firebase().collectionEnabled());  // the dependency check had succeeded by then
    EXPECT_TRUE(adjust().IsStarted());
}

TEST_F(StartupFixture, APolicyAcceptedEarlierStartsWithoutAPanelOnceTheInternetIsBack) {
    MonetizationPreferences::PrivacyPolicy.Set(true);
    device.internetReachability = platform::NetworkReachability::NotReachable;
    Launch();
    Steps(300);
    EXPECT_FALSE(AdsManager::IsInitialized());
    device.internetReachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    Steps(120);  // the next 2 s poll
    EXPECT_TRUE(AdsManager::IsInitialized());
    int ran = 0;
    MonetizationServices::SDK::AddOnPolicyAccepted([&] { ++ran; });
    EXPECT_EQ(ran, 1);  // already accepted: at once
}

TEST_F(StartupFixture, WithoutAutoInitializeOnlyTheLaunchIsCounted) {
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
    ASSERT_FALSE(AdsManager::requests().empty());
    EXPECT_EQ(AdsManager::requests()[0].operation, "ExtendAppOpenTime");
}

TEST_F(StartupFixture, TheDriverDrainsWhatReachedEachServiceAndTheLogsKeepOneLineEach) {
    Launch();
    MonetizationServices::Analytics::SendEvent("Velcrest", {{"MainSelection", {{"FreeMode", "LevelStart"}}}});
    auto first = platform::JsonValue::parse(svc::OutsideServices::DrainEventsJson());
    ASSERT_EQ(first["events"]["appmetrica"].size(), 1u);
    EXPECT_EQ(first["events"]["appmetrica"][0]["name"], "Velcrest");
    EXPECT_TRUE(first["events"]["firebase"].empty());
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
    ASSERT_EQ(lines.size(), 6u);
    for (int launch = 1; launch <= 2; ++launch) {
        const platform::JsonValue& mark = lines[size_t(3 * (launch - 1))];
        EXPECT_EQ(mark["launch"], launch);
        EXPECT_EQ(mark["started"].get<std::string>().size(), std::string("2026-12-27T21:04:00Z").size());
        EXPECT_EQ(lines[size_t(3 * (launch - 1) + 1)]["seq"], 1) << "the numbers start again";
    }
}

class PrivacyPanelFixture : public StartupFixture {
protected:
    PrivacyPanelFixture() {
        game::RegisterMonetizationPanels(engine.resources());
        engine.scenes().Register("First", 0, [](engine::SceneBuilder& s) { s.Object("Ground"); });
        engine.scenes().Register("Second", 1, [](engine::SceneBuilder& s) { s.Object("Ground"); });
        engine.scenes().LoadNow("First");
    }
    void Tap(std::string_view name) {
        engine::GameObject* go = engine.Find(name);
        ASSERT_NE(go, nullptr) << name;
        auto at = engine.events().ScreenPositionOf(*go);
        engine.events().QueuePointerDown(at);
        engine.events().QueuePointerUp(at);
        engine.Step();
    }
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
    EXPECT_NE(engine.FindObjectOfType<PrivacyPolicyPanel>(true), nullptr);
    EXPECT_EQ(PrivacyEvents(), (std::vector<std::string>{R"({"PrivacyPolicy":"Show"})", R"({"PrivacyPolicy":"Accept"})"}));
    Steps(61);
    EXPECT_TRUE(AdsManager::IsInitialized());
}

TEST_F(PrivacyPanelFixture, TheNextLaunchShowsNoPanel) {
    MonetizationPreferences::PrivacyPolicy.Set(true);
    Launch();
    Steps(2);
    EXPECT_EQ(engine.FindObjectOfType<PrivacyPolicyPanel>(true), nullptr);
}

TEST_F(PrivacyPanelFixture, LeavingTheSceneBeforeAcceptingDropsTheWaitingCallbacks) {
    Launch();
    Steps(2);
    int ran = 0;
    PrivacyPolicyPanel::AddOnPolicyAccepted([&] { ++ran; });
    engine.scenes().LoadNow("Second");
    Steps(2);
    PrivacyPolicyPanel::AcceptPolicy();
    EXPECT_EQ(ran, 0);
    Steps(120);
    EXPECT_FALSE(AdsManager::IsInitialized());
}

}  // namespace
}  // namespace monetization_test
