#pragma once
// The contest scene over fresh simulated services: analytics created (so each report reaches
// the AppMetrica-like service at once), both simulated ad networks up (the ads manager
// recording every request).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ContestFixture.h"
#include "support/AdNetworksUp.h"
#include "engine/Log.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "game/core/AdManager.h"
#include "game/core/UIControler.h"
#include "game/monetization/MonetizationReset.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/ThreadDispatcher.h"
#include "platform/Device.h"
#include "platform/services/OutsideServices.h"

namespace game::testing {

// Set up before the scene is built, torn down after it is gone.
class MatchServices {
public:
    MatchServices() : folder_(MakeFolder()) {
        engine::Log::SetEcho(false);
        platform::services::OutsideServices::Reset();
        platform::services::OutsideServices::SetDataFolder(folder_);
        monetization::ResetMonetizationState();
    }
    ~MatchServices() {
        platform::services::OutsideServices::Reset();
        monetization::ResetMonetizationState();
        platform::services::OutsideServices::SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    static std::filesystem::path MakeFolder() {
        static std::atomic<int> counter{0};
        auto p = std::filesystem::temp_directory_path() /
                 ("sorvenna-match-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(p);
        return p;
    }
    std::filesystem::path folder_;
};

// Stand-ins for the scenes the contest leaves to: the loaders move on to
// GameConstants::ScenetoLoad at their first step.
class LoaderStandIn : public engine::Behaviour {
public:
    void Start() override { engine().scenes().LoadScene(GameConstants::ScenetoLoad); }
};

inline void RegisterStandInScenes(engine::SceneManager& scenes) {
    if (!scenes.Has("EventSelection"))
        scenes.Register("EventSelection", 1, [](engine::SceneBuilder& s) { s.Object("HubStandIn"); });
    for (const char* loader : {"Loading2", "Loading"})
        if (!scenes.Has(loader))
            scenes.Register(loader, loader[7] == '2' ? 2 : 4, [](engine::SceneBuilder& s) {
                s.Object("LoaderStandIn")->AddComponent<LoaderStandIn>();
            });
}

class MatchFixture : private MatchServices, public ContestFixture {
public:
    // `remoteAds`: the remote "AdsSettings" this launch reads, e.g. {"AdTimer":45}.
    // `beforeLoad` may set the ad networks' answers: they come up after it.
    explicit MatchFixture(uint64_t seed = 7, const std::function<void()>& beforeLoad = {}, std::string remoteAds = {},
                          bool playIntro = false)
        : ContestFixture(seed, [&] {
              if (!remoteAds.empty()) monetization::RemoteConfigManager::AddOrUpdateValue("AdsSettings", remoteAds);
              monetization::AnalyticsManager::Create();
              RegisterStandInScenes(engine.scenes());
              engine::Log::StartCapture();
              if (beforeLoad) beforeLoad();
              AdNetworksUp::BringUp(engine);
          }, playIntro) {}

    platform::Device device;  // installed after the engine, current for the test

    // The ads front answers on the main thread at the host's next tick.
    void DeliverServiceCallbacks() { monetization::ThreadDispatcher::GetTickable().Tick(); }
    // A requested video plays to its end (or its early close) and the game hears the outcome.
    void FinishVideo() { AdNetworksUp::FinishFullScreen(engine); }
    void AnswerRewarded(std::string_view word) { AdNetworksUp::AnswerRewarded(engine, word); }

    // How many requests of this operation and placement reached the ads front.
    static int Requests(std::string_view operation, std::string_view placement) {
        int n = 0;
        for (const auto& r : monetization::AdsManager::requests()) n += r.operation == operation && r.placement == placement;
        return n;
    }
    static int Interstitials(std::string_view placement) { return Requests("ShowInterstitial", placement); }

    // The "Velcrest" reports that reached the AppMetrica-like service, as their JSON text.
    static std::vector<std::string> GameReports() {
        std::vector<std::string> out;
        for (const auto& r : platform::services::OutsideServices::AppMetrica().log().All())
            if (r.value("kind", "") == "event" && r.value("name", "") == "Velcrest") out.push_back(r.value("json", ""));
        return out;
    }
    static std::string Report(std::string_view state) {
        return std::string(R"({"MainSelection":{"MultiPlayermode":")") + std::string(state) + R"("}})";
    }

    AdManager& ads() { return *AdManager::instance; }
    std::string Text(engine::Ref<engine::Text> t) { return t ? t->text : "<none>"; }
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

    // The player's clock started afresh at m:s with nothing else running on the controller.
    void RestartClock(int m, int s) {
        GameManager& gm = gameManager();
        gm.StopAllCoroutines();
        gm.minute = m;
        gm.second = s;
        gm.StartTimeFunction();
    }
};

}  // namespace game::testing
