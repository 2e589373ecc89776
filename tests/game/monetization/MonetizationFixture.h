#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "game/monetization/MonetizationReset.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "platform/Device.h"
#include "platform/services/OutsideServices.h"

namespace monetization_test {

namespace svc = platform::services;

// One launch of the services: a fresh engine, device and simulated outside services over a
// temporary data folder, every static front as at process start, the log captured.
class MonetizationFixture : public ::testing::Test {
protected:
    MonetizationFixture() : dataFolder_(MakeFolder()) {
        engine::Log::SetEcho(false);
        engine::Log::SetDebugEnabled(true);
        svc::OutsideServices::Reset();
        svc::OutsideServices::SetDataFolder(dataFolder_);
        game::monetization::ResetMonetizationState();
        engine::Log::StartCapture();
    }
    ~MonetizationFixture() override {
        svc::OutsideServices::Reset();
        game::monetization::ResetMonetizationState();
        svc::OutsideServices::SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }

    // A new launch over the same data folder and preference store.
    void Relaunch() {
        svc::OutsideServices::Reset();
        game::monetization::ResetMonetizationState();
    }

    void Steps(int n) { engine.RunFrames(n); }
    // Steps with the consent service's thread done before each: its answers then reach the
    // main thread at a fixed step.
    void Pump(int n) {
        for (int i = 0; i < n; ++i) {
            ump().WaitForCallbacks();
            engine.Step();
        }
        ump().WaitForCallbacks();
    }

    svc::FirebaseSim& firebase() { return svc::OutsideServices::Firebase(); }
    svc::AppMetricaSim& appMetrica() { return svc::OutsideServices::AppMetrica(); }
    svc::AdjustSim& adjust() { return svc::OutsideServices::Adjust(); }
    svc::UmpSim& ump() { return svc::OutsideServices::Ump(); }

    // Records of one service with this kind ("event", "ad_revenue", ...).
    static std::vector<platform::JsonValue> Records(svc::ServiceLog& log, const char* kind) {
        std::vector<platform::JsonValue> out;
        for (auto& r : log.All())
            if (r.value("kind", "") == kind) out.push_back(r);
        return out;
    }
    std::vector<std::string> EventNames(svc::ServiceLog& log) {
        std::vector<std::string> out;
        for (auto& r : Records(log, "event")) out.push_back(r["name"]);
        return out;
    }

    // The analytics networks created and Firebase's dependency check answered.
    void CreateAnalytics(svc::DependencyStatus answer = svc::DependencyStatus::Available) {
        game::monetization::AnalyticsManager::Create();
        firebase().dependencyAnswer = answer;
        game::monetization::FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(nullptr);
        Steps(1);
    }

    static std::vector<std::string> TakeLinesWith(std::string_view fragment) {
        std::vector<std::string> out;
        for (auto& l : engine::Log::TakeCaptured())
            if (l.text.find(fragment) != std::string::npos) out.push_back(l.text);
        return out;
    }
    static size_t TakeCount(std::string_view fragment) { return TakeLinesWith(fragment).size(); }

    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    std::filesystem::path dataFolder_;
    engine::Engine engine;
    platform::Device device;

private:
    static std::filesystem::path MakeFolder() {
        static std::atomic<int> counter{0};
        auto p = std::filesystem::temp_directory_path() /
                 ("sorvenna-money-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(p);
        return p;
    }
};

}  // namespace monetization_test
