#pragma once
// A fresh launch of the front end: engine, device, an in-memory store (kept across
// relaunches), every scene registered, the services' fronts as at process start, and the
// analytics events read where they reach the simulated services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/frontend/CrossPromotion.h"
#include "game/frontend/GiftBoxScript.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/RewardCoins.h"
#include "game/frontend/LevelLock.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/IdleGrid.h"
#include "game/frontend/PerformanceHandler.h"
#include "game/frontend/StarBar.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/MonetizationReset.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/runtime/ThreadDispatcher.h"
#include "game/scenes/SceneTable.h"
#include "platform/Device.h"
#include "platform/services/OutsideServices.h"
#include "support/AdNetworksUp.h"

namespace game::testing {

class FrontFixture : public ::testing::Test {
protected:
    FrontFixture() { Launch(); }
    ~FrontFixture() override {
        platform::services::OutsideServices::Reset();
        monetization::ResetMonetizationState();
    }

    // A new process over the same store; `memoryMb` and the network as the device says.
    void Launch(uint64_t seed = 11) {
        std::unique_ptr<engine::PreferenceStore> kept;
        if (engine_) {
            kept = engine::CreateMemoryPreferenceStore();
            for (auto& [k, v] : engine_->prefs().values()) kept->Set(k, v);
        }
        device_.reset();
        engine_.reset();
        engine::Log::SetEcho(false);
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = seed});
        if (kept) engine_->SetPreferenceStore(std::move(kept));
        device_ = std::make_unique<platform::Device>();
        GameConstants::Reinitialise();
        PerformanceHandler::resFlag = false;
        GiftBoxScript2::openChestBoxs = false;
        CrossPromotionImages::num = 0;
        LevelLock::callBackObject = {};
        StillMovingGrid::Is_Play = true;
        PaintFinishButton::usedThisRun = false;
        star_gotopos::counter = -1;
        CoinsGenerator::isCoins = CoinsGenerator::isCoins1 = CoinsGenerator::isDiamonds = CoinsGenerator::isDiamonds1 =
            false;
        MainSelectionScript::EventCount = 0;
        platform::services::OutsideServices::Reset();
        monetization::ResetMonetizationState();
        monetization::AnalyticsManager::Create();
        RegisterAllScenes(engine_->scenes());
        engine_->scenes().Register("RewardOnly", 99, AddRewardPanel);
    }

    engine::Engine& engine() { return *engine_; }
    platform::Device& device() { return *device_; }

    void Load(std::string_view scene) { engine_->scenes().LoadNow(scene); }
    void Step(double seconds) { engine_->RunFor(seconds); }
    void Frames(int n) { engine_->RunFrames(n); }
    std::string Scene() { return engine_->scenes().activeSceneName(); }

    engine::GameObject* Find(std::string_view name) {
        engine::GameObject* go = engine_->Find(name);
        if (!go) ADD_FAILURE() << "no active object '" << name << "'";
        return go;
    }
    std::string TextOf(std::string_view name) {
        auto* go = Find(name);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // The object must be there and a press at its centre must reach it (or a child): a tap
    // on a missing or covered object fails the test instead of passing as "nothing happened".
    void Tap(std::string_view name) {
        engine::GameObject* go = Find(name);
        if (!go) return;
        auto& ev = engine_->events();
        engine::Vec2 at = ev.ScreenPositionOf(*go);
        const engine::GameObject* hit = ev.HitTest(at).target;
        if (!hit || (hit != go && !hit->IsChildOf(go)))
            return void(ADD_FAILURE() << "a tap on '" << go->Path() << "' reaches "
                                      << (hit ? "'" + hit->Path() + "'" : std::string("nothing")));
        ev.QueuePointerDown(at);
        ev.QueuePointerUp(at);
        engine_->Step();
    }

    // Both ad networks up, rewarded loads answered by `rewarded` (grant, withhold, none).
    void AdsUp(std::string_view rewarded) {
        platform::services::AdAnswers::Rewarded(rewarded);
        AdNetworksUp::BringUp(*engine_);
    }
    // A requested video plays to its end and the game hears the outcome.
    void FinishVideo() { AdNetworksUp::FinishFullScreen(*engine_); }

    // What the services' host does each frame: run what was posted to the main thread.
    static void Dispatch() { monetization::ThreadDispatcher::GetTickable().Tick(); }

    static int Int(std::string_view key, int fallback = 0) { return engine::Prefs::GetInt(key, fallback); }
    // The services' privacy policy, as accepted at an earlier launch: the splash goes on.
    static void PolicyAcceptedBefore() { monetization::MonetizationPreferences::PrivacyPolicy.Set(true); }

    // "name json" of every game event that reached the services.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (auto& r : platform::services::OutsideServices::AppMetrica().log().All())
            if (r.value("kind", "") == "event") out.push_back(r.value("name", "") + " " + r.value("json", ""));
        return out;
    }
    static int CountEvent(std::string_view line) {
        int n = 0;
        for (auto& e : Events()) n += e == line;
        return n;
    }
    static int Requests(std::string_view operation, std::string_view placement = {}) {
        int n = 0;
        for (auto& r : monetization::AdsManager::requests())
            n += r.operation == operation && (placement.empty() || r.placement == placement);
        return n;
    }

    static constexpr const char* kMultiStart = R"(Velcrest {"MainSelection":{"MultiPlayermode":"LevelStart"}})";
    static constexpr const char* kMultiComplete = R"(Velcrest {"MainSelection":{"MultiPlayermode":"LevelComplete"}})";
    static constexpr const char* kMultiQuit = R"(Velcrest {"MainSelection":{"MultiPlayermode":"LevelQuit"}})";

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::Device> device_;
};

}  // namespace game::testing
